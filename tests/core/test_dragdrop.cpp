/*
 * Plays mouse input into gPlay and checks where the cards end up. Each test starts from a deal
 * that has been gathered up again, and then puts just the cards it needs on the table. A drag runs
 * through MouseDown, MouseMove and MouseUp and shares the globals DragOK, DragCount, CardXY0 and
 * MouseXY0 with the code under test. Results are read from gPlay for the place, from the board for
 * the boxes and from gEngine for the recorded moves.
 */
#include "HeadlessDeal.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

namespace {
class DragDropTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ScreenWidth = 15360;
        gPlay->SetBoard(&board);
        // GatherAll needs dealt cards to work on, so a real game is dealt first; which number is
        // used does not matter to the tests.
        ASSERT_TRUE(DealForPlay("Scarab", QVariant(qlonglong(100)))); // rank only: any suit on any
        TableBuilder::GatherAll();
    }
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    // Presses a card, drags its box so its left/top is at (x, y), and releases it.
    void Drag(qint16 card, double x, double y) {
        DragCount = 0;
        QPointF at = board.Position(BoxKind::Card, card);
        // The start of the card and of the pointer have to be stored before the press, since the
        // drag is measured from them.
        CardXY0 = at.toPoint();
        MouseXY0 = QPoint(100, 100);
        gPlay->MouseDown(card, gPlay->Cell(card), gPlay->Pile(card), gPlay->Pos(card));
        // A press that was refused leaves nothing to move or release.
        if (!DragOK) return;
        // The pointer starts at 100, so adding 100 to the wanted shift moves the box by exactly
        // that shift: from 1905 to 2405 the pointer goes to 600.
        gPlay->MouseMove(card, gPlay->Pile(card), gPlay->Pos(card), float(x - at.x() + 100),
                         float(y - at.y() + 100));
        DragOK = false;
        gPlay->MouseUp(card, gPlay->Cell(card), gPlay->Pile(card), gPlay->Pos(card));
    }
    double X(qint16 pile) const { return gGames->GetCordX(ccHome, pile, 0); }
    double Y(qint16 pile, qint16 pos) const { return gPlay->Place(ccHome, pile, pos).y(); }
    HeadlessBoard board;
};
} // namespace

TEST_F(DragDropTest, TheCentreTestComesBeforeTheOverlapTest) {
    // Values 5 and 31 both have rank 5, a Six with the Ace as 0, and 19 has rank 6, a Seven. A
    // pile takes a card one rank lower than its top.
    TableBuilder::Put(5, ccHome, 0, true);  // a Six on pile 0: refuses a Six
    TableBuilder::Put(19, ccHome, 1, true); // a Seven on pile 1: takes a Six
    const qint16 six = TableBuilder::Put(31, ccHome, 4, true);
    // Centre over pile 0, overlapping pile 1 too.
    Drag(six, X(0) + 500, Y(0, 0));
    EXPECT_EQ(gPlay->Pile(six), 1) << "the second pass finds the pile that accepts it";
    EXPECT_EQ(gPlay->Pos(six), 1);
}

TEST_F(DragDropTest, OverTheGapTheLowerPileWins) {
    TableBuilder::Put(19, ccHome, 2, true);
    TableBuilder::Put(45, ccHome, 3, true);
    const qint16 six = TableBuilder::Put(31, ccHome, 7, true);
    // Left edge inside pile 2, right edge inside pile 3, centre in the gap of 100 twips.
    Drag(six, X(2) + 1065 + 50 - 532 - 1, Y(2, 0));
    // The left edge is at X(2) + 582 and half a card is 532, so the centre is at 1114: past the
    // card's width of 1065 but short of pile 3, which starts at 1165. Both Sevens would accept the
    // Six, so only the order of the search decides.
    EXPECT_EQ(gPlay->Pile(six), 2);
}

