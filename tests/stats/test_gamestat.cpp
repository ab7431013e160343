#include "Shots.h"
#include "TestEnv.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "platform/mFileDialogs.h"
#include "stats/ChartView.h"
#include "stats/frmGameStat.h"
#include "stats/frmGameStatLogic.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
QByteArray Line(QDate day, const char* game, int time, int moves, int score, int status) {
    return QString("\"%1/%2/%3 11:31:55 AM\",\"%4\",1,%5,%6,%7,%8\r\n")
        .arg(day.month())
        .arg(day.day())
        .arg(day.year())
        .arg(game)
        .arg(time)
        .arg(moves)
        .arg(score)
        .arg(status)
        .toUtf8();
}

class GameStatTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Clock::SetNow(QDateTime(QDate(2005, 3, 31), QTime(12, 0)));
        mCustomize::InitPlayers();
        ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
    }
    void TearDown() override {
        Clock::SetNow(std::nullopt);
        CoreTest::TearDown();
    }
};
} // namespace

TEST_F(GameStatTest, SummaryListsAndCharts) {
    // 12 games, 5 won, 3723 seconds in all, a negative total score: one game, one player.
    QByteArray log;
    for (int i = 0; i < 12; ++i)
        log += Line(QDate(2005, 3, 31), "Scarab", i == 0 ? 3723 - 11 * 0 : 0, 10, -3, i < 5 ? 1 : 0);
    WriteFile(mCustomize::PlayerScoreFile("Player1"), log);
    GameStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.GeneralLines(),
              (QStringList{"Games Played : 12", "Games Won : 5", "Games Lost : 7", "Total Moves : 120",
                           "Total Score : -36", "Total Time : 1:02:03", "Moves Per Game : 10",
                           "Score Per Game : -3", "Time Per Game : 0:05:10", "Games Per Hour : 11",
                           "Moves Per Hour : 116", "Score Per Hour : -34", "Winning Percentage : 41.67%"}));
    EXPECT_EQ(logic.GenChart().Labels(), (QStringList{"Won : 5", "Lost : 7"}));
    EXPECT_EQ(logic.GenChart1().Value(1, 1), 0) << "a negative score charts as 0";
    EXPECT_EQ(logic.GenChart1().Value(1, 3), 3723);
    ASSERT_EQ(logic.GameRows().size(), 7);
    EXPECT_EQ(logic.GameRows()[3].cells,
              (QStringList{"Scarab", "12", "5", "7", "1:02:03", "120", "-36", "41.67%"}));
    EXPECT_EQ(logic.GameRows()[0].cells.last(), "0%");
    ASSERT_EQ(logic.PlayerRows().size(), 2);
    EXPECT_EQ(logic.PlayerRows()[0].cells.last(), "42%") << "whole-number percentages per player";
    EXPECT_EQ(logic.PlayerRows()[1].cells, (QStringList{"Ann", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
    EXPECT_EQ(logic.PlayerChart().Labels(), (QStringList{"Won : 5", "Lost : 7"}));
}

TEST_F(GameStatTest, OneGamesRecordsChartOnlyTheFirstFifty) {
    QByteArray log;
    for (int i = 1; i <= 80; ++i)
        log += Line(QDate(2005, 3, 1), "Plaza", i, 1, i, 1);
    WriteFile(mCustomize::PlayerScoreFile("Player1"), log);
    gGamePlay->GameName = "Plaza";
    GameStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.GameItems().value(logic.GameIndex()), "Plaza") << "the session's game";
    EXPECT_EQ(logic.GamesChart1().Rows(), 50);
    EXPECT_EQ(logic.GamesChart1().Value(1, 1), 1);
    EXPECT_EQ(logic.GamesChart1().Value(50, 3), 50);
    const QVector<StatRow> rows = logic.GameRows();
    logic.SelectGame(0); // a game without records
    EXPECT_EQ(logic.GamesChart1().Rows(), 0);
    EXPECT_EQ(logic.GamesChart().Labels(), (QStringList{"Won : 0", "Lost : 0"}));
    EXPECT_EQ(logic.GameRows(), rows) << "the choice changes the charts only";
}

TEST_F(GameStatTest, Spans) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"), Line(QDate(2005, 3, 31), "Scarab", 10, 1, 5, 1) +
                                                          Line(QDate(2005, 3, 27), "Scarab", 10, 1, 5, 0) +
                                                          Line(QDate(2005, 2, 28), "Scarab", 10, 1, 5, 1) +
                                                          Line(QDate(2001, 6, 1), "Scarab", 10, 1, 5, 1));
    GameStatLogic logic;
    logic.Load();
    struct Case {
        int span;
        int rows;
        const char* header;
        const char* first;
        const char* last;
        QList<int> played; // the last rows' played counts, oldest first
    } cases[] = {
        {0, 5, "Day", "Mar 27", "Mar 31", {1, 0, 0, 0, 1}},
        {2, 30, "Day", "Mar 02", "Mar 31", {1, 0, 0, 0, 1}},
        {3, 5, "Month", "Nov 04", "Mar 05", {0, 0, 0, 1, 2}},
        {5, 5, "Year", "2001", "2005", {1, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        logic.SelectSpan(c.span);
        ASSERT_EQ(logic.DateRows().size(), c.rows) << c.span;
        EXPECT_EQ(logic.DateHeader(), c.header);
        EXPECT_EQ(logic.DateRows().first().cells[0], c.first) << c.span;
        EXPECT_EQ(logic.DateRows().last().cells[0], c.last) << c.span;
        EXPECT_EQ(logic.DateChart().Rows(), c.rows);
        for (int i = 0; i < c.played.size(); ++i)
            EXPECT_EQ(logic.DateChart().Value(c.rows - c.played.size() + 1 + i, 1), c.played[i])
                << c.span << " " << i;
    }
    // A month end steps by calendar months: from 31 March, February is its own row.
    logic.SelectSpan(3);
    EXPECT_EQ(logic.DateRows()[3].cells, (QStringList{"Feb 05", "1", "1"}));
}

TEST_F(GameStatTest, ClearThenExportStillWorks) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"), Line(QDate(2005, 3, 31), "Scarab", 10, 1, 5, 1));
    GameStatLogic logic;
    logic.Load();
    messages->answer = UserMessages::Answer::Yes;
    logic.ClearStatistics();
    EXPECT_FALSE(QFile::exists(mCustomize::PlayerScoreFile("Player1")));
    EXPECT_EQ(logic.GeneralLines()[0], "Games Played : 1") << "not refreshed";
    const QString path = home->Path() + "/board.txt";
    logic.ExportStatistics([&] { return path; });
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(gScore->ScoreTop(), 1) << "the dialog's records stay";
    logic.SelectSpan(1);
    EXPECT_EQ(logic.DateRows().last().cells[1], "1");
}

