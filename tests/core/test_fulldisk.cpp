#include "FullDisk.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/mAutoSave.h"
#include "core/mCustomize.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "library/mFavorites.h"
#include "library/mGameFiles.h"
#include "library/mPending.h"
#include "platform/TextFile.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {
// A file's bytes, or a folder's names with their files' bytes (a writer that adds a file
// to a folder must leave the folder as it was: no new file, no temporary left behind).
QByteArray ReadAll(const QString& path) {
    if (QFileInfo(path).isDir()) {
        QByteArray all;
        for (const QFileInfo& entry :
             QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
            all += entry.fileName().toUtf8() + '\n' + ReadAll(entry.filePath()) + '\n';
        return all;
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The whole temporary home on a small file system of its own, so every file the program
// writes meets the full disk.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<TempHome>();
        disk = std::make_unique<FullDisk>(home->Path());
        if (!disk->Mounted()) GTEST_SKIP() << qPrintable(disk->Why());
        messages = std::make_unique<MessageRecorder>();
        CreateSharedObjects();
        mStudio::InitEdition();
        gPlay->SetBoard(&board);
        created = true;
    }
    void TearDown() override {
        if (created) {
            gGamePlay->Hooks = {};
            mFile::SetFileDialog({});
            gPlay->SetBoard(nullptr);
            ReleaseSharedObjects();
        }
        messages.reset();
        disk.reset();
        home.reset();
    }
    void PlayAMove() {
        qint16 card = gPlay->GetTopPicID(ccHome, 5);
        qint32 kind = tmMove;
        gPlay->MoveCard(card, ccHome, 0, qint16(gPlay->GetTop(ccHome, 0) + 1), kind, 0, 0, true);
    }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<FullDisk> disk;
    std::unique_ptr<MessageRecorder> messages;
    HeadlessBoard board;
    QString pending;
    bool created = false;
};
} // namespace

TEST_F(FullDiskTest, EveryWriterLeavesItsFileAsItWasAndSaysSo) {
    struct Case {
        const char* what;
        // Writes the file once with room to spare; gives its path.
        std::function<QString()> first;
        // Writes it again on the full disk; false when the writer reported the failure.
        std::function<bool()> again;
        const char* message; // the start of the message the player sees, or nothing
    } cases[] = {
        {"settings",
         [this] {
             EXPECT_TRUE(mRegistry::SaveRegString("General", "LastGName", "Coral"));
             return home->ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini";
         },
         [] {
             const bool ok = mRegistry::SaveRegString("General", "LastGName", "Plaza");
             EXPECT_EQ(mRegistry::GetRegString("General", "LastGName", "none"), "Coral")
                 << "later reads see what the file holds";
             return ok;
         },
         nullptr},
        {"created game",
         [] {
             EXPECT_TRUE(gCustom->Init("Spider"));
             EXPECT_TRUE(gCustom->SaveStudioGame("Mine", true, false));
             return gData->GamesFolder() + "/Mine.gam";
         },
         [] {
             gCustom->Suits = 0;
             return gCustom->SaveStudioGame("Mine", false, false);
         },
         "Could not save the game \"Mine\""},
        {"unfinished game kept at exit",
         [this] {
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4))));
             gGamePlay->Unload();
             return gData->UnFinFile();
         },
         [this] {
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
             PlayAMove();
             gGamePlay->Unload();
             return false; // the message tells
         },
         "The game in play could not be kept"},
        {"saved game",
         [this] {
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(6))));
             const QString path = home->Path() + "/Mine.lw0";
             mFile::SetFileDialog(
                 {{}, [path](const QString&, const QString&, const QString&) { return path; }});
             mGameFiles::SaveGame(".lw0");
             return path;
         },
         [this] {
             PlayAMove();
             mGameFiles::SaveGame(".lw0");
             return false; // the message tells
         },
         "The game could not be saved"},
        {"score log",
         [] {
             mCustomize::InitPlayers();
             // The last page of the file has room for a few bytes: a line would be torn there.
             const QString log = mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer());
             QByteArray lines;
             while (lines.size() < 2 * 4096 - 10)
                 lines += "\"10/1/2005 11:31:55 AM\",\"Spider\",1,10,20,30,1\r\n";
             lines.truncate(2 * 4096 - 12);
             lines += "\r\n";
             EXPECT_TRUE(TextFile::WriteBytes(log, lines));
             return log;
         },
         [] {
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(7))));
             gScore->AddScore(0);
             return false; // the message tells
         },
         "The game could not be written to the score log"},
        {"auto-saved games",
         [] {
             EXPECT_TRUE(mOptions::SetEnableInc(1));
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(7))));
             EXPECT_TRUE(mAutoSave::AutoSaveGame(false));
             return gData->AutoSaveFolder();
         },
         [] { return mAutoSave::AutoSaveGame(false); }, "The game could not be auto-saved"},
        {"pending game written back",
         [this] {
             EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(8))));
             pending = mPending::SaveNewPending();
             EXPECT_FALSE(pending.isEmpty());
             return pending;
         },
         [this] {
             PlayAMove();
             return mPending::SavePending(pending);
         },
         "The game could not be put back on the pending list"},
        {"pending list", [] { return gData->PendingFolder(); },
         [] { return !mPending::SaveNewPending().isEmpty(); },
         "The game could not be put on the pending list"},
        {"favorites",
         [] {
             EXPECT_TRUE(mFavorites::AddFavorite());
             return gData->FavFolder();
         },
         [] { return mFavorites::AddFavorite(gData->FavFolder() + "/Another"); }, "The favorite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.first();
        const QByteArray before = ReadAll(path);
        ASSERT_NE(before, "<missing>");
        messages->texts.clear();
        disk->Fill();
        const bool failed = !c.again();
        disk->Free();
        EXPECT_EQ(ReadAll(path), before);
        if (c.message) {
            // Ending the game may tell of more writers that failed (its score line, its auto-save).
            const QStringList& told = messages->texts;
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&c](const QString& t) {
                return t.startsWith(c.message);
            })) << qPrintable(told.join('\n'));
        } else {
            EXPECT_TRUE(failed);
        }
        gGamePlay->ClearArea();
    }
}

TEST_F(FullDiskTest, AScoreLogBegunOnAFullDiskIsNotLeftBehind) {
    mCustomize::InitPlayers();
    const QString log = mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer());
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(8))));
    disk->Fill();
    gScore->AddScore(0);
    disk->Free();
    EXPECT_FALSE(QFile::exists(log));
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("The game could not be written to the score log"));
}

// The default custom picture is made whenever it is missing or damaged: a full disk must not
// leave an empty file that then counts as made for good.
TEST_F(FullDiskTest, TheDefaultCustomPictureIsNotLeftEmptyByAFullDisk) {
    const QString path = gData->DefaultCustImageFile();
    const QByteArray whole = ReadAll(path);
    ASSERT_GT(whole.size(), 1000);
    ASSERT_TRUE(QFile::remove(path));
    disk->Fill();
    EXPECT_EQ(gData->DefaultCustImageFile(), path);
    EXPECT_EQ(ReadAll(path), "<missing>") << "nothing, not an empty file";
    disk->Free();
    gData->DefaultCustImageFile();
    EXPECT_EQ(ReadAll(path), whole);
}
