#include "HeadlessDeal.h"
#include "RandomPlay.h"
#include "SoundRecorder.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mGen.h"
#include "core/mStudio.h"

namespace {
class MovesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The board has to be in place before the deal below, which already lays cards on it.
        gPlay->SetBoard(&board);
        Hooks().Win = [this] {
            ++wins;
            // The engine is read at the moment of the signal and before the table may be cleared,
            // since the tests want to know how things stood when the win came.
            winGoalCards = gEngine->TotalGoalCards();
            winLastMulti = gEngine->Multi(gEngine->GetTransTop());
            if (clearOnWin) gPlay->ClearAll(); // as the end-of-game dialog does when it closes
        };
        Deal("Spider", 42);
    }
    void TearDown() override {
        // The board is a member of this fixture and dies with it, so gPlay lets go of it first.
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    void Deal(const char* game, qlonglong no) { ASSERT_TRUE(DealForPlay(game, QVariant(no))); }
    // Builds King down to Two of one 13-card group on a tableau pile (values group*13+12 .. group*13+1).
    void RunWithoutAce(qint16 group, qint16 pile) {
        // The King goes down first because a run descends towards the top of the pile. Without its
        // Ace the run is not complete, so the test decides when it becomes so.
        for (int rank = 12; rank >= 1; --rank)
            TableBuilder::Put(qint16(group * 13 + rank), ccHome, pile, true);
    }
    qint16 Move(qint16 card, qint16 pile, qint16 count = 0) {
        // MoveCard takes the kind by reference and may change it: a plain move that uncovers a
        // face-down card comes back as tmTurnOver. The wider type is what the reference needs. The
        // card lands one above the pile's top, and an empty pile's top of -1 makes that position
        // 0.
        qint32 kind = tmMove;
        gPlay->MoveCard(card, ccHome, pile, qint16(gPlay->GetTop(ccHome, pile) + 1), kind, 1, count, true);
        return qint16(kind);
    }
    void ExpectConsistent() {
        QString why;
        EXPECT_TRUE(TableBuilder::Consistent(&why)) << qPrintable(why);
    }
    HeadlessBoard board;
    int wins = 0;
    qint16 winGoalCards = -1;
    qint16 winLastMulti = -1;
    bool clearOnWin = false;
};
} // namespace

TEST_F(MovesTest, MovingOffAFaceDownCardTurnsItUpFirstAndRecordsTheTurnOver) {
    const qint16 card = gPlay->GetTopPicID(ccHome, 5); // pile 5: three face down under it
    // The card to be moved lies at position 3, so position 2 is the one it uncovers.
    const qint16 below = gPlay->GetPicID(ccHome, 5, 2);
    bool turnedBeforeLeaving = false;
    // Events are processed while the move is under way, which lets the test look at the covered
    // card when the moved one already counts as lying on pile 0.
    board.onProcessEvents = [&] {
        if (gPlay->Pile(card) == 0 && !turnedBeforeLeaving) turnedBeforeLeaving = gPlay->FaceMode(below);
    };
    EXPECT_EQ(Move(card, 0), tmTurnOver);
    EXPECT_TRUE(turnedBeforeLeaving);
    ASSERT_EQ(gEngine->GetTransTop(), 1);
    TransRec r = gEngine->Record(1);
    EXPECT_EQ(r.tMod, tmTurnOver);
    // From the tableau's pile 5, position 3, to its pile 0, position 5, on top of the five cards
    // there. The turn-over has no record of its own; the move's kind carries it, so one undo
    // reverses both.
    EXPECT_EQ((std::array<qint16, 6>{r.SCell, r.SPile, r.SPos, r.DCell, r.DPile, r.DPos}),
              (std::array<qint16, 6>{0, 5, 3, 0, 0, 5}));
    EXPECT_TRUE(gPlay->FaceMode(below));
    EXPECT_TRUE(gEngine->Undo(1));
    EXPECT_FALSE(gPlay->FaceMode(below)) << "undo turns it back down";
    EXPECT_EQ(gPlay->GetTopPicID(ccHome, 5), card);
    EXPECT_TRUE(gEngine->Redo(1));
    EXPECT_TRUE(gPlay->FaceMode(below));
    ExpectConsistent();
}

