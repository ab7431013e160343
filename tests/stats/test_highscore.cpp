/*
 * Checks the high score lists, their order, ranks and highlighted cells, through HighScoreLogic
 * and through the dialog that shows them. Five records for two players are arranged so that a
 * loss, a win with no moves, a negative score and a tied score each change some list. The records
 * sit in the shared gScore from loading until Close or the end of the dialog. The last test covers
 * ChartView on its own.
 */
#include "Shots.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "stats/ChartView.h"
#include "stats/frmHighScore.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// date, game, number, time, moves, score, status
QByteArray Line(const char* game, int no, int time, int moves, int score, int status) {
    // The day comes from the number and stays within 1 to 28, so the date is a real one; number 2
    // gives 10/3/2005.
    return QString("\"10/%1/2005 11:31:55 AM\",\"%2\",%3,%4,%5,%6,%7\r\n")
        .arg(no % 28 + 1)
        .arg(game)
        .arg(no)
        .arg(time)
        .arg(moves)
        .arg(score)
        .arg(status)
        .toUtf8();
}

class HighScoreTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
        ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
        WriteFile(mCustomize::PlayerScoreFile("Player1"),
                  Line("Scarab", 1, 300, 120, 500, 1) + Line("Scarab", 2, 200, 150, 700, 0) +
                      Line("Plaza", 3, 100, 0, 900, 1) + // won with 0 moves: no rank under Moves
                      Line("Plaza", 4, 400, 90, -5, 1)); // won with a negative score
        WriteFile(mCustomize::PlayerScoreFile("Ann"), Line("Scarab", 5, 250, 110, 500, 1));
    }
    // Takes one cell from each row, such as the game number, so that an order can be compared as a
    // short list.
    QStringList Column(const QVector<StatRow>& rows, int c) {
        QStringList out;
        for (const StatRow& r : rows)
            out.append(r.cells.value(c));
        return out;
    }
};
} // namespace

TEST_F(HighScoreTest, RowsRanksAndAccents) {
    HighScoreLogic logic;
    logic.Load();
    // All games: score above 0 only; equal scores, the later loaded (Ann's) first.
    EXPECT_EQ(Column(logic.TopRows(), 7), (QStringList{"3", "2", "5", "1"}));
    // Number 2 was lost but still ranks here, as this list asks only for a score above 0; its 200
    // seconds show as 0:03:20.
    EXPECT_EQ(logic.TopRows()[1].cells,
              (QStringList{"Scarab", "Player1", "700", "0:03:20", "150", "Lost", "10/3/2005", "2"}));
    EXPECT_EQ(logic.TopRows()[0].accent, 2) << "the Score cell";

    EXPECT_EQ(logic.GameItems().size(), 7);
    EXPECT_EQ(logic.GameIndex(), 0) << "no game in the session: the first";
    EXPECT_EQ(logic.PlayerItems(), (QStringList{"Player1", "Ann"}));
    EXPECT_EQ(logic.PlayerIndex(), 0) << "the current player";
    logic.SelectGame(3); // Scarab
    EXPECT_EQ(Column(logic.GameRows(), 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(logic.GameRows(), 1), (QStringList{"Player1", "Ann", "Player1"}));
    EXPECT_EQ(logic.GameRows()[0].accent, 2);
    logic.SelectPlayer(1);
    EXPECT_EQ(Column(logic.PlayerRows(), 1), (QStringList{"Scarab"}));

    // Number 2 was lost and so is in none of these. Moves run 90, 110, 120 for numbers 4, 5 and 1,
    // and times 100, 250, 300, 400 for 3, 5, 1 and 4. The negative score of number 4 keeps it out
    // of the score order only.
    struct Case {
        int fin;
        QStringList numbers;
        int accent;
    } cases[] = {
        {0, {"3", "5", "1"}, 3},      // won games by score, score above 0
        {1, {"4", "5", "1"}, 5},      // by moves: the 0-move win takes no rank
        {2, {"3", "5", "1", "4"}, 4}, // by time
    };
    for (const Case& c : cases) {
        logic.SelectFin(c.fin);
        EXPECT_EQ(Column(logic.FinRows(), 7), c.numbers) << c.fin;
        // The expected ranks are cut to the number of rows, so a record left out must not use up a
        // rank.
        EXPECT_EQ(Column(logic.FinRows(), 0).join(','),
                  QStringList({"1", "2", "3", "4"}).mid(0, c.numbers.size()).join(','))
            << "ranks without gaps";
        EXPECT_EQ(logic.FinRows()[0].accent, c.accent) << c.fin;
    }
    logic.Close();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}

TEST_F(HighScoreTest, TheSessionsGameIsPreselected) {
    gGamePlay->GameName = "Plaza";
    HighScoreLogic logic;
    logic.Load();
    EXPECT_EQ(logic.GameItems().value(logic.GameIndex()), "Plaza");
    EXPECT_EQ(Column(logic.GameRows(), 7), (QStringList{"3"}));
    // The second Load on the same object must not keep the earlier choice when the name matches no
    // game.
    gGamePlay->GameName = "No Such Game";
    logic.Load();
    EXPECT_EQ(logic.GameIndex(), 0);
}

TEST_F(HighScoreTest, TheDialogWithMouseAndKeys) {
    gGamePlay->GameName = "Scarab";
    auto dlg = std::make_unique<frmHighScore>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->windowTitle(), "High Score");
    EXPECT_EQ(dlg->lvTop->topLevelItemCount(), 4);
    QTreeWidgetItem* first = dlg->lvTop->topLevelItem(0);
    // The accent of the logic becomes bold dark red type in that one cell, column 2 for the score.
    EXPECT_TRUE(first->font(2).bold());
    EXPECT_EQ(first->foreground(2).color(), QColor(128, 0, 0));
    EXPECT_FALSE(first->font(1).bold());
    EXPECT_EQ(dlg->imcGames->currentText(), "Scarab");
    EXPECT_EQ(dlg->lvGames->topLevelItemCount(), 3);

    // The finished games by time, chosen with the keyboard.
    dlg->SSTab1->setCurrentIndex(3);
    dlg->imcFin->setFocus();
    // Two steps down lead from the order by score past moves to time.
    QTest::keyClick(dlg->imcFin, Qt::Key_Down);
    QTest::keyClick(dlg->imcFin, Qt::Key_Down);
    EXPECT_EQ(dlg->imcFin->currentText(), "Time");
    EXPECT_EQ(dlg->lvFin->topLevelItemCount(), 4);
    EXPECT_TRUE(dlg->lvFin->topLevelItem(0)->font(4).bold()) << "the Time cell";
    SaveShots(dlg.get(), dlg->SSTab1, "highscore");
    // Esc closes and frees the records.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    dlg.reset();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}

TEST_F(HighScoreTest, CloseIsTheDefaultButton) {
    frmHighScore dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The key goes to the dialog and the test focuses no button, so it is the default button that
    // answers.
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ChartViewTest, KeepsAndShowsItsTable) {
    ChartView bars(ChartView::Kind::Bars);
    ChartTable t(3, 2, {"Played", "Won"});
    t.SetRow(2, {5, 3});
    bars.SetTable(t);
    EXPECT_EQ(bars.Table(), t);
    ASSERT_EQ(bars.chart()->series().size(), 1);
    ChartView pie(ChartView::Kind::Pie);
    pie.SetTable(ChartTable(1, 2, {"Won : 0", "Lost : 0"}));
    ASSERT_EQ(pie.chart()->series().size(), 1) << "an all-zero pie still shows";
}
