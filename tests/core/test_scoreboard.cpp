#include "TestEnv.h"

#include "core/DateText.h"
#include "core/ScoreBoard.h"
#include "core/SharedObjects.h"
#include "core/cScore.h"
#include "core/mCustomize.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so comparing with a
// non-empty text also fails when the file is absent.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ScoreBoardTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The report prints its creation time, so the clock must stand still for a fixed expected
        // text: 14:07:09 on this day is the "3/5/2024 2:07:09 PM" in kHead.
        Clock::SetNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        mCustomize::InitPlayers();
    }
    void TearDown() override {
        // The fixed time is global state and would otherwise carry over into tests that run later
        // in the same process.
        Clock::SetNow(std::nullopt);
        CoreTest::TearDown();
    }
    // Gives the path only. Nothing is created, so a test decides whether a file, a folder or
    // nothing stands there before the export.
    QString Report() { return home->Path() + "/report.txt"; }
};

// Line ends are written "|" in the expected texts, so trailing blanks show.
QByteArray Lines(const QByteArray& text) {
    // replace changes its object in place, so it works on a copy of the const argument. Only a bar
    // directly before a line feed is touched: "941 |\n" becomes "941 \r\n", with the blank kept.
    return QByteArray(text).replace("|\n", "\r\n");
}

// The report up to its player block, for the given figures, and its closing blocks.
const char* kHead = R"(Loomwell 6.0 Score Board|
 |
*************************|
 |
Created By    Player1|
Created Date  3/5/2024 2:07:09 PM|
 |
----------------------------------|
 |
General Statistics|
------------------|
Played        Won           Lost          Time          Moves         Score|
)";
} // namespace

