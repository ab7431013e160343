#include "PlainUser.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mAutoSave.h"
#include "core/mCustomize.h"
#include "core/mFile.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "platform/cFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class AutoSaveTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mCustomize::InitPlayers();
        gPlay->SetBoard(&board);
        folder = gData->AutoSaveFolder();
    }
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    QStringList Folder() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Closes a deal of the game unwon, as the Close command does.
    void Abandon(const QVariant& no, const QString& game = "Spider") {
        ASSERT_TRUE(gGamePlay->PlayNumber(game, no));
        gGamePlay->EndGame(0, false);
    }
    // A saved game of its own, written by the session.
    QString SavedGame(const QString& path, qlonglong no) {
        EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(no)));
        EXPECT_TRUE(gEngine->SavetoFile(path));
        gGamePlay->ClearArea();
        return path;
    }

    HeadlessBoard board;
    QString folder;
};

// ---- saving ----

TEST_F(AutoSaveTest, EachCloseTakesTheFirstFreeName) {
    const QVariant no(qlonglong(123456));
    Abandon(no);
    EXPECT_EQ(Folder(), QStringList{"Spider-123456.lw0"}) << "Close on a game in play leaves one file";
    Abandon(no);
    Abandon(no);
    // The numbered names come first because '-' sorts before '.'; the order says nothing about the
    // order of writing.
    EXPECT_EQ(Folder(), (QStringList{"Spider-123456-(1).lw0", "Spider-123456-(2).lw0", "Spider-123456.lw0"}));

    // Frees the plain name while (1) and (2) stay taken. The next close must fill that gap and not
    // go on to (3), so the count is 3 again.
    ASSERT_TRUE(QFile::remove(folder + "/Spider-123456.lw0"));
    Abandon(no);
    EXPECT_TRUE(QFile::exists(folder + "/Spider-123456.lw0")) << "the plain name is free again";
    EXPECT_EQ(Folder().size(), 3);
    auto header = mFile::ReadGameHeader(folder + "/Spider-123456-(1).lw0");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GameName, "Spider");
    EXPECT_TRUE(messages->texts.isEmpty());
}

// The two endings are counted separately: two won saves give the plain .lw1 and its (1), while the
// unwon close still finds the plain .lw0 free. The number is passed as text, so "007" keeps its
// zeros in the file name.
TEST_F(AutoSaveTest, WonAndAbandonedCountApartAndATypedNumberIsKept) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider Two Suit", QVariant(QString("007"))));
    EXPECT_TRUE(mAutoSave::AutoSaveGame(true));
    EXPECT_TRUE(mAutoSave::AutoSaveGame(true));
    gGamePlay->EndGame(0, false);
    EXPECT_EQ(Folder(), (QStringList{"Spider Two Suit-007-(1).lw1", "Spider Two Suit-007.lw0",
                                     "Spider Two Suit-007.lw1"}));
}

TEST_F(AutoSaveTest, AnOptionAtZeroWritesNothingOfItsKind) {
    struct Case {
        qint16 inc, fin;
        QStringList written;
    };
    // Columns are the option for incomplete games, the one for finished games, and the files that
    // one won save and one unwon close should leave.
    const Case cases[] = {
        {1, 1, {"Spider-5.lw0", "Spider-5.lw1"}},
        {0, 1, {"Spider-5.lw1"}},
        {1, 0, {"Spider-5.lw0"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inc << c.fin);
        // Empties the folder between cases; a file left over would push the next one to a name
        // with (1).
        for (const QString& name : Folder())
            QFile::remove(folder + '/' + name);
        ASSERT_TRUE(mOptions::SetEnableInc(c.inc));
        ASSERT_TRUE(mOptions::SetEnableFin(c.fin));
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
        // With its option at zero the won save returns false, yet no message may follow, which the
        // check after the loop confirms.
        EXPECT_EQ(mAutoSave::AutoSaveGame(true), c.fin == 1);
        gGamePlay->EndGame(0, false);
        EXPECT_EQ(Folder(), c.written);
    }
    EXPECT_TRUE(messages->texts.isEmpty()) << "an option switched off is no failure";
}

TEST_F(AutoSaveTest, ExitLeavesOneIncompleteFileOnlyWhenTheGameIsNotKept) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(9))));
    // The option to keep the game still has its default here, so Unload keeps the game and writes
    // no auto-save.
    gGamePlay->Unload();
    EXPECT_TRUE(Folder().isEmpty()) << "a game kept for the next session is not auto-saved";

    // Clears the table so that the second half differs from the first just by the option set to 0.
    gGamePlay->ClearArea();
    ASSERT_TRUE(mOptions::SetGameSave(0));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(9))));
    gGamePlay->Unload();
    EXPECT_EQ(Folder(), QStringList{"Spider-9.lw0"});
}

