/*
 * Saves the game in play to the auto-save folder when it ends, and lists or deletes what is kept
 * there. Won and unwon games share that folder and differ by extension alone, so saving and
 * listing both get it from Extension. No state is held here: the files and the settings are read
 * on each call.
 */
#include "core/mAutoSave.h"

#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/mFile.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;

namespace mAutoSave {
namespace {
QString Extension(bool kind) {
    // The tab constants convert to this flag: kFinished (1) is true, kIncomplete (0) is false.
    return kind ? gData->FinExt() : gData->IncExt();
}
} // namespace

bool AutoSaveGame(bool won) {
    // False is returned without a message here, so a caller cannot tell a switched-off option from
    // a failed save.
    if ((won ? mOptions::GetEnableFin() : mOptions::GetEnableInc()) == 0) return false;
    const QString folder = gData->AutoSaveFolder();
    const QString stem = gGamePlay->GameName + '-' + GameText::NoText(gGamePlay->GameNo);
    QString why;
    const QString path = FileNames::FirstFreePath(
        folder, stem, Extension(won),
        [](qint64 i) { return i == 0 ? QString() : QStringLiteral("-(%1)").arg(i); }, &why);
    // The save is tried only with a path; whichever step fails, its reason is in why for the
    // message.
    if (!path.isEmpty() && gEngine->SavetoFile(path, &why)) return true;
    UserMessages::MsgBox(QStringLiteral("The game could not be auto-saved to \"%1\".\n%2")
                             .arg(path.isEmpty() ? cFileSystem::BuildPath(folder, stem) : path, why),
                         Buttons::Ok, Icon::Exclamation);
    return false;
}

QStringList GetAutoSaveGames(bool kind) {
    return mFile::GetGameFiles(gData->AutoSaveFolder(), {Extension(kind)});
}

bool EmptyAutoSave(bool kind) {
    if (UserMessages::MsgBox(QStringLiteral("Are you sure you want to delete all Games ?"), Buttons::YesNo,
                             Icon::Critical) != Answer::Yes)
        return false;
    QStringList kept;
    for (const QString& path : GetAutoSaveGames(kind))
        if (!cFileSystem::DeleteFile(path)) kept << path;
    if (!kept.isEmpty())
        UserMessages::MsgBox(QStringLiteral("These files could not be deleted:\n") + kept.join('\n'),
                             Buttons::Ok, Icon::Exclamation);
    // True means the player agreed, even when some files were kept.
    return true;
}

bool DeleteGameFile(const QString& path) {
    if (cFileSystem::DeleteFile(path)) return true;
    UserMessages::MsgBox(QStringLiteral("The file \"%1\" could not be deleted.").arg(path), Buttons::Ok,
                         Icon::Exclamation);
    return false;
}

qint16 GetAutoSaveTab() {
    qint16 tab = mRegistry::GetRegInt(RegKeys::Tools, RegKeys::AutoSaveTab, kIncomplete);
    // SetAutoSaveTab stores its argument unchecked, so the range is enforced on reading: a stored
    // 5 gives kIncomplete.
    return tab == kFinished ? kFinished : kIncomplete;
}

bool SetAutoSaveTab(qint16 tab) {
    return mRegistry::SaveRegInt(RegKeys::Tools, RegKeys::AutoSaveTab, tab);
}

} // namespace mAutoSave