TEST_F(MovesTest, GroupCarriesItsCardsAlong) {
    TableBuilder::GatherAll();
    qint16 k = TableBuilder::Put(12, ccHome, 1, true);
    qint16 q = TableBuilder::Put(11, ccHome, 1, true);
    qint16 j = TableBuilder::Put(10, ccHome, 1, true);
    // The Queen is hung on the King's box so that the move has something to release; the check on
    // the container below depends on it.
    board.SetContainer(q, k);
    // The count is of the cards that follow, not of the whole group: 2 moves three cards, and the
    // record keeps the same 2.
    Move(k, 4, 2);
    EXPECT_EQ(gPlay->GetTop(ccHome, 1), -1);
    EXPECT_EQ(gPlay->GetPicID(ccHome, 4, 0), k);
    EXPECT_EQ(gPlay->GetPicID(ccHome, 4, 1), q);
    EXPECT_EQ(gPlay->GetPicID(ccHome, 4, 2), j);
    EXPECT_EQ(board.Find(BoxKind::Card, q)->container, -1) << "carried cards go back onto the board";
    EXPECT_EQ(gEngine->mCards(1), 2);
    EXPECT_TRUE(gEngine->Undo(0));
    EXPECT_EQ(gPlay->GetTop(ccHome, 1), 2);
    EXPECT_EQ(gPlay->GetTopPicID(ccHome, 1), j);
    ExpectConsistent();
}

TEST_F(MovesTest, ARowGoesOntoEveryPileEmptyOrNot) {
    TableBuilder::GatherAll();
    // One pile gets a card beforehand, so the same row meets both an occupied pile and empty ones.
    TableBuilder::Put(30, ccHome, 3, true);
    ASSERT_TRUE(gPlay->DealRow());
    ASSERT_EQ(gEngine->GetTransTop(), 10);
    for (qint16 p = 0; p < 10; ++p) {
        EXPECT_EQ(gPlay->GetTop(ccHome, p), p == 3 ? 1 : 0);
        EXPECT_TRUE(gPlay->FaceMode(gPlay->GetTopPicID(ccHome, p)));
        EXPECT_EQ(gEngine->Record(qint16(p + 1)).tMod, tmFaceUp);
        // The first nine records point on to their successor and the tenth closes the group.
        EXPECT_EQ(gEngine->Multi(qint16(p + 1)), p < 9 ? 1 : 0);
    }
    TableSnapshot after = TableBuilder::Snapshot();
    // Undo takes the speed by reference, so it needs a variable, and this one shows what the call
    // left in it.
    qint16 speed = 5;
    EXPECT_TRUE(gEngine->Undo(speed));
    EXPECT_EQ(gEngine->GetTransID(), 0) << "one undo takes the whole row back";
    EXPECT_EQ(speed, 2) << "the rest of the group ran at speed 2, and the caller sees it";
    // With one card on pile 3 the stock held 103, so its top is 102 again, and the ten returned
    // cards lie at positions 93 to 102, face down.
    EXPECT_EQ(gPlay->GetTop(ccStock, 0), 102);
    for (qint16 pos = 93; pos <= 102; ++pos)
        EXPECT_FALSE(gPlay->FaceMode(gPlay->GetPicID(ccStock, 0, pos)));
    EXPECT_TRUE(gEngine->Redo(0));
    EXPECT_EQ(TableBuilder::Snapshot(), after);
}

TEST_F(MovesTest, UndoSpeedsOfARow) {
    ASSERT_TRUE(gPlay->DealRow());
    RecordingPlayer player;
    // The recorder is a local object, so the former player is kept here and put back at the end.
    SoundPlayer* old = mSound::Player();
    mSound::SetPlayer(&player);
    // Undo runs from the last record to the first, so the card dealt last is the first one to
    // travel.
    const qint16 last = gEngine->PicID(10), first = gEngine->PicID(1);
    // The boxes have been moving since the deal, so only the difference counts. A glide of n steps
    // adds n + 1 moves: six at speed 5 and three at speed 2.
    const int lastMoves = board.Find(BoxKind::Card, last)->moves;
    const int firstMoves = board.Find(BoxKind::Card, first)->moves;
    qint16 speed = 5;
    gEngine->Undo(speed);
    EXPECT_EQ(board.Find(BoxKind::Card, last)->moves - lastMoves, 5 + 1)
        << "the step's first card at the caller's speed";
    EXPECT_EQ(board.Find(BoxKind::Card, first)->moves - firstMoves, 2 + 1) << "the others in two steps";
    EXPECT_EQ(player.played.size(), 1) << "the undo sound plays once a step";
    EXPECT_TRUE(player.played.value(0).endsWith("Undo.wav"));
    speed = 3;
    gEngine->Redo(speed);
    EXPECT_EQ(player.played.size(), 1) << "no sound at speed 3 or less";
    mSound::SetPlayer(old);
}

