/*
 * Checks the logic behind the moves manager and the history list directly against the engine,
 * without opening either dialog. Positions count applied moves, so 0 is the fresh deal and record
 * n leads to position n. The records from groupFirst to groupLast are undone and redone as one, so
 * a jump between them has to land on one side. Most manager tests place the engine, call Open, act
 * through a handler and then compare engine, slider and highlighted row. Button and replay states
 * follow from timer ticks, which the tests call by hand.
 */
#include "ReplayToolsTest.h"

#include "core/CoreHooks.h"
#include "core/cData.h"
#include "core/mGen.h"
#include "mainwindow/frmHistoryLogic.h"

namespace {
using Style = frmQuickMoveLogic::RowStyle;
using frmHistoryLogic::RowColour;

// Builds a record from source and destination, each as cell, pile and position. mCards is one less
// than the number of cards moved, so 0 stands for one card and 12 for thirteen.
TransRec Rec(qint16 sCell, qint16 sPile, qint16 sPos, qint16 dCell, qint16 dPile, qint16 dPos,
             qint16 mCards) {
    TransRec r;
    r.SCell = sCell, r.SPile = sPile, r.SPos = sPos;
    r.DCell = dCell, r.DPile = dPile, r.DPos = dPos;
    r.mCards = mCards;
    return r;
}

class MovesManagerTest : public ReplayToolsTest {
protected:
    // Load reads the game as it stands now, so a test that needs undone moves calls MoveTo first.
    // It can be called again on the same object to take up another game.
    void Open() { logic.Load(); }
    // The one highlighted row; -1 when none or more than one.
    int HighlightedRow() const {
        int found = -1;
        for (int r = 0; r < logic.Rows().size(); ++r)
            if (logic.Style(r) == Style::Highlight) {
                // A second highlighted row also gives -1, so a highlight left behind makes the
                // comparison fail instead of going unnoticed.
                if (found >= 0) return -1;
                found = r;
            }
        return found;
    }
    // Declared before the logic, which receives it in its constructor and is destroyed before it.
    FakeTimers timers;
    frmQuickMoveLogic logic{timers};
};
} // namespace

// The first record shows the difference: source position 4 in pile 0 reads "Pile 0, Card 4" in the
// manager and "Pile 1, Card 5" in the history. The last one has cells without a name; the name
// part is then empty, but the blank before the bracket stays.
TEST_F(ReplayToolsTest, PlacesAreCountedFromZeroInTheMovesManagerAndFromOneInTheHistory) {
    struct Case {
        TransRec rec;
        const char *mmSource, *mmDestination, *historySource, *historyDestination, *cards;
    } cases[] = {
        {Rec(0, 0, 4, 0, 3, 5, 0), "Tableau (Pile 0, Card 4)", "Tableau (Pile 3, Card 5)",
         "Tableau (Pile 1, Card 5)", "Tableau (Pile 4, Card 6)", "1"},
        {Rec(1, 0, 49, 0, 9, 6, 0), "Stock (Pile 0, Card 49)", "Tableau (Pile 9, Card 6)",
         "Stock (Pile 1, Card 50)", "Tableau (Pile 10, Card 7)", "1"},
        {Rec(0, 2, 0, 3, 7, 0, 12), "Tableau (Pile 2, Card 0)", "Foundation (Pile 7, Card 0)",
         "Tableau (Pile 3, Card 1)", "Foundation (Pile 8, Card 1)", "13"},
        {Rec(2, 0, 1, 4, 1, 2, 2), "Waste (Pile 0, Card 1)", "Reserve (Pile 1, Card 2)",
         "Waste (Pile 1, Card 2)", "Reserve (Pile 2, Card 3)", "3"},
        {Rec(7, 0, 0, -1, 0, 0, 0), " (Pile 0, Card 0)", " (Pile 0, Card 0)", " (Pile 1, Card 1)",
         " (Pile 1, Card 1)", "1"},
    };
    QVector<TransRec> records;
    for (const Case& c : cases)
        records.append(c.rec);
    gEngine->SetRecords(records);
    // Record numbers start at 1 because 0 is the deal, hence the n - 1 for the array.
    for (qint16 n = 1; n <= qint16(std::size(cases)); ++n) {
        const Case& c = cases[n - 1];
        SCOPED_TRACE(n);
        EXPECT_EQ(frmQuickMoveLogic::SourceText(n), c.mmSource);
        EXPECT_EQ(frmQuickMoveLogic::DestinationText(n), c.mmDestination);
        EXPECT_EQ(frmQuickMoveLogic::MoveText(n), QString(c.mmSource) + " -> " + c.mmDestination);
        EXPECT_EQ(frmHistoryLogic::SourceText(n), c.historySource);
        EXPECT_EQ(frmHistoryLogic::DestinationText(n), c.historyDestination);
        EXPECT_EQ(frmHistoryLogic::CardsText(n), c.cards);
    }
}

