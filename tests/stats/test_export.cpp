#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/mCustomize.h"
#include "platform/mFileDialogs.h"
#include "stats/mScoreExport.h"

#include <QDir>
#include <QFile>

namespace {
class ExportTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
    }
    void TearDown() override {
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

TEST_F(ExportTest, TheNameIsTakenAsChosen) {
    Answer("");
    mScoreExport::ExportStat();
    EXPECT_EQ(asked, QStringList{"Export Statistics|Scoreboard|Text File (*.txt)"})
        << "no folder and no ending offered";
    EXPECT_TRUE(messages->texts.isEmpty()) << "Cancel: no message";

    // No ending is added to the name the dialog gives.
    const QString path = home->Path() + "/Scoreboard";
    Answer(path);
    mScoreExport::ExportStat();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".txt"));
    EXPECT_EQ(messages->texts, QStringList{"Statistics Successfully Exported to " + path});
}
