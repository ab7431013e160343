#include "platform/mFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace mFile {
namespace {
FileDialog& Dialog() {
    static FileDialog d;
    return d;
}
} // namespace

void SetFileDialog(FileDialog dialog) {
    Dialog() = std::move(dialog);
}

QString AskOpenFile(const QString& title, const QString& folder, const QString& filter) {
    if (Dialog().Open) return Dialog().Open(title, folder, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

// Both cases, so a file named on another system still shows.
QString FilterPattern(const QString& extension) {
    return '*' + extension + QLatin1String(" *") + extension.toUpper();
}

namespace {
QString RunSaveDialog(const QString& title, const QString& folder, const QString& proposed,
                      const QString& filter, const QString& suffix) {
    QFileDialog dlg(QApplication::activeWindow(), title, folder, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The ending is added by the dialog itself, so its overwrite question sees the real name.
    dlg.setDefaultSuffix(suffix);
    dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}
} // namespace

QString AskSaveFile(const QString& title, const QString& proposedPath, const QString& filter,
                    const QString& extension) {
    if (Dialog().Save) return Dialog().Save(title, proposedPath, filter);
    return RunSaveDialog(title, proposedPath, proposedPath, filter, extension.mid(1));
}

} // namespace mFile
