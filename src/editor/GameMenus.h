#pragma once

// The menus that list only known games, rebuilt after a created game is saved or deleted so
// they show it at once or drop it.
namespace GameMenus {

void RefreshGameMenus();

} // namespace GameMenus
