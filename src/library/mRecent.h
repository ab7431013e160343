#pragma once

#include "core/cFunc.h"

#include <QString>

class qMenu;

// The game's three recent lists (0 recently played, 1 recently saved, 2 recently opened)
// and the File menu's three sub-menus that show them.
namespace mRecent {

// The item codes of the sub-menus' entries; a "None" placeholder has code 0.
inline constexpr qint32 kSavedCode = 200;
inline constexpr qint32 kOpenedCode = 201;
inline constexpr qint32 kPlayedCode = 202;

// The menu-icon control the sub-menus are built through (not owned; it may go away).
// Without one, the lists are kept and no menu is built.
void SetMenu(qMenu* menu);

// Records the value on list n, then rebuilds the sub-menus.
void AddRecent(qint32 n, const QString& value);
CountedList GetRecent(qint32 n);
qint16 GetRecentCount(qint32 n);
// Empties list n; the caller rebuilds the menus.
void ClearRecent(qint32 n);

void RefreshRecentMenus();
void ClearRecentMenus();
void FillRecentMenus();
// One sub-menu: the entries whose file or game still exists, newest first, each keyed by
// the code and the entry and carrying the entry as its data; "None" for an empty list.
void FillRecentMenu(const CountedList& list, qint32 code, qint32 parentId, const QString& iconKey);

} // namespace mRecent