TEST_F(GameStatTest, TheDialogWithMouseAndKeys) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"),
              Line(QDate(2005, 3, 31), "Scarab", 754, 312, 771, 1) +
                  Line(QDate(2005, 3, 30), "Spider", 300, 80, -20, 0) +
                  Line(QDate(2005, 1, 3), "Scarab", 500, 200, 400, 1));
    WriteFile(mCustomize::PlayerScoreFile("Ann"), Line(QDate(2005, 3, 29), "Plaza", 900, 150, 300, 0));
    auto dlg = std::make_unique<frmGameStat>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->windowTitle(), "Game Statistics");
    EXPECT_EQ(dlg->lvGeneral->topLevelItemCount(), 13);
    EXPECT_EQ(dlg->chGen->Table(), dlg->Logic().GenChart());
    EXPECT_EQ(dlg->lvDate->headerItem()->text(0), "Day");
    EXPECT_EQ(dlg->lvDate->topLevelItemCount(), 5);

    // "Last 5 Months" with the keyboard: the list, its header and the charts follow.
    dlg->SSTab1->setCurrentIndex(2);
    dlg->imcDate->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(dlg->imcDate, Qt::Key_Down);
    EXPECT_EQ(dlg->imcDate->currentText(), "Last 5 Months");
    EXPECT_EQ(dlg->lvDate->headerItem()->text(0), "Month");
    EXPECT_EQ(dlg->lvDate->topLevelItem(4)->text(1), "3");
    EXPECT_EQ(dlg->chDate->Table().Value(5, 1), 3);

    // "Clear Statistics" asks; No keeps the files.
    messages->answer = UserMessages::Answer::No;
    QTest::mouseClick(dlg->cmdClear, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(mCustomize::PlayerScoreFile("Player1")));
    EXPECT_EQ(messages->texts.size(), 1);

    // "Export Statistics" through the save dialog.
    const QString path = home->Path() + "/Scoreboard";
    mFile::FileDialog d;
    d.Save = [&](const QString&, const QString&, const QString&) { return path; };
    mFile::SetFileDialog(d);
    QTest::mouseClick(dlg->cmdExport, Qt::LeftButton);
    mFile::SetFileDialog({});
    EXPECT_TRUE(QFile::exists(path));

    SaveShots(dlg.get(), dlg->SSTab1, "gamestat");
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    dlg.reset();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}
