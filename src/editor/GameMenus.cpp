#include "editor/GameMenus.h"

#include "library/mRecent.h"

namespace GameMenus {

void RefreshGameMenus() {
    // INTEGRATION: mFavorites::RefreshFavMenu() belongs here, before the recent sub-menus.
    mRecent::RefreshRecentMenus();
}

} // namespace GameMenus
