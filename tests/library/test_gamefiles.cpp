#include "LibraryTest.h"

#include "core/SharedObjects.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "library/mGameFiles.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

TEST_F(GameFilesTest, ANameGivenAnotherEndingIsAskedAboutUnderTheNameWritten) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(12))));
    const QString typed = home->Path() + "/foo.txt";
    const QString written = typed + ".lw0";
    QFile old(written);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    QStringList proposed;
    QStringList answers = {typed, ""}; // the name, then Cancel when the dialog comes back
    mFile::SetFileDialog({{}, [&](const QString&, const QString& start, const QString&) {
                              proposed << start;
                              return answers.isEmpty() ? QString() : answers.takeFirst();
                          }});

    messages->answer = UserMessages::Answer::No;
    mGameFiles::SaveGame(".lw0");
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_EQ(messages->texts[0], "foo.txt.lw0 already exists.\nDo you want to replace it?");
    ASSERT_EQ(proposed.size(), 2) << "No goes back to the dialog";
    EXPECT_EQ(proposed[1], written);
    EXPECT_EQ(Read(written), "kept");
    EXPECT_EQ(gFunc->GetMRUCount(1), 0);

    answers = {typed};
    messages->answer = UserMessages::Answer::Yes;
    mGameFiles::SaveGame(".lw0");
    EXPECT_TRUE(Read(written).startsWith("Spider"));
    EXPECT_EQ(gFunc->GetMRU(1)[1], written);

    // A new name asks nothing.
    messages->texts.clear();
    answers = {home->Path() + "/bar.txt"};
    mGameFiles::SaveGame(".lw0");
    EXPECT_TRUE(messages->texts.isEmpty());
    EXPECT_TRUE(QFile::exists(home->Path() + "/bar.txt.lw0"));
}