TEST_F(ReplayToolsTest, HistoryMarksTheLastMoveAppliedAndTheUndoneOnes) {
    // At 0 no row is the last move and all are undone; at groupFirst - 1 all three colours can
    // appear; at top nothing is undone.
    for (qint16 position : {qint16(0), qint16(groupFirst - 1), top}) {
        SCOPED_TRACE(position);
        gEngine->MoveTo(position);
        ASSERT_EQ(gEngine->GetTransID(), position);
        const QVector<frmHistoryLogic::HistoryRow> rows = frmHistoryLogic::FillHistory();
        // Undone moves stay listed, so the count does not depend on the position. There is no row
        // for the deal here, so move n is in row n - 1.
        ASSERT_EQ(rows.size(), top);
        for (qint16 n = 1; n <= top; ++n) {
            const RowColour expected =
                n == position ? RowColour::LastMove : (n > position ? RowColour::Undone : RowColour::Normal);
            EXPECT_EQ(rows[n - 1].Colour, expected) << n;
            EXPECT_EQ(rows[n - 1].Number, QString::number(n));
        }
    }
}

TEST_F(MovesManagerTest, OpensOnTheLastRecordWhileTheSliderShowsThePositionAfterUndos) {
    gEngine->MoveTo(groupFirst - 1); // the row undone
    ASSERT_EQ(gEngine->GetTransID(), groupFirst - 1);
    Open();
    // Row 0 is the deal, so unlike in the history a row's index equals the position it stands for.
    ASSERT_EQ(logic.Rows().size(), top + 1);
    EXPECT_EQ(logic.Rows()[0].Text, "Start");
    EXPECT_EQ(logic.Rows()[0].Source, "Name :Spider");
    EXPECT_EQ(logic.Rows()[0].Destination, "Game No.:42");
    EXPECT_EQ(logic.Rows()[0].Cards, "");
    EXPECT_EQ(logic.Rows()[top].Text, QString::number(top));
    EXPECT_EQ(logic.Rows()[top].Cards, QString::number(gEngine->mCards(top) + 1));
    // The last record of the group stands for the whole of it and looks normal; the ones before it
    // are grey.
    for (qint16 n = groupFirst; n <= groupLast; ++n)
        EXPECT_EQ(logic.Style(n), n < groupLast ? Style::Grey : Style::Normal) << n;

    EXPECT_EQ(logic.SliderMax(), top);
    EXPECT_EQ(logic.SliderValue(), groupFirst - 1);
    // The list, the caption and the texts describe the last record, while the slider shows where
    // the engine really is.
    EXPECT_EQ(HighlightedRow(), top);
    EXPECT_EQ(logic.SelectedRow(), top);
    EXPECT_EQ(logic.Caption(), QString("Move: %1 - %2").arg(top).arg(frmQuickMoveLogic::MoveText(top)));
    EXPECT_EQ(logic.Text2(), QString("Move : %1").arg(top));
    EXPECT_EQ(logic.Text3(), QString("Cards Moved : %1").arg(gEngine->mCards(top) + 1));
    EXPECT_FALSE(logic.Expanded());
    EXPECT_EQ(logic.HeightTwips(), 1400);

    // The first step brings them together: one highlighted row, the one reached.
    logic.StepBack();
    // The step counts from the engine's position, not from the highlighted row: from groupFirst -
    // 1 it goes to groupFirst - 2, not to top - 1.
    EXPECT_EQ(gEngine->GetTransID(), groupFirst - 2);
    EXPECT_EQ(logic.SliderValue(), groupFirst - 2);
    EXPECT_EQ(HighlightedRow(), groupFirst - 2);
}

