/*
 * Closes single gaps in the player list.
 */
#include "core/mCustomize.h"

namespace mPlayers {

void CompactPlayers() {
    for (qint16 s = 1; s <= mCustomize::kMaxPlayers; ++s) {
        // Slots A, empty, C, D become A, C, D: each move opens the next gap.
        if (!mCustomize::GetPlayer(s).isEmpty()) continue;
        QString next = mCustomize::GetPlayer(qint16(s + 1));
        if (next.isEmpty()) continue;
        mCustomize::SetPlayer(s, next, false);
        mCustomize::SetPlayer(qint16(s + 1), QString(), false);
    }
}

} // namespace mPlayers
