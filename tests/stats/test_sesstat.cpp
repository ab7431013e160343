#include "Shots.h"
#include "TestEnv.h"

#include "core/DateText.h"
#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "stats/ChartView.h"
#include "stats/frmSesStat.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
const QDateTime kStart(QDate(2005, 10, 1), QTime(9, 0, 0));

class SesStatTest : public PlayedGamesTest {
protected:
    SesStatTest() : PlayedGamesTest(kStart) {}
    void SetUp() override {
        PlayedGamesTest::SetUp();
        gData->SetSesStart(kStart);
    }
    // One game closed unwon after 100 s, one won, one left running after 30 s.
    void ThreeGames() {
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
        gGamePlay->SetTime(100);
        gGamePlay->EndGame(0, false);
        ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(qlonglong(2))));
        gGamePlay->LogGame(true);
        gGamePlay->ClearArea();
        ASSERT_TRUE(gGamePlay->PlayNumber("Plaza", QVariant(QString("77"))));
        gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove});
        gGamePlay->SetTime(30);
    }
};
} // namespace

TEST_F(SesStatTest, NothingPlayedYet) {
    SesStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.Label("lblSesPlayed"), "Games Played : 0");
    EXPECT_TRUE(logic.SessionRows().isEmpty());
    EXPECT_TRUE(logic.ChartRows().isEmpty());
    // -1 stands for no running row; otherwise the value is a zero-based index into SessionRows.
    EXPECT_EQ(logic.RunningRow(), -1);
    EXPECT_EQ(logic.SummaryChart().Labels(), (QStringList{"Won : 0", "Lost : 0"}));
    EXPECT_EQ(logic.GameChart().Rows(), 1) << "one empty row";
    EXPECT_EQ(logic.GameChart().Value(1, 1), 0);
    const ChartTable before = logic.GameChart();
    logic.RefreshChart();
    EXPECT_EQ(logic.GameChart(), before) << "Refresh Chart without a game changes nothing";
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence 1:02:05 below.
    Clock::SetNow(kStart.addSecs(3725));
    logic.Tick();
    EXPECT_EQ(logic.Label("lblSesElapsedTime"), "Time Elapsed : 1:02:05");
    EXPECT_TRUE(logic.SessionRows().isEmpty()) << "no running row: the tick writes none";
    // A game that starts after the opening has no row to write into either.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
    logic.Tick();
    EXPECT_TRUE(logic.SessionRows().isEmpty());
    EXPECT_EQ(logic.Label("lblGameScore"), "Score : 0");
}

TEST_F(SesStatTest, AGameRunningAndTwoEnded) {
    ThreeGames();
    SesStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.Label("lblSesWon"), "Games Won : 1");
    EXPECT_EQ(logic.Label("lblSesLost"), "Games Lost : 1");
    EXPECT_EQ(logic.SummaryChart().Labels(), (QStringList{"Won : 1", "Lost : 1"}));
    ASSERT_EQ(logic.SessionRows().size(), 3);
    EXPECT_EQ(logic.RunningRow(), 2);
    const StatRow running = logic.SessionRows()[2];
    EXPECT_TRUE(running.running);
    EXPECT_FALSE(logic.SessionRows()[0].running);
    EXPECT_EQ(running.cells, (QStringList{"Plaza", "77", "Player1", "0:00:30", "1", "Running", "-10"}));
    EXPECT_EQ(logic.ChartRows()[2].cells, (QStringList{"3", "0:00:30", "1", "-10"}));
    EXPECT_EQ(logic.GameChart().Rows(), 3);
    EXPECT_EQ(logic.GameChart().Value(1, 3), 100);
    EXPECT_EQ(logic.GameChart().Value(3, 3), 30);
    EXPECT_EQ(logic.Label("lblGameName"), "Game : Plaza");
    EXPECT_EQ(logic.Label("lblGameNo"), "Game Number : 77");

    // A tick: time and score follow the clock, the moves do not.
    gGamePlay->SetTime(90);
    gEngine->SaveTrans({.PicID = 0, .DCell = 1, .tMod = tmMove});
    Clock::SetNow(kStart.addSecs(61));
    logic.Tick();
    EXPECT_EQ(logic.SessionRows()[2].cells,
              (QStringList{"Plaza", "77", "Player1", "0:01:30", "1", "Running", "-31"}));
    EXPECT_EQ(logic.ChartRows()[2].cells, (QStringList{"3", "0:01:30", "1", "-31"}));
    EXPECT_EQ(logic.Label("lblGameScore"), "Score : -31");
    EXPECT_EQ(logic.Label("lblGameMoves"), "Moves : 1");
    EXPECT_EQ(logic.Label("lblSesElapsedTime"), "Time Elapsed : 0:01:01");
    logic.RefreshChart();
    EXPECT_EQ(logic.GameChart().Value(3, 2), 2) << "Refresh Chart takes the moves too";
    EXPECT_EQ(logic.GameChart().Value(3, 3), 90);
}

TEST_F(SesStatTest, BothStartTimesInOneFormWithCenturyAndSeconds) {
    gData->SetSesStart(QDateTime(QDate(1999, 12, 31), QTime(23, 0, 5)));
    Clock::SetNow(QDateTime(QDate(2000, 1, 1), QTime(0, 59, 58)));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
    Clock::SetNow(QDateTime(QDate(2000, 1, 1), QTime(1, 0, 5)));
    SesStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.Label("lblSesElapsedTime"), "Time Elapsed : 2:00:00");
    EXPECT_EQ(logic.Label("lblSesStarted"), "Started : 12/31/1999 11:00:05 PM");
    EXPECT_EQ(logic.Label("lblGameStarted"), "Game Started : 1/1/2000 12:59:58 AM");
}

TEST_F(SesStatTest, TheDialogAndItsTimer) {
    ThreeGames();
    auto dlg = std::make_unique<frmSesStat>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->windowTitle(), "Session Statistics");
    EXPECT_EQ(dlg->Timer1->interval(), 500);
    ASSERT_EQ(dlg->lvSession->topLevelItemCount(), 3);
    QTreeWidgetItem* running = dlg->lvSession->topLevelItem(2);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(running->foreground(c).color(), QColor(120, 0, 0)) << c;
    EXPECT_NE(dlg->lvSession->topLevelItem(0)->foreground(0).color(), QColor(120, 0, 0));
    EXPECT_EQ(dlg->labels.value("lblsesScore")->text(),
              "Total Score : " + QString::number(gScore->SesStat().Score));

    gGamePlay->SetTime(45);
    // The handler is called directly, so the test need not wait for the 500 ms interval to pass.
    dlg->Timer1_Timer();
    EXPECT_EQ(running->text(3), "0:00:45");
    EXPECT_EQ(dlg->lvSesChart->topLevelItem(2)->text(1), "0:00:45");
    EXPECT_EQ(dlg->labels.value("lblGameTime")->text(), "Time Elapsed : 0:00:45");

    dlg->SSTab1->setCurrentIndex(1);
    // The chart is redrawn by the button, so the 45 seconds are looked for there only after the
    // click.
    QTest::mouseClick(dlg->cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(dlg->chChart->Table().Value(3, 3), 45);
    SaveShots(dlg.get(), dlg->SSTab1, "sesstat");
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
}