TEST_F(MovesManagerTest, ARowClickAfterUndosLeavesOneHighlightedRow) {
    gEngine->MoveTo(groupFirst - 1);
    Open();
    // In this game top - 1 is groupLast, and the engine stands before the group, so the click
    // travels forward across the whole of it.
    logic.RowClick(top - 1);
    EXPECT_EQ(gEngine->GetTransID(), groupLast) << "a move inside the row: the row's far side";
    EXPECT_EQ(logic.SliderValue(), groupLast);
    EXPECT_EQ(HighlightedRow(), groupLast);
    // Opening had highlighted this row, and the jump must take that away again.
    EXPECT_EQ(logic.Style(top), Style::Normal);
}

TEST_F(MovesManagerTest, AJumpIntoAGroupLandsOnItsFarSideInTheDirectionOfTravel) {
    Open();
    // Neither end of the group, so the landing place depends on the direction alone.
    const qint16 inside = qint16(groupFirst + 4);
    // Going to 0 first makes the next jump a forward one; the scroll to top below does the same
    // for the way back.
    logic.SliderScroll(0);
    logic.SliderScroll(inside);
    EXPECT_EQ(gEngine->GetTransID(), groupLast) << "forward: the group's end";
    EXPECT_EQ(logic.SliderValue(), groupLast);
    logic.SliderScroll(top);
    logic.SliderScroll(inside);
    EXPECT_EQ(gEngine->GetTransID(), groupFirst - 1) << "back: the position before it";
    EXPECT_EQ(logic.SliderValue(), groupFirst - 1);
    EXPECT_EQ(HighlightedRow(), groupFirst - 1);
    EXPECT_EQ(logic.Style(groupLast), Style::Normal) << "a grey row once highlighted reads normal";
    EXPECT_EQ(logic.Style(groupFirst), Style::Grey);
}

TEST_F(MovesManagerTest, TheStartRowUndoesEverything) {
    Open();
    logic.RowClick(0);
    EXPECT_EQ(gEngine->GetTransID(), 0);
    EXPECT_EQ(logic.SliderValue(), 0);
    EXPECT_EQ(HighlightedRow(), 0);
    EXPECT_EQ(logic.Caption(), "Move: 0 - Game Name : Spider - Game No.: 42");
    EXPECT_EQ(logic.Text3(), "Cards Moved : 0");
    // The game number is a variant and may hold text. Leaving row 0 and coming back has the
    // caption built again with the new value.
    gGamePlay->GameNo = QVariant(QString("Lucky 7"));
    logic.RowClick(1);
    logic.RowClick(0);
    EXPECT_EQ(logic.Caption(), "Move: 0 - Game Name : Spider - Game No.: Lucky 7");
}

