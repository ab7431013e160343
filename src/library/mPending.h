#pragma once

#include <QString>
#include <QStringList>

class qMenu;

// The pending list: games put aside unfinished, each a saved-game file of the pending
// folder, and the dynamic part of the "Pending List" menu. A pending game's file stays on
// disk while it is played and is written back when it is left unwon, so a crash or a
// failed write never loses it.
namespace mPending {

inline constexpr qint32 kPendCode = 300;

// The menu-icon control the menu is built through (not owned; it may go away).
void SetMenu(qMenu* menu);

// Every file of the pending folder, in listing order, less the pending game in play.
QStringList GetPendingFiles();

// "AddPend": files the game in play under a new name and clears the table. A game that
// came from the list stays as it is, with a message; so does one whose file cannot be
// written. True when the game was filed.
bool MoveToPending();
// Writes the game in play under the first free name (suffix "", "-1", "-2", ...) and
// rebuilds the menu. The path written, or empty after a message saying why not.
QString SaveNewPending();
// Writes the game in play back into its pending file in one step and rebuilds the menu,
// listing it again. False after a message naming the file; the file keeps its last state.
bool SavePending(const QString& path);
// A won pending game leaves the list: its file is deleted and the menu rebuilt.
void RemoveWonPending();

void RefreshPendMenu();
// The item of the file just opened shows " - (Now Playing)" and is greyed until the next
// rebuild.
void MarkPendingNowPlaying(const QString& path);

} // namespace mPending
