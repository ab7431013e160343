#pragma once

#include <QString>
#include <QStringList>

// Games that end are kept in the auto-save folder: a won game as a finished game, a game
// ended unwon as an incomplete one. Also the listings of that folder and the Auto Save
// dialog's remembered tab.
namespace mAutoSave {

// The tabs of the Auto Save dialog, and the kinds of auto-saved file they list.
inline constexpr qint16 kIncomplete = 0;
inline constexpr qint16 kFinished = 1;

// Writes the game in play as game name, "-", number text, the first free suffix ("",
// "-(1)", "-(2)", ...) and the extension of its kind. Nothing is written while the option
// of that kind is off. A name that cannot be a file name, or a write that fails, is told
// in a message naming the file; the caller's game ends all the same. True when written.
bool AutoSaveGame(bool won);

// The auto-saved files of one kind (false incomplete, true finished), in listing order.
QStringList GetAutoSaveGames(bool kind);

// Asks, then deletes every auto-saved file of one kind. False when the answer was not Yes.
// Files the file system keeps are named in one message.
bool EmptyAutoSave(bool kind);

// Deletes one file; a refusal is told, naming the file. True when it is gone.
bool DeleteGameFile(const QString& path);

// Tools\AutoSaveTab; a stored value other than 0 or 1 gives the first tab.
qint16 GetAutoSaveTab();
bool SetAutoSaveTab(qint16 tab);

} // namespace mAutoSave