// Three records of two players run through every block of the report: totals, players, games and
// the full list.
TEST_F(ScoreBoardTest, GoldenReport) {
    ASSERT_TRUE(mCustomize::AddPlayer("Bartholomew Longname"));
    // The fields are date, game, game number, seconds, moves, score and a won flag. 754 seconds
    // show as 0:12:34 and 3723 as 1:02:03.
    WriteFile(mCustomize::PlayerScoreFile("Player1"),
              "\"10/1/2005 11:31:55 AM\",\"Scarab\",123456,754,312,771,1\r\n"
              "\"10/2/2005 9:00:00 PM\",\"Spider Single Suit\",\"abc\",3723,1234,-30,0\r\n");
    // A date that does not read shows its own text.
    WriteFile(mCustomize::PlayerScoreFile("Bartholomew Longname"),
              "\"01.10.2005\",\"Scarab\",7,60,100,200,1\r\n");
    // No score is loaded first: the export collects the records from the players' files itself.
    gScore->ExportStat([this] { return Report(); });
    // The totals add up over both files: 754 + 3723 + 60 = 4537 seconds is 1:15:37, 312 + 1234 +
    // 100 = 1646 moves, 771 - 30 + 200 = 941 points. The full list cuts game and player names to
    // 12 characters ("Spider Singl"), while the player block prints a long name whole and lets its
    // row shift. A numeric game number is followed by a blank, the text "abc" is not.
    EXPECT_EQ(ReadAll(Report()),
              Lines(QByteArray(kHead) +
                    R"( 3             2             1            1:15:37        1646          941 |
 |
 |
Player Statistics|
-----------------|
Player        Played        Won           Lost          Time          Moves         Score|
Player1        2             1             1            1:14:37        1546          741 |
Bartholomew Longname         1             1             0            0:01:00        100           200 |
 |
 |
Games Statistics|
----------------|
Game                     Played           Won           Time          Moves         Score|
Spider                    0                0            0:00:00        0             0 |
Spider Single Suit        1                0            1:02:03        1234         -30 |
Spider Two Suit           0                0            0:00:00        0             0 |
Scarab                    2                2            0:13:34        412           971 |
Plaza                     0                0            0:00:00        0             0 |
Coral                     0                0            0:00:00        0             0 |
Spider Plus               0                0            0:00:00        0             0 |
 |
 |
Full Statistics|
--------------|
Date          Game          Player        Status        Score         Moves         Time          Game No|
10/1/2005     Scarab        Player1       Won            771           312          0:12:34      123456 |
10/2/2005     Spider Singl  Player1       Lost          -30            1234         1:02:03     abc|
01.10.2005    Scarab        Bartholomew   Won            200           100          0:01:00      7 |
)"));
    EXPECT_EQ(messages->texts, QStringList{"Statistics Successfully Exported to " + Report()});
}

// With no score file the player and each game still get a row of zeros, and the full list ends
// after its column heads.
TEST_F(ScoreBoardTest, NoRecords) {
    gScore->ExportStat([this] { return Report(); });
    // Used for both the totals and the player row. The bar stays in because the joined text goes
    // through Lines as a whole.
    QByteArray zeros = " 0             0             0            0:00:00        0             0 |\n";
    QByteArray games;
    for (const char* g :
         {"Spider", "Spider Single Suit", "Spider Two Suit", "Scarab", "Plaza", "Coral", "Spider Plus"})
        games += QByteArray(g).leftJustified(25) +
                 " 0                0            0:00:00        0             0 |\n";
    EXPECT_EQ(
        QString(ReadAll(Report())),
        Lines(QByteArray(kHead) + zeros +
              " |\n |\nPlayer Statistics|\n-----------------|\n"
              "Player        Played        Won           Lost          Time          Moves         Score|\n"
              "Player1       " +
              zeros +
              " |\n |\nGames Statistics|\n----------------|\n"
              "Game                     Played           Won           Time          Moves         Score|\n" +
              games +
              " |\n |\nFull Statistics|\n--------------|\n"
              "Date          Game          Player        Status        Score         Moves         Time "
              "         Game No|\n"));
}

TEST(ScoreBoardText, LongGameNames) {
    ScoreBoard::Source source;
    source.games = {QString(25, 'a'), QString(30, 'b')};
    QStringList lines = ScoreBoard::Head(source, {}).split("\r\n");
    auto line = [&](QChar c) {
        for (const QString& l : lines)
            if (l.startsWith(c)) return l;
        return QString();
    };
    EXPECT_TRUE(line('a').startsWith(QString(25, 'a') + " 0 ")) << "exactly the column: no padding";
    EXPECT_TRUE(line('b').startsWith(QString(30, 'b') + " 0 ")) << "longer: runs on, no padding";
    EXPECT_TRUE(line('b').endsWith(" 0 "));
}

TEST_F(ScoreBoardTest, CancelAndFailure) {
    // An empty path means the user cancelled: no message appears and no file is made.
    gScore->ExportStat([] { return QString(); });
    EXPECT_TRUE(messages->texts.isEmpty());
    EXPECT_TRUE(QDir(home->Path()).entryList({"*.txt"}).isEmpty());

    // A folder in the file's place.
    QDir().mkpath(Report());
    gScore->ExportStat([this] { return Report(); });
    EXPECT_EQ(messages->texts.size(), 1);
    EXPECT_FALSE(messages->texts.value(0).startsWith("Statistics Successfully Exported"));
    // The path has to be free again, as the next step writes a plain file there.
    QDir().rmdir(Report());

    // A disk that fills up while the report is written: the old file stays whole.
    WriteFile(Report(), "old report");
    // The count checked below must cover the next export alone.
    messages->texts.clear();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the export can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Even a report without records is longer than 300 bytes, so the write has to fail part way.
    // Only the soft limit drops, which lets the process raise it again afterwards.
    small.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    gScore->ExportStat([this] { return Report(); });
    // Put back before the checks, so that a failing ASSERT cannot leave the rest of the test
    // program under the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadAll(Report()), "old report");
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("The statistics could not be exported"))
        << qPrintable(messages->texts[0]);
}

TEST_F(ScoreBoardTest, TheExportLeavesTheLoadedRecords) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"),
              "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,754,312,771,1\r\n");
    // Loads the one record written so far. This list is the state that the export must not
    // replace.
    gScore->OpenAllScore();
    gScore->Sort("", "", 0);
    // The log grows after the dialog loaded it; the export sees the file, the dialog keeps its list.
    WriteFile(mCustomize::PlayerScoreFile("Player1"),
              "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,754,312,771,1\r\n"
              "\"10/1/2005 11:31:55 AM\",\"Plaza\",2,754,312,771,1\r\n");
    gScore->ExportStat([this] { return Report(); });
    // A count of 1 for Plaza shows that the export read the file as it is now, not the list loaded
    // earlier.
    EXPECT_TRUE(ReadAll(Report()).contains(QByteArray("Plaza").leftJustified(25) + " 1 "));
    // Entries count from 1, so the single loaded record is entry 1.
    EXPECT_EQ(gScore->ScoreTop(), 1);
    EXPECT_EQ(gScore->GetTopEntry(1).GName, "Scarab");
}
