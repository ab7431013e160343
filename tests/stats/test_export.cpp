#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/mCustomize.h"
#include "platform/mFileDialogs.h"
#include "stats/mScoreExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
class ExportTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
    }
    void TearDown() override {
        // The installed callback holds this fixture's address, so it has to go before the fixture
        // does.
        mFile::SetFileDialog({});
        CoreTest::TearDown();
    }
    void Answer(const QString& path) {
        mFile::FileDialog d;
        d.Save = [this, path](const QString& title, const QString& proposed, const QString& filter) {
            asked.append(title + "|" + proposed + "|" + filter);
            return path;
        };
        mFile::SetFileDialog(d);
    }
    QStringList asked;
};
} // namespace

TEST_F(ExportTest, StartsInTheDocumentsFolder) {
    Answer("");
    mScoreExport::ExportStat();
    ASSERT_TRUE(QDir().mkpath(home->Documents()));
    mScoreExport::ExportStat();
    EXPECT_EQ(asked, (QStringList{"Export Statistics|" + home->Path() + "/Scoreboard|Text File (*.txt)",
                                  "Export Statistics|" + home->Documents() + "/Scoreboard|Text File (*.txt)"}))
        << "the home folder while there is no documents folder";
    EXPECT_TRUE(messages->texts.isEmpty()) << "Cancel: no message";
}

TEST_F(ExportTest, ANameWithoutTheTextEndingGetsIt) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {{"Scoreboard", "Scoreboard.txt"},
                          {"Scoreboard.txt", "Scoreboard.txt"},
                          {"Report.TXT", "Report.TXT"},
                          {"scores.v2", "scores.v2.txt"}};
    for (const Case& c : cases) {
        const QString typed = home->Path() + "/" + c.typed, written = home->Path() + "/" + c.written;
        messages->texts.clear();
        Answer(typed);
        mScoreExport::ExportStat();
        EXPECT_TRUE(QFile::exists(written)) << c.typed;
        if (typed != written) {
            EXPECT_FALSE(QFile::exists(typed)) << c.typed;
        }
        EXPECT_EQ(messages->texts, QStringList{"Statistics Successfully Exported to " + written}) << c.typed;
        QFile::remove(written);
    }
}

TEST_F(ExportTest, AnExistingFileOfTheFinalNameIsReplacedOnlyOnYes) {
    const QString path = home->Path() + "/Scoreboard";
    WriteFile(path + ".txt", "keep me");
    Answer(path);
    messages->answer = UserMessages::Answer::No;
    mScoreExport::ExportStat();
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains(path + ".txt")) << messages->texts[0].toStdString();
    QFile kept(path + ".txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    kept.close();

    messages->answer = UserMessages::Answer::Yes;
    mScoreExport::ExportStat();
    EXPECT_EQ(messages->texts.last(), "Statistics Successfully Exported to " + path + ".txt");
    EXPECT_GT(QFileInfo(path + ".txt").size(), 7);
}
