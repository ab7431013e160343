#include "library/mGameFiles.h"

#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/mGen1.h"
#include "library/mRecent.h"
#include "platform/cFileSystem.h"
#include "platform/mFileDialogs.h"

#include <QFileInfo>

namespace mGameFiles {

void OpenGame() {
    const QString prod = gData->ProdName();
    const QString filter = prod + QLatin1String(" InComplete Game (") +
                           mFile::FilterPattern(gData->IncExt()) + QLatin1String(");;") + prod +
                           QLatin1String(" Finished Game (") + mFile::FilterPattern(gData->FinExt()) + ')';
    const QString path = mFile::AskOpenFile(QStringLiteral("Open Game"), mGen1::GetSaveInitDir(), filter);
    if (!cFileSystem::FileExists(path)) return;
    OpenGameFile(path);
}

void OpenGameFile(const QString& path) {
    if (cFileSystem::FileExists(path)) mGen1::SetSaveInitDir(cFileSystem::GetParentFolderName(path));
    gGamePlay->PlayFile(path, true);
}

void SaveGame(const QString& extension) {
    const QString noText = GameText::NoText(gGamePlay->GameNo);
    const QString proposed =
        cFileSystem::BuildPath(mGen1::GetSaveInitDir(), gGamePlay->GameName + '-' + noText + extension);
    const QString filter =
        gData->ProdName() + QLatin1String(" InComplete Game (") + mFile::FilterPattern(extension) + ')';
    QString path = mFile::AskSaveFile(QStringLiteral("Save Game"), proposed, filter, extension);
    if (path.isEmpty() || !cFileSystem::FolderExists(QFileInfo(path).absolutePath())) return;
    if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    mGen1::SetSaveInitDir(cFileSystem::GetParentFolderName(path));
    QString why;
    if (!gEngine->SavetoFile(path, &why)) {
        UserMessages::MsgBox(QStringLiteral("The game could not be saved to \"%1\".\n%2").arg(path, why),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Critical);
        return;
    }
    mRecent::AddRecent(1, path);
}

} // namespace mGameFiles
