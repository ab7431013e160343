/*
 * Finds the folders the program works in and reads or stores the start folder and hot-game flags
 * through mRegistry. Folder lookup goes from the desktop's answer to a fallback under the home
 * folder. GetSaveInitDir needs gData to be set up, since its default comes from there.
 */
#include "core/mGen1.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"

#include <QDir>
#include <QStandardPaths>

namespace mGen1 {

// Any code other than the two constants gives an empty string, which the two wrappers below also
// treat as no answer.
QString SpecialFolderPath(int folder) {
    QString path;
    if (folder == kAppDataFolder)
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    else if (folder == kDocumentsFolder)
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return path;
}

// Without an answer from the desktop the folders fall back to ones under the home folder,
// so the tree is still made somewhere the player can find it.
QString AppDataFolder() {
    QString p = SpecialFolderPath(kAppDataFolder);
    return p.isEmpty() ? QDir::homePath() + QLatin1String("/.local/share") : p;
}

QString DocumentsFolder() {
    QString p = SpecialFolderPath(kDocumentsFolder);
    return p.isEmpty() ? QDir::homePath() + QLatin1String("/Documents") : p;
}

// The result may differ from what was stored: a remembered folder that no longer exists is
// replaced in the store by gData's saved folder. That folder is returned without an existence
// test, and a failed write is ignored.
QString GetSaveInitDir() {
    QString saved = gData->SavedFolder();
    QString dir = mRegistry::GetRegString(RegKeys::General, RegKeys::SaveInitDir, saved);
    if (cFileSystem::FolderExists(dir)) return dir;
    mRegistry::SaveRegString(RegKeys::General, RegKeys::SaveInitDir, saved);
    return saved;
}

// Stores the folder unchecked; GetSaveInitDir tests it at the next read.
bool SetSaveInitDir(const QString& folder) {
    return mRegistry::SaveRegString(RegKeys::General, RegKeys::SaveInitDir, folder);
}

// The game's name is itself the value name, and a game without an entry reads as 0.
qint16 GetHotGame(const QString& gameName) {
    return mRegistry::GetRegInt(RegKeys::HotGames, gameName, 0);
}

bool SetHotGame(const QString& gameName, qint16 flag) {
    return mRegistry::SaveRegInt(RegKeys::HotGames, gameName, flag);
}

QString CellName(qint16 cellCode) {
    static const char* const kNames[] = {"Tableau", "Stock", "Waste", "Foundation", "Reserve"};
    // The limit follows the table's size: 4 gives "Reserve", 5 gives an empty string.
    if (cellCode < 0 || cellCode >= qint16(std::size(kNames))) return QString();
    return QLatin1String(kNames[cellCode]);
}

} // namespace mGen1
