#include "editor/GameMenus.h"

#include "library/mFavorites.h"
#include "library/mRecent.h"

namespace GameMenus {

void RefreshGameMenus() {
    // Both menus list only games the table knows.
    mFavorites::RefreshFavMenu();
    mRecent::RefreshRecentMenus();
}

} // namespace GameMenus
