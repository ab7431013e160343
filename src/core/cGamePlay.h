#pragma once

#include <QString>
#include <QVariant>

enum GameStatus : qint16 { gsNone = 0, gsPlaying = 1, gsReplay = 2 };
enum LoadType : qint16 { ltNew = 0, ltIncomplete = 1, ltFinished = 2, ltPending = 3 };

// The game session: which game is on the table and in what state.
class cGamePlay {
public:
    GameStatus Game_Status = gsNone;
    bool Game_Running = false;
    LoadType Game_LoadingType = ltNew;
    QString GameName;
    QVariant GameNo;
};
