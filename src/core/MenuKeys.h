#pragma once

// The keys of the main window's menu items that the lists filled at run time (recent files,
// favorites, pending games) hang their items under or after. The menus name their items by
// these keys, so an item added or moved elsewhere in a menu leaves the lists in place.
namespace MenuKeys {

// The three recent-list sub-menus of the File menu.
inline constexpr char RecentSaved[] = "RecentSaved";
inline constexpr char RecentOpened[] = "RecentOpened";
inline constexpr char RecentPlayed[] = "RecentPlayed";

// The Favorites menu, and the separator its favorites follow (hidden while there are none).
inline constexpr char FavoritesMenu[] = "mFavMain";
inline constexpr char Favorites[] = "FavoritesList";
// The Pending List menu, and the separator its pending games follow.
inline constexpr char PendingMenu[] = "mPendMain";
inline constexpr char Pending[] = "PendingList";

} // namespace MenuKeys