TEST_F(DragDropTest, RefusedDropsSnapBackWithTheirGroup) {
    TableBuilder::Put(5, ccHome, 0, true);
    const qint16 seven = TableBuilder::Put(19, ccHome, 5, true);
    const qint16 six = TableBuilder::Put(44, ccHome, 5, true);
    const qint16 five = TableBuilder::Put(30, ccHome, 5, true);
    const QPointF home = board.Position(BoxKind::Card, seven);
    Drag(seven, X(0), Y(0, 1)); // a Seven on a Six: refused
    EXPECT_EQ(gPlay->Pile(seven), 5);
    EXPECT_EQ(board.Position(BoxKind::Card, seven), home);
    // While dragged, the Six sat inside the box of the Seven. It must be released again, or it
    // would follow that box at the next move.
    EXPECT_EQ(board.Find(BoxKind::Card, six)->container, -1);
    EXPECT_EQ(board.Position(BoxKind::Card, six), home + QPointF(0, 250));
    EXPECT_EQ(board.Position(BoxKind::Card, five), home + QPointF(0, 500));
    // Back in pile order: each carried card over the one below it.
    EXPECT_LT(board.Find(BoxKind::Card, seven)->z, board.Find(BoxKind::Card, six)->z);
    EXPECT_LT(board.Find(BoxKind::Card, six)->z, board.Find(BoxKind::Card, five)->z);
    // The box of the pressed card grows to hold its group, so a refused drop has to shrink it to a
    // single card again.
    EXPECT_EQ(board.Size(BoxKind::Card, seven), QSizeF(1065, 1440));
    // A refused drop must not be recorded, as there is no move to take back.
    EXPECT_EQ(gEngine->GetTransTop(), 0);
    Drag(seven, X(5), Y(5, 0)); // back onto its own pile
    EXPECT_EQ(gEngine->GetTransTop(), 0);
}

TEST_F(DragDropTest, AGroupMovesTogether) {
    const qint16 eight = TableBuilder::Put(7, ccHome, 6, true);
    const qint16 seven = TableBuilder::Put(45, ccHome, 6, true);
    TableBuilder::Put(8, ccHome, 3, true); // a Nine takes the Eight
    DragCount = 0;
    // Calls the press directly instead of Drag, to look at the state in the middle of the drag.
    gPlay->MouseDown(eight, ccHome, 6, 0);
    ASSERT_TRUE(DragOK);
    // The pressed card is not counted: a group of two gives 1.
    EXPECT_EQ(DragCount, 1);
    EXPECT_EQ(board.Find(BoxKind::Card, seven)->container, eight);
    // The carried card shows 250 below the pressed one, so the box is higher by that amount.
    EXPECT_EQ(board.Size(BoxKind::Card, eight).height(), 1440 + 250);
    DragOK = false;
    board.Move(BoxKind::Card, eight, X(3), Y(3, 1));
    gPlay->MouseUp(eight, ccHome, 6, 0);
    EXPECT_EQ(gPlay->Pile(seven), 3);
    EXPECT_EQ(gPlay->Pos(seven), 2);
    EXPECT_EQ(gEngine->mCards(1), 1);
}

TEST_F(DragDropTest, PressesThatStartNothing) {
    const qint16 down = TableBuilder::Put(3, ccHome, 0, false);
    TableBuilder::Put(2, ccHome, 0, true);
    DragCount = 0;
    gPlay->MouseDown(down, ccHome, 0, 0);
    EXPECT_FALSE(DragOK) << "a face-down card ignores the press";
    const qint16 king = TableBuilder::Put(12, ccHome, 1, true);
    TableBuilder::Put(29, ccHome, 1, true); // not a run above the King
    // Reset by hand before each press, so that a value left from an earlier one cannot decide the
    // check.
    DragOK = false;
    gPlay->MouseDown(king, ccHome, 1, 0);
    EXPECT_FALSE(DragOK);
    TableBuilder::Put(0, ccGoal, 0, true);
    const qint16 under = gPlay->GetPicID(ccGoal, 0, 0);
    TableBuilder::Put(1, ccGoal, 0, true);
    DragOK = false;
    gPlay->MouseDown(under, ccGoal, 0, 0);
    EXPECT_FALSE(DragOK) << "a foundation card under another stays";
    gPlay->MouseDown(gPlay->GetPicID(ccStock, 0, 3), ccStock, 0, 3);
    EXPECT_FALSE(DragOK);
    // The press starts no drag but still does something: one recorded move for each of the ten
    // piles.
    EXPECT_EQ(gEngine->GetTransTop(), 10) << "a press on any stock card deals a row";
}

