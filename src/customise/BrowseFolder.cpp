/*
 * Routes a folder request to the installed picker, or to Qt's directory dialog when none is set.
 */
#include "customise/BrowseFolder.h"

#include <QFileDialog>

namespace BrowseFolder {
namespace {
Picker& Current() {
    // Starts empty, so the real dialog is the default.
    static Picker p;
    return p;
}
} // namespace

void SetPicker(Picker picker) {
    Current() = std::move(picker);
}

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start) {
    if (Current()) return Current()(owner, title, start);
    return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

} // namespace BrowseFolder
