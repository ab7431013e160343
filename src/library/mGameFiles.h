#pragma once

#include <QString>

// The File menu's "Open Game" and "Save Game": a saved game chosen in the file dialog.
namespace mGameFiles {

// "Open Game": a saved game chosen in the dialog is played (or replayed when finished).
void OpenGame();
// What Open Game does with the file chosen: its folder is remembered and the game played;
// a path that names no file is left to the player's reader to refuse, with its message.
void OpenGameFile(const QString& path);
// "Save Game": the game in play is written where the player says; play goes on.
void SaveGame(const QString& extension);

} // namespace mGameFiles