TEST_F(DragDropTest, EmptyPilesAcceptByTheirOwnPlace) {
    // A Six and then a Five are accepted, so an empty pile is not kept for Kings.
    const qint16 six = TableBuilder::Put(31, ccHome, 9, true);
    // Centre 100 twips above the empty pile's first place: inside position -1's rectangle.
    Drag(six, X(4), Y(4, 0) - 100);
    EXPECT_EQ(gPlay->Pile(six), 4);
    const qint16 five = TableBuilder::Put(30, ccHome, 9, true);
    // Centre in the lowest 250 twips of the place: only the overlap test takes it.
    Drag(five, X(6), Y(6, 0) + 400);
    EXPECT_EQ(gPlay->Pile(five), 6);
}

TEST_F(DragDropTest, DoubleClickSendsAnAceToTheFirstEmptyFoundation) {
    // Values 0 to 12 fill foundation 0 and 13 to 25 fill foundation 1, which makes 2 the first
    // empty one for the Ace, value 65.
    for (qint16 v = 0; v < 26; ++v)
        TableBuilder::Put(v, ccGoal, qint16(v / 13), true);
    const qint16 ace = TableBuilder::Put(65, ccHome, 2, true);
    const qint16 under = TableBuilder::Put(66, ccHome, 3, true);
    TableBuilder::Put(70, ccHome, 3, true);
    gPlay->DoubleClick(under);
    EXPECT_EQ(gPlay->Cell(under), ccHome) << "not the top card";
    gPlay->DoubleClick(ace);
    EXPECT_EQ(gPlay->Cell(ace), ccGoal);
    EXPECT_EQ(gPlay->Pile(ace), 2);
    gGamePlay->Game_Status = gsReplay;
    // Value 91 is another Ace and lies on top, so it could go to foundation 3; only the replay
    // status holds it back.
    const qint16 second = TableBuilder::Put(91, ccHome, 5, true);
    gPlay->DoubleClick(second);
    EXPECT_EQ(gPlay->Cell(second), ccHome) << "nothing happens while a finished game is replayed";
}

TEST_F(DragDropTest, InputDuringAMoveIsIgnored) {
    TableBuilder::Put(19, ccHome, 1, true);
    const qint16 six = TableBuilder::Put(31, ccHome, 4, true);
    const qint16 other = TableBuilder::Put(5, ccHome, 8, true);
    int tries = 0;
    // The board calls this while the Six is still on its way, which is how a player's click in the
    // middle of a move reaches the program.
    board.onProcessEvents = [&] {
        ++tries;
        DragCount = 0;
        gPlay->MouseDown(other, ccHome, 8, 0);
        gPlay->DoubleClick(other);
    };
    DragOK = false;
    Drag(six, X(1), Y(1, 1));
    // The hook refers to local variables of this test, and the board lives longer than they do.
    board.onProcessEvents = nullptr;
    // Without this the test would also pass if the hook had not run at all.
    EXPECT_GT(tries, 0);
    EXPECT_EQ(gPlay->Pile(six), 1);
    EXPECT_EQ(gPlay->Pile(other), 8);
    EXPECT_EQ(gEngine->GetTransTop(), 1);
}
