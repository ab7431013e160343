#pragma once

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <QVariant>

// Deals a game by name and number on the engine's board, without the session: the game's
// definition, its layout and the shuffle. A pile count above 0 replaces the game's own.
inline bool DealHeadless(const char* game, const QVariant& no, qint16 piles = 0) {
    gPlay->ClearAll();
    if (!gCustom->Init(game)) return false;
    if (piles > 0) gCustom->HPiles = piles;
    mStudio::SetupLayout();
    return gPlay->Init(no);
}

// The same, left as a game in play with an empty move list, as the moves expect it.
inline bool DealForPlay(const char* game, const QVariant& no) {
    if (!DealHeadless(game, no)) return false;
    gEngine->ClearTRANS();
    gGamePlay->Game_Status = gsPlaying;
    gGamePlay->Game_Running = true;
    return true;
}