TEST_F(MovesTest, ARowCardThatCompletesARunSendsItHomeBeforeTheNextPile) {
    TableBuilder::GatherAll();
    TableBuilder::Put(30, ccHome, 2, false); // a face-down card under the run
    RunWithoutAce(5, 2);                     // values 77..66: Suitpile 5
    // The row takes the stock's top for pile 0, the next for pile 1, the third for pile 2.
    TableBuilder::Put(65, ccStock, 0, false); // the Ace of group 5
    TableBuilder::Put(20, ccStock, 0, false);
    TableBuilder::Put(21, ccStock, 0, false);
    ASSERT_EQ(gEngine->GetTransTop(), 0) << "building the table recorded nothing";
    ASSERT_TRUE(gPlay->DealRow());
    EXPECT_EQ(gPlay->GetTop(ccGoal, 5), 12) << "on the foundation of its Ace, others empty";
    for (qint16 f : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(gPlay->GetTop(ccGoal, f), -1);
    EXPECT_EQ(gPlay->Num(gPlay->GetPicID(ccGoal, 5, 0)), 0) << "Ace first";
    EXPECT_EQ(gPlay->Num(gPlay->GetTopPicID(ccGoal, 5)), 12) << "King last";
    // Three cards of the row up to pile 2, thirteen of the run, then the seven piles that are
    // left: 23 records.
    ASSERT_EQ(gEngine->GetTransTop(), 3 + 13 + 7);
    EXPECT_EQ(gEngine->DCell(4), ccGoal) << "the run moves before pile 3 gets its card";
    EXPECT_EQ(gEngine->DPile(17), 3);
    EXPECT_EQ(gEngine->Record(16).tMod, tmTurnOver) << "the last card of the run uncovers the face-down one";
    EXPECT_TRUE(gPlay->FaceMode(gPlay->GetPicID(ccHome, 2, 0)));
    // The run's group closed the row's group early: records 1..16 are one step, the rest single.
    for (qint16 id = 1; id <= 23; ++id)
        EXPECT_EQ(gEngine->Multi(id), id < 16 ? 1 : 0) << id;
    TableSnapshot end = TableBuilder::Snapshot();
    // Records 17 to 23 are single steps, so seven undos are needed before the group of sixteen
    // goes back in one.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(gEngine->Undo(1));
    EXPECT_EQ(gEngine->GetTransID(), 16);
    EXPECT_TRUE(gEngine->Undo(1));
    EXPECT_EQ(gEngine->GetTransID(), 0);
    EXPECT_EQ(gPlay->GetTop(ccGoal, 5), -1);
    EXPECT_FALSE(gPlay->FaceMode(gPlay->GetPicID(ccHome, 2, 0)));
    gEngine->RedoAll(0);
    EXPECT_EQ(TableBuilder::Snapshot(), end);
    ExpectConsistent();
}

TEST_F(MovesTest, RunsThatAreNotCompleteStay) {
    struct Case {
        const char* what;
        std::function<void()> build;
    } cases[] = {
        {"a pair out of suit",
         [&] {
             // The Seven comes from group 1, value 19 in place of 6. The ranks still descend
             // without a gap, so only the suit can keep the run from going home when the Ace is
             // dealt onto it.
             for (int rank = 12; rank >= 1; --rank)
                 TableBuilder::Put(qint16(rank == 6 ? 13 + rank : rank), ccHome, 0, true);
             TableBuilder::Put(0, ccStock, 0, false);
         }},
        {"top card not an Ace",
         [&] {
             for (int rank = 12; rank >= 0; --rank)
                 TableBuilder::Put(qint16(52 + rank), ccHome, 0, true);
             // A King is dealt onto a complete run, 64 down to 52. The run is whole but no longer
             // ends the pile, so it has to stay.
             TableBuilder::Put(12, ccStock, 0, false);
         }},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh game, because the row dealt for the one before has changed the
        // table and the records.
        Deal("Spider", 42);
        TableBuilder::GatherAll();
        c.build();
        ASSERT_TRUE(gPlay->DealRow());
        EXPECT_EQ(gEngine->TotalGoalCards(), 0) << c.what;
    }
}

TEST_F(MovesTest, ReplayedMovesRecordNothingAndMoveNoRun) {
    TableBuilder::GatherAll();
    RunWithoutAce(0, 4);
    // The Ace completes the run, yet laying it with the builder sets nothing off. The run stays
    // until the check is called by hand.
    TableBuilder::Put(0, ccHome, 4, true);
    EXPECT_EQ(gEngine->GetTransTop(), 0);
    EXPECT_EQ(gEngine->TotalGoalCards(), 0);
    gPlay->AutoMoveCheck();
    EXPECT_EQ(gEngine->TotalGoalCards(), 13) << "the check itself finds the run";
    gGamePlay->Game_Status = gsReplay;
    // The undo lays the complete run back on its pile. The check therefore has the same run to
    // find as before, and only the changed status can hold it back.
    EXPECT_TRUE(gEngine->Undo(0));
    gPlay->AutoMoveCheck();
    EXPECT_EQ(gEngine->TotalGoalCards(), 0) << "no run moves unless a game is in play";
}

TEST_F(MovesTest, TheWinIsSignalledOnceWithTheLastCard) {
    // Whether or not the one told of the win clears the table, it is told once.
    for (bool clear : {true, false}) {
        Deal("Spider", 42);
        wins = 0;
        TableBuilder::GatherAll();
        RunWithoutAce(7, 0);
        // Every other card onto the foundations, 13 to a pile.
        int placed = 0;
        // Values 0 to 90 fill foundations 0 to 6 with thirteen cards each. Foundation 7 stays
        // empty for the last run, values 91 to 103.
        for (qint16 v = 0; v < 91; ++v)
            TableBuilder::Put(v, ccGoal, qint16(placed++ / 13), true);
        ASSERT_EQ(gEngine->TotalGoalCards(), 91);
        EXPECT_EQ(wins, 0) << "replayed moves of a running game check too, but nothing is won yet";
        qint16 ace = -1;
        // The last Ace is still in the stock. A card's id is not its value, so the deck is
        // searched for the id that holds 91.
        for (qint16 id = 0; id < 104; ++id)
            if (gPlay->DeckValue(id) == 91) ace = id;
        clearOnWin = clear;
        Move(ace, 0);
        EXPECT_EQ(wins, 1) << clear;
        EXPECT_EQ(winGoalCards, 104);
        EXPECT_EQ(winLastMulti, 1) << "the win comes inside the last run, its group still open";
        // One record for the Ace's move and thirteen for the run it completes.
        EXPECT_EQ(gEngine->GetTransTop(), 14);
    }
}

TEST_F(MovesTest, ANewMoveDropsTheRedoTail) {
    RandomPlay play(7);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(play.Step());
    const qint16 three = gEngine->GetTransTop();
    // Two steps go back, so the list has a tail that could be redone when the next move is made.
    gEngine->Undo(0);
    gEngine->Undo(0);
    ASSERT_TRUE(play.Step());
    // A step may be several records, so the new length is not known beforehand. What must hold is
    // that the new move ends the list.
    EXPECT_EQ(gEngine->GetTransTop(), gEngine->GetTransID());
    EXPECT_LT(gEngine->GetTransTop(), three + 10);
    EXPECT_FALSE(gEngine->RedoPossible());
}

TEST_F(MovesTest, MoveToNeverSplitsAGroup) {
    RandomPlay play(3);
    // At least two records must come before the row, so that the later jump to record 1 lands
    // outside it.
    while (gEngine->GetTransTop() < 2)
        ASSERT_TRUE(play.Step());
    const qint16 before = gEngine->GetTransTop();
    ASSERT_TRUE(gPlay->DealRow());
    const qint16 end = gEngine->GetTransTop();
    TableSnapshot final = TableBuilder::Snapshot();
    gEngine->MoveTo(0);
    EXPECT_EQ(gEngine->GetTransID(), 0);
    // The direction decides where a jump into a group ends. If before were 2, the row would be
    // records 3 to 12: going to 5 from the start ends at 12, and going to 7 from the end goes back
    // to 2.
    gEngine->MoveTo(qint16(before + 3));
    EXPECT_EQ(gEngine->GetTransID(), end) << "a jump into a row ends after it";
    EXPECT_EQ(TableBuilder::Snapshot(), final);
    gEngine->MoveTo(qint16(before + 5));
    EXPECT_EQ(gEngine->GetTransID(), before) << "a jump back into a row ends before it";
    gEngine->MoveTo(1);
    EXPECT_EQ(gEngine->GetTransID(), 1);
    // One past the end, below zero, and the place where the table already stands: each leaves the
    // position alone.
    for (qint16 bad : {qint16(end + 1), qint16(-1), qint16(1)}) {
        gEngine->MoveTo(bad);
        EXPECT_EQ(gEngine->GetTransID(), 1);
    }
    EXPECT_EQ(gEngine->Record(qint16(end + 1)), TransRec{}) << "records outside the list read empty";
    EXPECT_EQ(gEngine->Record(0), TransRec{});
}

TEST_F(MovesTest, AnOpenGroupAtTheEndOfTheList) {
    ASSERT_TRUE(gPlay->DealRow());
    // As a finished game is saved: the last record still inside its group.
    QVector<TransRec> records;
    for (qint16 id = 1; id <= 10; ++id) {
        TransRec r = gEngine->Record(id);
        // With Multi set on the tenth record too, the group has no closing record.
        r.Multi = 1;
        records.append(r);
    }
    // The table goes back to the deal while the engine still has the records that lead there; the
    // new list then starts from that table.
    gEngine->UndoAll(0);
    TableSnapshot fresh = TableBuilder::Snapshot();
    gEngine->SetRecords(records);
    // The result is false although the ten records were played, as the position shows: the list
    // ended before the group did.
    EXPECT_FALSE(gEngine->Redo(0)) << "the group runs to the end of the list";
    EXPECT_EQ(gEngine->GetTransID(), 10);
    EXPECT_TRUE(gEngine->Undo(0));
    EXPECT_EQ(gEngine->GetTransID(), 0) << "one undo takes the whole open group back";
    EXPECT_EQ(TableBuilder::Snapshot(), fresh);
    EXPECT_FALSE(gEngine->Undo(0)) << "nothing left";
}

TEST_F(MovesTest, AnActionStartsOnlyWithRoomForAllItMayRecord) {
    for (int i = 0; i < cEngine::kMaxTrans - cEngine::kActionRoom; ++i)
        ASSERT_TRUE(gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove}));
    messages->texts.clear();
    EXPECT_TRUE(gEngine->RoomForUserAction()) << "room for exactly one more action";
    EXPECT_TRUE(gPlay->DealRow());
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(MovesTest, TheListStopsShortOfItsLimit) {
    for (int i = 0; i < cEngine::kMaxTrans - 149; ++i)
        ASSERT_TRUE(gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove}));
    TableSnapshot before = TableBuilder::Snapshot();
    messages->texts.clear();
    EXPECT_FALSE(gPlay->DealRow());
    EXPECT_EQ(messages->texts.size(), 1);
    EXPECT_EQ(TableBuilder::Snapshot(), before) << "nothing moved";
    EXPECT_EQ(gEngine->GetTransTop(), cEngine::kMaxTrans - 149);
    while (gEngine->GetTransID() < cEngine::kMaxTrans)
        ASSERT_TRUE(gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove}));
    EXPECT_FALSE(gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove}));
    qint16 card = gPlay->GetTopPicID(ccHome, 5);
    Move(card, 0);
    EXPECT_EQ(gPlay->Pile(card), 5) << "a move that cannot be recorded does not happen";
    EXPECT_EQ(gEngine->GetTransTop(), cEngine::kMaxTrans);
}

