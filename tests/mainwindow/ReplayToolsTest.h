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

// Spider 42 on the headless board with a small recorded game: one move, a row from the stock
// (a group of ten records), one more move.
class ReplayToolsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gPlay->SetBoard(&board);
        PlaySmallGame();
    }
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }

    static void PlayOneMove() {
        const QVector<RandomPlay::Move> moves = RandomPlay::LegalMoves();
        ASSERT_FALSE(moves.isEmpty());
        const RandomPlay::Move& m = moves.front();
        qint32 kind = tmMove;
        gPlay->MoveCard(m.card, ccHome, m.pile, qint16(gPlay->GetTop(ccHome, m.pile) + 1), kind, 0, m.count,
                        true);
    }

    void PlaySmallGame() {
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(42))));
        PlayOneMove();
        groupFirst = qint16(gEngine->GetTransTop() + 1);
        ASSERT_TRUE(gPlay->DealRow());
        groupLast = gEngine->GetTransTop();
        PlayOneMove();
        top = gEngine->GetTransTop();
        ASSERT_EQ(groupLast - groupFirst, 9);
        ASSERT_GT(top, groupLast);
    }

    HeadlessBoard board;
    qint16 groupFirst = 0, groupLast = 0, top = 0;
};