TEST_F(MovesManagerTest, StepButtonsStopAtBothEndsWithinOneTick) {
    Open();
    logic.tmrMove_Timer();
    EXPECT_FALSE(logic.ForwardEnabled());
    EXPECT_FALSE(logic.ReplayForwardEnabled());
    EXPECT_TRUE(logic.BackEnabled());
    // Called although the button is disabled, so the handler itself has to stop at the end.
    logic.StepForward();
    EXPECT_EQ(gEngine->GetTransID(), top) << "no step beyond the last position";
    logic.StepBack();
    EXPECT_EQ(gEngine->GetTransID(), top - 1);
    // From groupLast the step would end inside the group, so it goes on to groupFirst - 1.
    logic.StepBack();
    EXPECT_EQ(gEngine->GetTransID(), groupFirst - 1) << "a step back over the row takes it whole";
    logic.tmrMove_Timer();
    EXPECT_TRUE(logic.ForwardEnabled());
    EXPECT_TRUE(logic.ReplayForwardEnabled());
    logic.RowClick(1);
    logic.StepBack();
    EXPECT_EQ(gEngine->GetTransID(), 0);
    logic.StepBack();
    EXPECT_EQ(logic.SliderValue(), 0);
    logic.tmrMove_Timer();
    EXPECT_FALSE(logic.BackEnabled());
    EXPECT_FALSE(logic.ReplayBackEnabled());
    EXPECT_TRUE(logic.ForwardEnabled());
    // Values out of range are ignored, not clamped: top + 1 leaves the game at 0 instead of moving
    // it to top.
    for (qint16 outside : {qint16(-1), qint16(top + 1)}) {
        logic.SliderScroll(outside);
        EXPECT_EQ(gEngine->GetTransID(), 0) << outside;
        EXPECT_EQ(logic.SliderValue(), 0);
    }
}

TEST_F(MovesManagerTest, AReplayStartedHereDisablesTheControlsUntilItEnds) {
    Open();
    logic.RowClick(0);
    // The first round ends by itself and the second through Stop. Both begin at row 0 and must
    // leave the controls in the same state.
    for (bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stopped" : "ran out");
        logic.ReplayForward();
        // The counter is never reset, so it reads 1 in the first round and 2 in the second.
        EXPECT_EQ(timers.forward, byStop ? 2 : 1);
        EXPECT_TRUE(logic.ReplayTimerOn());
        // Starting the replay does not disable anything yet; this tick sees it running and
        // switches the controls off.
        logic.tmrReplay_Timer();
        EXPECT_FALSE(logic.SliderEnabled());
        EXPECT_FALSE(logic.BackEnabled());
        EXPECT_FALSE(logic.ForwardEnabled());
        EXPECT_FALSE(logic.ReplayBackEnabled());
        EXPECT_FALSE(logic.ReplayForwardEnabled());
        // The two timers take turns: the move timer rests while the replay timer watches, and runs
        // again afterwards.
        EXPECT_FALSE(logic.MoveTimerOn());
        EXPECT_TRUE(logic.StopEnabled());

        gEngine->Redo(0); // a step of the main window's replay
        const qint16 reached = gEngine->GetTransID();
        logic.RowClick(top);
        EXPECT_EQ(gEngine->GetTransID(), reached) << "rows are not taken during a replay";
        logic.tmrReplay_Timer();
        EXPECT_EQ(logic.SliderValue(), reached) << "the slider follows the replay";
        EXPECT_EQ(HighlightedRow(), reached);

        if (byStop) {
            bool stopped = false;
            // Takes the place of the main window's stop. Clearing the flag is what lets the next
            // tick see that the replay has ended.
            Hooks().StopReplay = [&] {
                stopped = true;
                timers.running = false;
            };
            logic.ReplayStop();
            // The hook refers to locals of this block, so it must be removed before they go out of
            // scope.
            Hooks().StopReplay = {};
            EXPECT_TRUE(stopped);
        } else {
            timers.running = false;
        }
        // The dialog learns of the end from this tick, whichever way the replay ended.
        logic.tmrReplay_Timer();
        EXPECT_FALSE(logic.ReplayTimerOn());
        EXPECT_TRUE(logic.SliderEnabled());
        EXPECT_TRUE(logic.MoveTimerOn());
        EXPECT_TRUE(logic.ReplayBackEnabled());
        EXPECT_TRUE(logic.ReplayForwardEnabled());
        EXPECT_FALSE(logic.StopEnabled());
        logic.RowClick(0);
        EXPECT_EQ(gEngine->GetTransID(), 0) << "rows work again";
    }
    logic.ReplayBack();
    EXPECT_EQ(timers.back, 1);
}