TEST_F(MovesTest, TheBusyGuardRefusesReEntry) {
    int refused = 0;
    board.onProcessEvents = [&] {
        qint16 speed = 0;
        // These calls come from inside a running deal. Undo and DealRow report their refusal and
        // can be counted; the results of MoveTo and UndoAll are not looked at, so a breach by them
        // would show in the list and the table afterwards.
        if (!gEngine->Undo(speed)) ++refused;
        if (!gPlay->DealRow()) ++refused;
        gEngine->MoveTo(0);
        gEngine->UndoAll(speed);
    };
    ASSERT_TRUE(gPlay->DealRow());
    board.onProcessEvents = nullptr;
    // Two refusals at each of ten callbacks, one callback for each card of the row.
    EXPECT_EQ(refused, 2 * 10);
    EXPECT_EQ(gEngine->GetTransTop(), 10);
    EXPECT_EQ(gEngine->GetTransID(), 10);
    ExpectConsistent();
}

TEST_F(MovesTest, ALoopStopsWhenItsGameIsReplaced) {
    RandomPlay play(11);
    play.PlayUntil(40);
    int ticks = 0;
    board.onProcessEvents = [&] {
        // The table is cleared in the middle of UndoAll, from the event processing that the loop
        // itself sets off.
        if (++ticks == 5) gPlay->ClearAll();
    };
    gEngine->UndoAll(0);
    board.onProcessEvents = nullptr;
    EXPECT_EQ(ticks, 5) << "nothing ran after the table was cleared";
    EXPECT_FALSE(gPlay->Dealt());
    // The position is still above zero, so the loop broke off where it was and did not run on to
    // the first record.
    EXPECT_GT(gEngine->GetTransID(), 0);
}

