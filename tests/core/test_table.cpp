#include "HeadlessDeal.h"
#include "SoundRecorder.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cTable.h"
#include "core/mStudio.h"

namespace {
class TableTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gPlay->SetBoard(&board);
        Hooks().Win = [this] { ++wins; };
        old = mSound::Player();
        mSound::SetPlayer(&player);
        ASSERT_TRUE(DealForPlay("Spider", 42));
    }
    void TearDown() override {
        mSound::SetPlayer(old);
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    // Deals a game on a table of its own, drawn on a board of its own.
    static bool Deal(cTable& table, HeadlessBoard& on, const char* game, qlonglong no) {
        table.Play.SetBoard(&on);
        if (!table.Custom.Init(game)) return false;
        mStudio::SetupLayout(table);
        return table.Play.Init(QVariant(no));
    }
    static std::vector<TransRec> Records(const cEngine& e) {
        std::vector<TransRec> out;
        for (qint16 id = 1; id <= e.GetTransTop(); ++id)
            out.push_back(e.Record(id));
        return out;
    }
    // Every card's place and face on a table.
    static std::vector<std::tuple<qint16, qint16, qint16, bool>> Places(const cPlay& p) {
        std::vector<std::tuple<qint16, qint16, qint16, bool>> out;
        for (qint16 id = 0; id < p.TotalCards(); ++id)
            out.emplace_back(p.Cell(id), p.Pile(id), p.Pos(id), p.FaceMode(id));
        return out;
    }
    // Moves the top card of each of piles 5..9 onto pile 0 (recorded, as the mouse moves it).
    static void MoveTops(cPlay& p) {
        for (qint16 from = 5; from < 10; ++from) {
            qint32 kind = tmMove;
            p.MoveCard(p.GetTopPicID(ccHome, from), ccHome, 0, qint16(p.GetTop(ccHome, 0) + 1), kind, 0, 0,
                       true);
        }
    }

    HeadlessBoard board;
    RecordingPlayer player;
    SoundPlayer* old = nullptr;
    int wins = 0;
};
} // namespace

TEST_F(TableTest, ASecondTableDealsMovesAndUndoesApartFromTheOneInPlay) {
    MoveTops(*gPlay);
    const TableSnapshot inPlay = TableBuilder::Snapshot();
    const std::vector<TransRec> moves = Records(*gEngine);
    ASSERT_EQ(moves.size(), 5u);
    const int boxMoves = board.Find(BoxKind::Card, 0)->moves;
    player.played.clear();

    HeadlessBoard other;
    cTable second;
    ASSERT_TRUE(Deal(second, other, "Spider Two Suit", 7));
    const auto dealt = Places(second.Play);
    const qint16 top5 = second.Play.GetTop(ccHome, 5);
    MoveTops(second.Play);
    EXPECT_EQ(second.Engine.GetTransTop(), 5) << "its moves go to its own list";
    // Each record keeps where its card lay on its own table.
    const TransRec first = second.Engine.Record(1);
    EXPECT_EQ(first.SCell, ccHome);
    EXPECT_EQ(first.SPile, 5);
    EXPECT_EQ(first.SPos, top5);
    EXPECT_NE(Places(second.Play), dealt);
    second.Engine.UndoAll(4);
    EXPECT_FALSE(second.Engine.ReplayDamaged());
    EXPECT_EQ(Places(second.Play), dealt) << "undo moved its own cards back";
    second.Engine.RedoAll(4);
    EXPECT_EQ(second.Engine.GetTransID(), 5);
    EXPECT_TRUE(player.played.isEmpty())
        << "a table without sounds is silent: " << player.played.join(' ').toStdString();

    EXPECT_EQ(TableBuilder::Snapshot(), inPlay) << "the table in play has not moved";
    EXPECT_EQ(Records(*gEngine), moves);
    EXPECT_EQ(board.Find(BoxKind::Card, 0)->moves, boxMoves) << "nor has its board been drawn on";
    EXPECT_GT(other.Find(BoxKind::Card, 0)->moves, 0);

    // And the other way round: undo on the table in play moves only its cards, with its sound.
    const auto second5 = Places(second.Play);
    EXPECT_TRUE(gEngine->Undo(4));
    EXPECT_EQ(gEngine->GetTransID(), 4);
    EXPECT_EQ(Places(second.Play), second5);
    EXPECT_EQ(player.played.size(), 1);
}

TEST_F(TableTest, OnlyTheTableOfTheRunningSessionSendsRunsHomeAndWins) {
    // Two tables one card short of a win; only one of them is played for the session.
    HeadlessBoard other;
    cTable scratch;
    ASSERT_TRUE(Deal(scratch, other, "Spider", 42));
    const qint16 ace = TableBuilder::OneMoveFromAWin(scratch.Play);
    ASSERT_EQ(TableBuilder::OneMoveFromAWin(), ace) << "one deal, one deck";
    auto dropAce = [ace](cPlay& on) {
        qint32 kind = tmMove;
        on.MoveCard(ace, ccHome, 0, qint16(on.GetTop(ccHome, 0) + 1), kind, 0, 0, true);
    };
    dropAce(scratch.Play);
    EXPECT_EQ(scratch.Engine.TotalGoalCards(), 91) << "the completed run stays where it is";
    EXPECT_EQ(wins, 0);
    scratch.CheckWin();
    EXPECT_EQ(wins, 0) << "nothing is won while a card is off the foundations";

    dropAce(*gPlay);
    EXPECT_EQ(gEngine->TotalGoalCards(), 104) << "the run goes home on the session's table";
    EXPECT_EQ(wins, 1);
    gTable->CheckWin();
    EXPECT_EQ(wins, 1) << "one deal is won once";
    ASSERT_TRUE(DealForPlay("Spider", 42));
    TableBuilder::OneMoveFromAWin();
    dropAce(*gPlay);
    EXPECT_EQ(wins, 2) << "the next deal is won again";
}
