#include "TestEnv.h"

#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/WaitCursor.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "stats/frmGameStatLogic.h"
#include "stats/frmHighScoreLogic.h"
#include "stats/frmLogStatLogic.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <functional>

#include <sys/stat.h>

namespace {
const QByteArray kGame = "\"10/1/2005 11:31:55 AM\",\"Scarab\",1,754,312,771,1\r\n";

// Ann's log in the three forms that cannot be read whole; Player1's log is good.
class UnreadLogTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
        ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
        WriteFile(mCustomize::PlayerScoreFile("Player1"), kGame);
        ann = mCustomize::PlayerScoreFile("Ann");
    }
    void TearDown() override {
        QFile::remove(ann);
        QDir().rmdir(ann);
        CoreTest::TearDown();
    }

    struct Kind {
        const char* what;
        std::function<void(const QString&)> make;
    };
    static std::vector<Kind> Kinds() {
        return {
            {"a folder", [](const QString& p) { QDir().mkpath(p); }},
            {"a FIFO", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
            {"over the limit",
             [](const QString& p) {
                 QFile f(p);
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                 ASSERT_TRUE(f.write(kGame));
                 ASSERT_TRUE(f.resize(ScoreLogFile::kMaxBytes + 1)); // sparse: costs no disk
             }},
        };
    }
    void Remake(const Kind& kind) {
        QFile::remove(ann);
        QDir().rmdir(ann);
        kind.make(ann);
        messages->texts.clear();
    }

    QString ann;
};
} // namespace

TEST_F(UnreadLogTest, EveryStatisticsWindowNamesIt) {
    struct Window {
        const char* name;
        std::function<qint64()> open; // gives the games it counts
    } windows[] = {
        {"High Score",
         [] {
             HighScoreLogic l;
             l.Load();
             const qint64 rows = l.TopRows().size();
             l.Close();
             return rows;
         }},
        {"Log Statistics",
         [] {
             LogStatLogic l;
             l.Load();
             const qint64 rows = l.Shown().size();
             l.Close();
             return rows;
         }},
        {"Game Statistics",
         [] {
             GameStatLogic l;
             l.Load();
             const qint64 played = gScore->GenStat().Played;
             l.Close();
             return played;
         }},
    };
    for (const Kind& kind : Kinds()) {
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + " with " + kind.what);
            Remake(kind);
            EXPECT_EQ(w.open(), 1) << "the other logs still count";
            ASSERT_EQ(messages->texts.size(), 1);
            EXPECT_TRUE(messages->texts[0].contains(ann)) << qPrintable(messages->texts[0]);
        }
    }
    // A player without a log is no failure.
    QFile::remove(ann);
    QDir().rmdir(ann);
    messages->texts.clear();
    HighScoreLogic l;
    l.Load();
    l.Close();
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(UnreadLogTest, TheExportRefusesAndLeavesTheReport) {
    const QString report = home->Path() + "/Scoreboard";
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Remake(kind);
        WriteFile(report, "old report");
        GameStatLogic logic;
        logic.Load();
        messages->texts.clear();
        logic.ExportStatistics([&] { return report; });
        ASSERT_EQ(messages->texts.size(), 1);
        EXPECT_TRUE(messages->texts[0].startsWith("The statistics could not be exported"))
            << qPrintable(messages->texts[0]);
        EXPECT_TRUE(messages->texts[0].contains(ann));
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old report");
        EXPECT_EQ(QDir(home->Path()).entryList({"Scoreboard*"}), QStringList{"Scoreboard"})
            << "no temporary file left";
        logic.Close();
    }
}

TEST_F(UnreadLogTest, ALargeLogIsReadUnderTheWaitCursor) {
    QFile::remove(mCustomize::PlayerScoreFile("Player1"));
    // A few lines: no wait cursor; some thousands: one, put back once read.
    for (const int lines : {10, 5000}) {
        QByteArray log;
        for (int i = 0; i < lines; ++i)
            log += kGame;
        WriteFile(ann, log);
        const qint64 before = WaitCursor::Shown();
        HighScoreLogic l;
        l.Load();
        EXPECT_EQ(WaitCursor::Shown() - before, lines > 1000 ? 1 : 0) << lines;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        l.Close();

        const qint64 exported = WaitCursor::Shown();
        gScore->ExportStat([this] { return home->Path() + "/Scoreboard"; });
        EXPECT_EQ(WaitCursor::Shown() - exported, lines > 1000 ? 1 : 0) << lines;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