TEST_F(AutoSaveTest, ANameThatIsNoFileNameIsToldAndNothingIsWritten) {
    const QString outside = home->Path() + "/outside";
    // Three ways to fail: with "-1.lw0" added, 250 letters make 256 characters, one over the usual
    // limit of 255 for a file name; the second name would climb out of the folder; the third holds
    // a control character.
    const QString cases[] = {QString(250, 'x'), "../../outside/x", "a\tb"};
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        messages->texts.clear();
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
        // Set after PlayNumber, which needs the name of a real game to deal.
        gGamePlay->GameName = name; // as a damaged game table could give it
        EXPECT_FALSE(mAutoSave::AutoSaveGame(false));
        ASSERT_EQ(messages->texts.size(), 1);
        EXPECT_TRUE(messages->texts[0].startsWith("The game could not be auto-saved to \"" + folder + "/"))
            << messages->texts[0].toStdString();
        // Not EndGame: that would run the hook and tell the failure a second time.
        gGamePlay->ClearArea();
    }
    EXPECT_TRUE(Folder().isEmpty());
    // The folder the climbing name points to must not have been created either.
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(AutoSaveTest, TakenNamesAreSkippedAndNeverWrittenThrough) {
    // A folder, and a link to a file outside, each hold a name; the write goes past both.
    ASSERT_TRUE(QDir().mkpath(folder + "/Spider-3.lw0"));
    const QString target = home->Path() + "/elsewhere.txt";
    // QFile::exists says false for a link whose target is missing, so a plain existence test would
    // take this name as free and the write would create the target.
    ASSERT_TRUE(QFile::link(target, folder + "/Spider-3-(1).lw0")); // dangling
    Abandon(QVariant(qlonglong(3)));
    // The plain name and (1) are taken, so (2) is the first free one.
    EXPECT_TRUE(QFileInfo(folder + "/Spider-3-(2).lw0").isFile());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(AutoSaveTest, AFailedWriteIsToldAndTheGameStillEnds) {
    // Where the folder belongs stands a file, so neither the folder nor the game can be written.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Writes a plain file at the folder's own path, which fails for root as well, unlike a test
    // built on permissions.
    WriteFile(folder, "not a folder");
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(8))));
    gGamePlay->EndGame(0, false);
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(
        messages->texts[0].startsWith("The game could not be auto-saved to \"" + folder + "/Spider-8.lw0\""))
        << messages->texts[0].toStdString();
    // The failed save must not hold the game back: it is over all the same.
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
}

// ---- listing ----

TEST_F(AutoSaveTest, ListingsKeepBothCasesOfTheEndingAndNothingElse) {
    for (int i = 0; i < 12; ++i)
        WriteFile(folder + QStringLiteral("/g%1.lw0").arg(i, 2, 10, QChar('0')), "");
    WriteFile(folder + "/UPPER.LW0", "");
    WriteFile(folder + "/Mixed.Lw1", "");
    WriteFile(folder + "/.hidden.lw1", "");
    WriteFile(folder + "/notes.txt", "");
    WriteFile(folder + "/almost.lw0x", "");
    WriteFile(folder + "/lw0", "");
    ASSERT_TRUE(QDir().mkpath(folder + "/sub.lw0"));
    WriteFile(folder + "/sub.lw0/inner.lw0", "");

    const QStringList inc = mAutoSave::GetAutoSaveGames(false);
    EXPECT_EQ(inc.size(), 13) << "more than ten files, without the sub-folder or what is in it";
    EXPECT_EQ(NamesOf(inc).last(), "UPPER.LW0");
    EXPECT_EQ(inc.first(), folder + "/g00.lw0") << "full paths";
    EXPECT_EQ(NamesOf(mAutoSave::GetAutoSaveGames(true)), (QStringList{".hidden.lw1", "Mixed.Lw1"}));
}

TEST_F(AutoSaveTest, SavedGamesAreTheFilesOfTheSavedFolderOnly) {
    const QString saved = gData->SavedFolder();
    WriteFile(saved + "/a.lw0", "");
    WriteFile(saved + "/b.LW1", "");
    WriteFile(saved + "/c.txt", "");
    WriteFile(folder + "/auto.lw0", "");
    EXPECT_EQ(NamesOf(mFile::GetSavedGames()), (QStringList{"a.lw0", "b.LW1"}));
}

