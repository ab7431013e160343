#pragma once

#include <QString>
#include <QStringList>

class qMenu;

// Favorites: one deal each, a one-line file in the favorites folder or in one of its
// folders (one level deep), and the dynamic part of the "Favorites" menu.
namespace mFavorites {

inline constexpr qint32 kFavCode = 400;
inline constexpr qint32 kFavorite = 1;
inline constexpr qint32 kFolder = 2;

// The menu-icon control the menu is built through (not owned; it may go away).
void SetMenu(qMenu* menu);

// "name - number" of the game on the table: the name a favorite gets unless one is typed.
QString DefaultName();

// Writes the favorite of the game on the table whole, replacing a file of that name; at
// the top level under the default name when no path is given. Then the menu is rebuilt.
// A path outside the favorites folders, a name that is no file name, or a failed write is
// told in a message, and nothing is written; false then.
bool AddFavorite(const QString& path = QString());

// The folders directly in the favorites folder, as full paths in listing order.
QStringList GetFavFolders();
// The favorites directly in the folder whose game is in the game table (exactly); files
// that do not read, or name a game not in the table, are left out and left alone.
QStringList GetFavGames(const QString& folder);

void RefreshFavMenu();

// True when a new favorite (kind 1) or folder (kind 2) may take the name in the folder;
// otherwise false after a message (none for an empty name). A favorite and a folder share
// one namespace: any entry of that name refuses it.
bool CheckNewName(const QString& name, qint32 kind, const QString& folder);
// None of the nine characters \ / : * ? " < > |.
bool IsValidName(const QString& name);

} // namespace mFavorites