TEST_F(MovesManagerTest, NothingJumpsWhileTheEngineIsBusy) {
    // After undos the list and the caption describe the last record, not the slider's position,
    // so anything the handlers did would show.
    gEngine->MoveTo(qint16(groupFirst - 1));
    Open();
    const QString caption = logic.Caption();
    {
        // The engine counts as busy until the scope object is destroyed at the closing brace.
        cPlay::BusyScope busy(*gPlay);
        logic.SliderScroll(0);
        logic.RowClick(0);
    }
    EXPECT_EQ(gEngine->GetTransID(), groupFirst - 1);
    EXPECT_EQ(logic.Caption(), caption);
    EXPECT_EQ(HighlightedRow(), top);

    logic.ReplayForward();
    {
        cPlay::BusyScope busy(*gPlay);
        logic.tmrReplay_Timer();
        EXPECT_TRUE(logic.SliderEnabled()) << "the replay tick did nothing";
        // The replay ends while the engine is busy. The tick below must leave this for later
        // rather than lose it.
        timers.running = false;
        logic.tmrReplay_Timer();
        EXPECT_TRUE(logic.ReplayTimerOn()) << "nor did it see the end";
    }
    logic.tmrReplay_Timer();
    EXPECT_FALSE(logic.ReplayTimerOn()) << "the next tick catches up";
    // Catching up also moves the highlight from the last record to the position the engine holds.
    EXPECT_EQ(HighlightedRow(), groupFirst - 1);
}

TEST_F(MovesManagerTest, AJumpOntoARecordThatDoesNotFitClearsTheTableAndEndsTheDialog) {
    // A finished game whose later records do not fit its deal, its replay stopped before them.
    QVector<TransRec> records;
    for (qint16 n = 1; n <= top; ++n)
        records.append(gEngine->Record(n));
    TransRec bad = records.back();
    // The copied record now names a source position that does not fit the table when it is played.
    bad.SPos = 40;
    records.append(bad);
    // The way back to the deal is taken with the old records, which fit. The new list goes in at
    // position 0 and is then played up to top, one short of the bad record.
    gEngine->MoveTo(0);
    gEngine->SetRecords(records);
    gEngine->MoveTo(top);
    ASSERT_EQ(gEngine->GetTransID(), top);
    // A bad record is not noticed when the list is set, but when a move reaches it.
    ASSERT_FALSE(gEngine->ReplayDamaged());
    gGamePlay->Game_Status = gsReplay;
    Open();
    EXPECT_FALSE(logic.GameGone());
    logic.RowClick(top + 1);
    EXPECT_TRUE(gEngine->ReplayDamaged());
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "the table is cleared";
    EXPECT_TRUE(logic.GameGone());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains("damaged"));
    // Both handlers must return before touching the engine, or a second message would appear.
    logic.RowClick(0);
    logic.SliderScroll(0);
    EXPECT_EQ(messages->texts.size(), 1) << "nothing more happens to a game that is gone";
}

TEST_F(MovesManagerTest, TheDialogNoticesAGameEndedOrReplacedUnderIt) {
    Open();
    EXPECT_FALSE(logic.GameGone());
    // Name and number are the same as before, so the dialog cannot be telling games apart by those
    // two.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(42))));
    EXPECT_TRUE(logic.GameGone()) << "the same game dealt again is another game";
    // Loading again ties the dialog to the game now on the table.
    Open();
    EXPECT_FALSE(logic.GameGone());
    gGamePlay->ClearArea();
    EXPECT_TRUE(logic.GameGone());
}

TEST_F(MovesManagerTest, MoreTogglesTheHeightAndItsCaption) {
    Open();
    EXPECT_EQ(logic.MoreCaption(), "More >>");
    logic.MoreClick();
    EXPECT_TRUE(logic.Expanded());
    EXPECT_EQ(logic.HeightTwips(), 5000);
    EXPECT_EQ(logic.MoreCaption(), "<< Less");
    const QString caption = logic.Caption();
    logic.MoreClick();
    // Collapsing goes back to exactly the height it opened with.
    EXPECT_EQ(logic.HeightTwips(), 1400);
    EXPECT_EQ(logic.MoreCaption(), "More >>");
    EXPECT_EQ(logic.Caption(), caption) << "the caption stays the move text";
}
