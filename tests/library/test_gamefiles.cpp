#include "LibraryTest.h"

#include "core/SharedObjects.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "library/mGameFiles.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QFile>

namespace {

class GameFilesTest : public LibraryTest {
protected:
    void TearDown() override {
        mFile::SetFileDialog({});
        LibraryTest::TearDown();
    }
    // The Save dialog answers with the path.
    static void Answer(const QString& path) {
        mFile::SetFileDialog({{}, [path](const QString&, const QString&, const QString&) { return path; }});
    }
};

} // namespace

TEST_F(GameFilesTest, ASavedGameJoinsRecentlySavedOnlyOnceItIsWritten) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(12))));
    const QString folder = home->Path() + "/taken.lw0";
    ASSERT_TRUE(QDir().mkpath(folder)); // a folder where the file should go: the write fails
    Answer(folder);
    mGameFiles::SaveGame(".lw0");
    EXPECT_EQ(messages->texts.size(), 1) << "the failure is told";
    EXPECT_EQ(gFunc->GetMRUCount(1), 0);

    const QString path = home->Path() + "/mine.lw0";
    Answer(home->Path() + "/mine"); // the ending is added
    mGameFiles::SaveGame(".lw0");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(gFunc->GetMRU(1)[1], path);
    EXPECT_EQ(gFunc->GetMRUCount(1), 1);
}