TEST_F(MovesTest, UndoAllGivesTheDealAndRedoAllTheEndForRandomGames) {
    for (qlonglong no : {1LL, 2LL, 99LL, 4242LL, 31337LL, 123456LL, 999999LL}) {
        for (const char* game : {"Spider", "Spider Single Suit", "Scarab", "Plaza"}) {
            Deal(game, no);
            TableSnapshot fresh = TableBuilder::Snapshot();
            // The player's seed comes from the game number, so a failing game can be played again.
            // The narrowing to 32 bits comes before the multiplication, which wraps without harm
            // in an unsigned type.
            RandomPlay play(std::uint32_t(no) * 7 + 1);
            play.PlayUntil(150);
            TableSnapshot end = TableBuilder::Snapshot();
            gEngine->UndoAll(0);
            ASSERT_EQ(gEngine->GetTransID(), 0);
            ASSERT_EQ(TableBuilder::Snapshot(), fresh) << game << " " << no;
            gEngine->RedoAll(0);
            ASSERT_EQ(gEngine->GetTransID(), gEngine->GetTransTop());
            ASSERT_EQ(TableBuilder::Snapshot(), end) << game << " " << no;
            ExpectConsistent();
        }
    }
}

TEST_F(MovesTest, ARecordForAPileTheTableDoesNotShowIsDamage) {
    ASSERT_TRUE(gPlay->DealRow());
    // A real record serves as the pattern, so that the only thing wrong with the altered one is
    // its target.
    TransRec r = gEngine->Record(1);
    gEngine->UndoAll(0);
    TableSnapshot fresh = TableBuilder::Snapshot();
    // Piles count from 0, so 10 and 8 are the first numbers past ten tableau piles and eight
    // foundations.
    for (auto [cell, pile] : {std::pair<qint16, qint16>{ccHome, 10}, {ccGoal, 8}}) {
        TransRec bad = r;
        bad.DCell = cell;
        bad.DPile = pile;
        // Position 0 is where the first card of an empty pile goes, so the position gives no
        // second reason for refusing the record.
        bad.DPos = 0;
        gEngine->SetRecords({bad});
        gEngine->RedoAll(0);
        EXPECT_TRUE(gEngine->ReplayDamaged()) << cell << " " << pile;
        EXPECT_EQ(TableBuilder::Snapshot(), fresh);
    }
}

