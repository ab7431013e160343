#pragma once

#include "RandomPlay.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "mainwindow/frmQuickMoveLogic.h"

// Stands in for the main window's replay timers.
struct FakeTimers : ReplayTimers {
    void StartForward() override {
        ++forward;
        running = true;
    }
    void StartBack() override {
        ++back;
        running = true;
    }
    bool Running() const override { return running; }
    int forward = 0, back = 0;
    bool running = false;
};

// A small recorded game of Spider 42: one move, a row from the stock (a group of ten records),
// one more move; the group's first and last records and the last record.
struct SmallGame {
    qint16 groupFirst = 0, groupLast = 0, top = 0;
};

inline void PlayOneMove() {
    const QVector<RandomPlay::Move> moves = RandomPlay::LegalMoves();
    ASSERT_FALSE(moves.isEmpty());
    const RandomPlay::Move& m = moves.front();
    qint32 kind = tmMove;
    gPlay->MoveCard(m.card, ccHome, m.pile, qint16(gPlay->GetTop(ccHome, m.pile) + 1), kind, 0, m.count,
                    true);
}

inline void PlaySmallGame(SmallGame& game) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(42))));
    PlayOneMove();
    game.groupFirst = qint16(gEngine->GetTransTop() + 1);
    ASSERT_TRUE(gPlay->DealRow());
    game.groupLast = gEngine->GetTransTop();
    PlayOneMove();
    game.top = gEngine->GetTransTop();
    ASSERT_EQ(game.groupLast - game.groupFirst, 9);
    ASSERT_GT(game.top, game.groupLast);
}

// The small game on the headless board.
class ReplayToolsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gPlay->SetBoard(&board);
        SmallGame game;
        PlaySmallGame(game);
        groupFirst = game.groupFirst, groupLast = game.groupLast, top = game.top;
    }
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }

    HeadlessBoard board;
    qint16 groupFirst = 0, groupLast = 0, top = 0;
};
