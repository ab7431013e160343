#include "library/mFileDialogs.h"
#include "core/mGen1.h"
#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "platform/cFileSystem.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace mFile {
namespace {
// Made on first use, with both functions empty. Open and Save are tested separately, so one can be
// replaced while the other still shows Qt's dialog.
FileDialog& Dialog() {
    static FileDialog d;
    return d;
}

QString AskOpen(const QString& title, const QString& folder, const QString& filter) {
    if (Dialog().Open) return Dialog().Open(title, folder, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}
} // namespace

void SetFileDialog(FileDialog dialog) {
    Dialog() = std::move(dialog);
}

QString AskOpenFile(const QString& title, const QString& folder, const QString& filter) {
    return AskOpen(title, folder, filter);
}

// Both cases, so a file named on another system still shows.
QString FilterPattern(const QString& extension) {
    // The extension must bring its own dot, as nothing is put between it and the star.
    return '*' + extension + QLatin1String(" *") + extension.toUpper();
}

namespace {
QString RunSaveDialog(const QString& title, const QString& folder, const QString& proposed, const QString& filter,
                      const QString& suffix) {
    QFileDialog dlg(QApplication::activeWindow(), title, folder, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The ending is added by the dialog itself, so its overwrite question sees the real name.
    dlg.setDefaultSuffix(suffix);
    dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}
} // namespace

QString AskSaveExact(const QString& title, const QString& proposedName, const QString& filter) {
    if (Dialog().Save) return Dialog().Save(title, proposedName, filter);
    return RunSaveDialog(title, QString(), proposedName, filter, QString());
}

QString AskSaveFile(const QString& title, const QString& proposedPath, const QString& filter,
                    const QString& extension) {
    // An answer from the replacement comes back as it is, with no ending added; SaveGame therefore
    // checks the ending again.
    if (Dialog().Save) return Dialog().Save(title, proposedPath, filter);
    // Qt's suffix is given without the dot, so mid(1) turns ".txt" into "txt".
    return RunSaveDialog(title, proposedPath, proposedPath, filter, extension.mid(1));
}

void OpenGame() {
    const QString prod = gData->ProdName();
    const QString filter = prod + QLatin1String(" InComplete Game (") + FilterPattern(gData->IncExt()) +
                           QLatin1String(");;") + prod + QLatin1String(" Finished Game (") +
                           FilterPattern(gData->FinExt()) + ')';
    const QString path = AskOpen(QStringLiteral("Open Game"), mGen1::GetSaveInitDir(), filter);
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
        gData->ProdName() + QLatin1String(" InComplete Game (") + FilterPattern(extension) + ')';
    QString path = AskSaveFile(QStringLiteral("Save Game"), proposed, filter, extension);
    // A cancelled dialog and a folder that does not exist both end here without a message.
    if (path.isEmpty() || !cFileSystem::FolderExists(QFileInfo(path).absolutePath())) return;
    // The comparison ignores case, so with the extension ".txt" a name ending in ".TXT" is not
    // given a second ending.
    if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    mGen1::SetSaveInitDir(cFileSystem::GetParentFolderName(path));
    QString why;
    if (!gEngine->SavetoFile(path, &why)) {
        UserMessages::MsgBox(QStringLiteral("The game could not be saved to \"%1\".\n%2").arg(path, why),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Critical);
        return;
    }
    // Reached only after a successful write, so a failed save is not recorded. The hook may be
    // unset; 1 is the recently saved list.
    if (gGamePlay->Hooks.AddRecent) gGamePlay->Hooks.AddRecent(1, path);
}

} // namespace mFile
