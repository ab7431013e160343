#pragma once

#include <QString>
#include <functional>

namespace mFile {

// The one file dialog of the main window; tests answer it instead.
struct FileDialog {
    std::function<QString(const QString& title, const QString& folder, const QString& filter)> Open;
    std::function<QString(const QString& title, const QString& proposedPath, const QString& filter)> Save;
};
void SetFileDialog(FileDialog dialog);
// The open side of that dialog for any file; "" on Cancel.
QString AskOpenFile(const QString& title, const QString& folder, const QString& filter);
// The Save dialog of every save and export: proposedPath is the folder and name it starts
// with, extension (".txt") is added to a name typed without one, and an existing file is
// replaced only after Qt's overwrite question. "" when cancelled.
QString AskSaveFile(const QString& title, const QString& proposedPath, const QString& filter,
                    const QString& extension);
// The filter pattern of an extension in both cases: "*.txt *.TXT".
QString FilterPattern(const QString& extension);

} // namespace mFile
