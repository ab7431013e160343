/*
 * Checks the log list and its three filters, by player, by game and by period, first in
 * LogStatLogic and then in the dialog. The fixture writes ten records whose scores run from 1 to
 * 10, so a joined list of scores names exactly the records that are shown and their order. The
 * clock is pinned just after midnight, which puts a record from minutes earlier on the day before.
 */
#include "Shots.h"
#include "TestEnv.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "stats/frmLogStat.h"

#include <QComboBox>
#include <QTest>
#include <QTreeView>

namespace {
QByteArray Line(const QString& date, const char* game, int score) {
    return QString("\"%1\",\"%2\",1,60,10,%3,1\r\n").arg(date, game).arg(score).toUtf8();
}

class LogStatTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // "Today" is 15 October 2005, a little after midnight.
        Clock::SetNow(QDateTime(QDate(2005, 10, 15), QTime(0, 5, 0)));
        mCustomize::InitPlayers();
        ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
        // The name reads like the choice of every player, so a filter that compared names instead
        // of positions would show everyone.
        ASSERT_TRUE(mCustomize::AddPlayer("All Players"));
        WriteFile(mCustomize::PlayerScoreFile("Player1"),
                  Line("10/15/2005 12:01:00 AM", "Scarab", 1) +     // today
                      Line("10/14/2005 11:59:59 PM", "Scarab", 2) + // just before midnight
                      Line("10/11/2005 1:00:00 PM", "Plaza", 3) +   // 4 days back
                      Line("7/1/2005 1:00:00 PM", "Scarab", 4) +    // 3 months back
                      Line("6/30/2005 1:00:00 PM", "Scarab", 5) +   // 4 months back
                      Line("10/16/2005 1:00:00 PM", "Scarab", 6) +  // after today
                      Line("15.10.2005", "Scarab", 7));             // a date that does not read
        WriteFile(mCustomize::PlayerScoreFile("Ann"),
                  Line("10/15/2005 9:00:00 AM", "Plaza", 8) + Line("10/12/2005 9:00:00 AM", "All Games", 9));
        WriteFile(mCustomize::PlayerScoreFile("All Players"), Line("10/15/2005 9:00:00 AM", "Scarab", 10));
    }
    void TearDown() override {
        Clock::SetNow(std::nullopt);
        CoreTest::TearDown();
    }
    // Column 3 is the score, read through Cell by position among the shown rows.
    QString Scores(const LogStatLogic& logic) {
        QStringList out;
        for (int row = 0; row < logic.Shown().size(); ++row)
            out.append(logic.Cell(row, 3));
        return out.join(',');
    }
};
} // namespace

TEST_F(LogStatTest, Filters) {
    LogStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.PeriodIndex(), 6) << "Show All";
    EXPECT_EQ(Scores(logic), "1,2,3,4,5,6,7,8,9,10") << "every record, in load order";
    EXPECT_EQ(logic.Cell(6, 0), "15.10.2005") << "an unreadable date shows its text";
    EXPECT_EQ(logic.Cell(0, 0), "10/15/2005");
    // Index 0 means no restriction for player and game, while 6 does so for the period. Last 3
    // days still takes in number 9 of 12 October, and last 3 months goes back to the first of
    // July, which lets 4 in and keeps 5 out. Number 6 lies after today and 7 has no readable date,
    // so both appear only with Show All.
    struct Case {
        int player, game, period;
        const char* scores;
    } cases[] = {
        {0, 0, 0, "1,8,10"},           // today
        {0, 0, 1, "1,2,8,9,10"},       // last 3 days: the one just before midnight too
        {0, 0, 2, "1,2,3,8,9,10"},     // last 7 days
        {0, 0, 4, "1,2,3,4,8,9,10"},   // last 3 months: from 1 July, not 30 June
        {0, 0, 5, "1,2,3,4,5,8,9,10"}, // last 5 months
        {1, 4, 6, "1,2,4,5,6,7"},      // Player1 and Scarab
        {2, 2, 6, ""},                 // Ann and Spider Single Suit
        {2, 5, 0, "8"},                // Ann, Plaza, today
        {3, 0, 6, "10"},               // a player named "All Players" on its own
    };
    for (const Case& c : cases) {
        // All three filters are set each time, so no case leans on the one before it.
        logic.SelectPlayer(c.player);
        logic.SelectGame(c.game);
        logic.SelectPeriod(c.period);
        EXPECT_EQ(Scores(logic), c.scores) << c.player << "/" << c.game << "/" << c.period;
    }
}

TEST_F(LogStatTest, AGameNamedAllGamesOnItsOwn) {
    WriteFile(gData->GamesFolder() + "/All Games.gam", "\"All Games\"\r\n8,4,13,0,1,1,0\r\n");
    // The new game file has to be taken in before Load, so that the list of games includes it.
    gData->Refresh_NewGames();
    LogStatLogic logic;
    logic.Load();
    ASSERT_EQ(logic.GameItems().last(), "All Games");
    // The created game stands last, while index 0 still means every game.
    logic.SelectGame(static_cast<int>(logic.GameItems().size()) - 1);
    EXPECT_EQ(Scores(logic), "9") << "the created game, not every game";
    logic.SelectGame(99);
    EXPECT_EQ(logic.GameIndex(), 0) << "outside the list: all games";
    EXPECT_EQ(logic.Shown().size(), 10);
}

TEST_F(LogStatTest, TheDialogWithMouseAndKeys) {
    auto dlg = std::make_unique<frmLogStat>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->windowTitle(), "Log Statistics");
    EXPECT_EQ(dlg->lvLog->model()->rowCount(), 10);
    EXPECT_EQ(dlg->imcDate->currentText(), "Show All");
    dlg->imcDate->setFocus();
    // Home jumps to the first entry, today, which leaves records 1, 8 and 10; row 1 is then Ann's.
    QTest::keyClick(dlg->imcDate, Qt::Key_Home);
    EXPECT_EQ(dlg->imcDate->currentText(), "Show Today");
    EXPECT_EQ(dlg->lvLog->model()->rowCount(), 3);
    EXPECT_EQ(dlg->lvLog->model()->index(1, 1).data().toString(), "Ann");
    SaveShots(dlg.get(), nullptr, "logstat");
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    dlg.reset();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}