TEST_F(AutoSaveTest, FilesThatDoNotReadAreListedWithoutAHeaderAndCanBeDeleted) {
    const QString good = SavedGame(folder + "/good.lw0", 77);
    QByteArray text;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        text = f.readAll();
    }
    const QString cut = WriteFile(folder + "/cut.lw0", text.left(text.indexOf("\r\n", 40)));
    const QString empty = WriteFile(folder + "/empty.lw0", "");
    const QString binary =
        WriteFile(folder + "/binary.lw0", QByteArray("\x00\xff\x01\xfe\r\n", 6).repeated(100));
    ASSERT_TRUE(QDir().mkpath(folder + "/folder.lw0"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.lw0").constData(), 0600), 0);

    const QVector<ListedGame> listed = mFile::ReadHeaders(mAutoSave::GetAutoSaveGames(false));
    QStringList names;
    for (const ListedGame& g : listed) {
        names << QFileInfo(g.Path).fileName();
        EXPECT_EQ(g.Header.has_value(), g.Path == good) << g.Path.toStdString();
        EXPECT_EQ(g.Error.isEmpty(), g.Path == good) << g.Path.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"binary.lw0", "cut.lw0", "empty.lw0", "good.lw0"}))
        << "no folder and no pipe, and a bad file does not stop the list";

    for (const QString& path : {cut, empty, binary})
        EXPECT_TRUE(mAutoSave::DeleteGameFile(path));
    EXPECT_EQ(NamesOf(mAutoSave::GetAutoSaveGames(false)), QStringList{"good.lw0"});
}

TEST_F(AutoSaveTest, AFileWithoutReadPermissionIsListedWithoutAHeader) {
    AsPlainUser plain(home->Path()); // root reads and deletes whatever the modes say
    const QString path = SavedGame(folder + "/locked.lw0", 4);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    // Where the file opens in spite of its mode, the test could prove nothing, so it is skipped.
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "permissions do not bind this user";
    const QVector<ListedGame> listed = mFile::ReadHeaders(mAutoSave::GetAutoSaveGames(false));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_FALSE(listed[0].Header);
}

TEST_F(AutoSaveTest, TheHeaderIsReadWhateverFollowsIt) {
    const QString path = SavedGame(folder + "/long.lw0", 12);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // 22 bytes repeated 50000 times, about 1.1 MB of lines that are no moves. The header must
        // come out the same as without them.
        f.write(QByteArray("this is no move line\r\n").repeated(50000));
    }
    auto header = mFile::ReadGameHeader(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GameNo, QVariant(qlonglong(12)));
    EXPECT_FALSE(header->DatePlayed.isEmpty());
}

// ---- emptying, deleting, the tab ----

TEST_F(AutoSaveTest, EmptyAsksFirstAndTakesOneKind) {
    for (const char* name : {"a.lw0", "b.LW0", "c.lw1"})
        WriteFile(folder + '/' + name, "");
    // Answering No must leave the three files alone and return false, with the question asked
    // once.
    messages->answer = UserMessages::Answer::No;
    EXPECT_FALSE(mAutoSave::EmptyAutoSave(false));
    EXPECT_EQ(messages->texts, QStringList{"Are you sure you want to delete all Games ?"});
    EXPECT_EQ(Folder().size(), 3);

    messages->answer = UserMessages::Answer::Yes;
    EXPECT_TRUE(mAutoSave::EmptyAutoSave(false));
    // Yes removes a.lw0 and also b.LW0, whose ending differs in case; the won game stays because
    // the call was for incomplete ones.
    EXPECT_EQ(Folder(), QStringList{"c.lw1"});
}

TEST_F(AutoSaveTest, ARefusedDeleteIsToldByItsFile) {
    const QString path = folder + "/gone.lw0";
    // The file was never created, which makes the delete fail for any user.
    EXPECT_FALSE(mAutoSave::DeleteGameFile(path));
    EXPECT_EQ(messages->texts, QStringList{"The file \"" + path + "\" could not be deleted."});
}

TEST_F(AutoSaveTest, OnlyTabsZeroAndOneAreEverOpened) {
    struct Case {
        const char* stored;
        qint16 tab;
    };
    for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"2", 0}, Case{"-1", 0}, Case{"x", 0}}) {
        // Stored as text so that "x" can be tried as well. Values other than 0 and 1 read back as
        // tab 0.
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Tools, RegKeys::AutoSaveTab, c.stored));
        EXPECT_EQ(mAutoSave::GetAutoSaveTab(), c.tab) << c.stored;
    }
    ASSERT_TRUE(mAutoSave::SetAutoSaveTab(1));
    // The fallback of -1 tells a stored 1 apart from a value that is missing.
    EXPECT_EQ(mRegistry::GetRegInt(RegKeys::Tools, RegKeys::AutoSaveTab, -1), 1);
}

} // namespace
