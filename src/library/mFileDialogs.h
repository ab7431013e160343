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

// A fresh save dialog whose chosen name is used exactly as returned: no ending is added and
// no start folder set. "" on Cancel.
QString AskSaveExact(const QString& title, const QString& proposedName, const QString& filter);

// "Open Game": a saved game chosen in the dialog is played (or replayed when finished).
void OpenGame();
// "Save Game": the game in play is written where the player says; play goes on.
void SaveGame(const QString& extension);

} // namespace mFile
