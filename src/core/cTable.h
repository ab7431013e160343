#pragma once

#include "core/cCustom.h"
#include "core/cEngine.h"
#include "core/cGames.h"
#include "core/cPlay.h"

class cSound;
struct GameState;

// One game on the table: its rules, its layout, its cards and its move list. The parts reach
// each other through the table, never through the shared pointers, so a second table (a saved
// game's moves tried before it opens) can exist beside the one in play.
class cTable {
public:
    // sound: the events this table raises (none: silent); session: the session whose game it
    // shows (none: a scratch table, whose moves never win and never send runs home).
    explicit cTable(cSound* sound = nullptr, const GameState* session = nullptr);
    cTable(const cTable&) = delete;
    cTable& operator=(const cTable&) = delete;

    cCustom Custom;
    cGames Games;
    cEngine Engine;
    cPlay Play;

    cSound* Sound() const { return m_sound; }
    void SetSound(cSound* sound) { m_sound = sound; }
    void SetSession(const GameState* session) { m_session = session; }
    // A game is on view and playing / its clock runs (false on a scratch table).
    bool Playing() const;
    bool Running() const;

    // Tells the end-of-game dialog (the Win hook) when every card is on a foundation, once a
    // deal: the moves that return from inside the winning run check again.
    void CheckWin();

private:
    cSound* m_sound;
    const GameState* m_session;
    quint64 m_wonDeal = 0; // the deal counter + 1 of the deal already won
};
