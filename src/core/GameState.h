#pragma once

#include <QtGlobal>

enum GameStatus : qint16 { gsNone = 0, gsPlaying = 1, gsReplay = 2 };

// What a table reads of the session whose game it shows: whether a game is on view and
// whether it runs (only then do completed runs go home by themselves and a win count).
struct GameState {
    GameStatus Game_Status = gsNone;
    bool Game_Running = false;
};
