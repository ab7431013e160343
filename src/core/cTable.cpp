#include "core/cTable.h"

#include "core/CoreHooks.h"
#include "core/GameState.h"

cTable::cTable(cSound* sound, const GameState* session)
    : Engine(Play, *this), Play(*this, Games, Engine), m_sound(sound), m_session(session) {}

bool cTable::Playing() const {
    return m_session && m_session->Game_Status == gsPlaying;
}

bool cTable::Running() const {
    return m_session && m_session->Game_Running;
}

void cTable::CheckWin() {
    if (Engine.TotalGoalCards() != Games.TotalCards() || m_wonDeal == Play.DealCounter() + 1) return;
    m_wonDeal = Play.DealCounter() + 1;
    if (Hooks().Win) Hooks().Win();
}