TEST_F(MovesTest, ARecordThatTurnsACardMustFindItTheOtherWayUp) {
    // Each case plays one recorded move, goes to where a replay would start, turns the card
    // the record turns over by hand (as a crafted file would have it), and replays.
    struct Case {
        const char* what;
        bool forward;
        std::function<qint16()> play; // returns the card to turn by hand
    };
    const Case cases[] = {
        {"turn-over, redone onto a card already face up", true,
         [this] {
             Move(gPlay->GetTopPicID(ccHome, 5), 0);
             gEngine->UndoAll(0);
             // After the undo this card is face down again. Turned up by hand, it leaves the
             // recorded turn-over nothing to turn.
             return gPlay->GetPicID(ccHome, 5, 2);
         }},
        {"a card dealt face up, redone from a stock card already face up", true,
         [] {
             gPlay->DealRow();
             gEngine->UndoAll(0);
             return gPlay->GetTopPicID(ccStock, 0);
         }},
        {"a card dealt face up, undone while it lies face down", false,
         [] {
             gPlay->DealRow();
             // Pile 9 got the last card of the row, which is the first one that undo takes back.
             return gPlay->GetTopPicID(ccHome, 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal("Spider", 42);
        const qint16 card = c.play();
        gPlay->ChangeFaceMode(card, !gPlay->FaceMode(card));
        // Taken after the card is turned by hand, so the comparison asks only whether the replay
        // changed something more.
        const TableSnapshot before = TableBuilder::Snapshot();
        if (c.forward)
            gEngine->Redo(0);
        else
            gEngine->Undo(0);
        EXPECT_TRUE(gEngine->ReplayDamaged());
        EXPECT_EQ(TableBuilder::Snapshot(), before) << "nothing moved";
    }
}

TEST_F(MovesTest, ADoubleClickNeverAddsToAFullFoundation) {
    Deal("Spider Single Suit", 1);
    TableBuilder::GatherAll();
    // Foundation 0 holds Ace to Queen of group 0: a Jack may still go there. Foundation 1
    // holds a whole run, King on top: nothing may, not even the Queen that follows a King.
    for (qint16 v = 0; v <= 11; ++v)
        TableBuilder::Put(v, ccGoal, 0, true);
    for (qint16 v = 13; v <= 25; ++v)
        TableBuilder::Put(v, ccGoal, 1, true);
    // Value 37 is the Queen of group 2. She must stay on her pile, with a Queen on top of
    // foundation 0 and a King on top of foundation 1.
    const qint16 queen = TableBuilder::Put(13 * 2 + 11, ccHome, 0, true);
    gPlay->DoubleClick(queen);
    EXPECT_EQ(gPlay->Cell(queen), ccHome) << "onto the full foundation";
    EXPECT_EQ(gPlay->GetTop(ccGoal, 1), 12);
    // The Jack shows that the refusal above was not general: one rank below the Queen on
    // foundation 0, he is accepted there.
    const qint16 jack = TableBuilder::Put(13 * 2 + 10, ccHome, 1, true);
    gPlay->DoubleClick(jack);
    EXPECT_EQ(gPlay->Cell(jack), ccGoal) << "the rule itself lets a card go up";
    EXPECT_EQ(gPlay->Pile(jack), 0);
}

TEST_F(MovesTest, AReplayedRecordMustCarryExactlyTheTopOfItsPile) {
    const qint16 top = gPlay->GetTop(ccHome, 0);
    // One case starts two below the top, so the pile needs at least three cards.
    ASSERT_GE(top, 2);
    // Face up, so that carrying the pair is a sound move that undo takes back exactly.
    gPlay->ChangeFaceMode(gPlay->GetPicID(ccHome, 0, qint16(top - 1)), true);
    // A record is sound when its position plus the cards carried gives the top. With a top of 4,
    // position 4 with none and 3 with one reach it; 3 with none and 2 with one stop short, and 3
    // with two would need a card at position 5.
    struct Case {
        const char* what;
        qint16 pos, carried;
        bool damaged;
    } cases[] = {
        {"the top card alone", top, 0, false},
        {"the two top cards", qint16(top - 1), 1, false},
        {"a card from under the top", qint16(top - 1), 0, true},
        {"a pair from under the top", qint16(top - 2), 1, true},
        {"more cards than the pile holds", qint16(top - 1), 2, true},
    };
    // Taken after the card is turned up by hand, so that this state and not the bare deal is what
    // each case must return to.
    TableSnapshot fresh = TableBuilder::Snapshot();
    for (const Case& c : cases) {
        TransRec r;
        r.PicID = gPlay->GetPicID(ccHome, 0, c.pos);
        r.SCell = ccHome;
        r.SPile = 0;
        r.SPos = c.pos;
        r.DCell = ccHome;
        r.DPile = 1;
        r.DPos = qint16(gPlay->GetTop(ccHome, 1) + 1);
        r.mCards = c.carried;
        gEngine->SetRecords({r});
        gEngine->RedoAll(0);
        EXPECT_EQ(gEngine->ReplayDamaged(), c.damaged) << c.what;
        if (c.damaged) {
            EXPECT_EQ(TableBuilder::Snapshot(), fresh) << c.what;
        }
        ExpectConsistent();
        // A refused record has moved nothing and a played one is taken back here, so the same
        // comparison serves both and the next case starts from the same table.
        gEngine->UndoAll(0);
        ASSERT_EQ(TableBuilder::Snapshot(), fresh) << c.what;
    }
}

TEST_F(MovesTest, ACompletedRunNeverJoinsALoneAceOnItsFoundation) {
    TableBuilder::GatherAll();
    // The Ace of group 4 goes home alone, to the lowest empty foundation: group 0's.
    const qint16 loneAce = TableBuilder::Put(52, ccHome, 3, true);
    gPlay->DoubleClick(loneAce);
    ASSERT_EQ(gPlay->Cell(loneAce), ccGoal);
    ASSERT_EQ(gPlay->Pile(loneAce), 0);
    // Group 0's run then completes.
    RunWithoutAce(0, 2);
    // The Ace is first laid on a pile of its own and then moved by a recorded move, because the
    // builder's laying would not send the run home.
    Move(TableBuilder::Put(0, ccHome, 4, true), 2);
    EXPECT_EQ(gPlay->GetTop(ccGoal, 0), 0) << "the lone Ace stays alone";
    EXPECT_EQ(gPlay->GetTop(ccGoal, 1), 12) << "the run takes the lowest empty foundation";
    EXPECT_EQ(gEngine->TotalGoalCards(), 14);
    TableSnapshot end = TableBuilder::Snapshot();
    // One undo brings back the run but not the Ace's move: pile 2 has thirteen cards again,
    // positions 0 to 12. The move onto the pile is therefore a step of its own.
    ASSERT_TRUE(gEngine->Undo(1));
    EXPECT_EQ(gPlay->GetTop(ccGoal, 1), -1);
    EXPECT_EQ(gPlay->GetTop(ccHome, 2), 12) << "the run and its Ace are back on the pile";
    ASSERT_TRUE(gEngine->Redo(1));
    EXPECT_EQ(TableBuilder::Snapshot(), end);
    ExpectConsistent();
}

TEST_F(MovesTest, ACompletedRunStaysWhenNoFoundationIsFree) {
    TableBuilder::GatherAll();
    // A table laid by hand: every foundation already started, with cards of groups 1..7.
    for (qint16 f = 0; f < 8; ++f) {
        // Foundations 0 to 6 get the Twos of groups 1 to 7, values 14, 27 and so on to 92. Group 0
        // is kept for the run, so the eighth card is another one from group 1, value 18.
        const qint16 value = qint16(f < 7 ? (f + 1) * 13 + 1 : 13 + 5);
        if (f != 6) {
            TableBuilder::Put(value, ccGoal, f, true);
            continue;
        }
        // Foundation 6 is where the builder puts a card aside: laid there by a replayed move.
        qint32 kind = tmReplay;
        gPlay->MoveCard(TableBuilder::Put(value, ccHome, 9, true), ccGoal, 6, 0, kind, 0, 0, true);
    }
    RunWithoutAce(0, 2);
    const qint16 ace = TableBuilder::Put(0, ccHome, 4, true);
    // A negative id would mean that the builder did not find the Ace.
    ASSERT_GE(ace, 0);
    Move(ace, 2);
    // A run that went home would have added thirteen more records.
    EXPECT_EQ(gEngine->GetTransTop(), 1) << "the Ace's move alone is recorded";
    EXPECT_EQ(gPlay->GetTop(ccHome, 2), 12) << "the run stays on its pile";
    EXPECT_EQ(gEngine->TotalGoalCards(), 8);
    ExpectConsistent();
}
