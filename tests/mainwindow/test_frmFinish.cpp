/*
 * Tests the dialog that follows a won game, from the result lines and chart to what it records and
 * saves. Opening it stops the game clock, writes the score and removes a pending file; closing it
 * does the ticked save and favorite and then clears the table. A test therefore needs a game in
 * play before each dialog, and checks state both while the dialog is open and after it closes. The
 * ticked choices live in the registry store, which carries them from one dialog to the next. The
 * fixture fixes the time and replaces the game clock and, where needed, the folder picker.
 */
#include "../library/LibraryTest.h"
#include "TableBuilder.h"

#include "core/DateText.h"
#include "core/SavedGameFile.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cScore.h"
#include "core/mAutoSave.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "core/mPlayers.h"
#include "core/mRegistry.h"
#include "customise/BrowseFolder.h"
#include "library/mFavorites.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "mainwindow/frmFinish.h"
#include "stats/ChartView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

class FinishTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // A fixed time makes the score log predictable: this one appears there as "10/1/2005
        // 11:31:55 AM".
        Clock::SetNow(QDateTime(QDate(2005, 10, 1), QTime(11, 31, 55)));
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
        // The hook is set after the deal and the flag then starts as true, so a false seen later
        // comes from the dialog stopping the clock and not from the setup.
        Hooks().GameClock = [this](bool run) { clock = run; };
        clock = true;
    }
    void TearDown() override {
        // The picker and the fixed time outlive the fixture, and the picker may refer to locals of
        // the finished test. Both are put back before the base class cleans up.
        BrowseFolder::SetPicker({});
        Clock::SetNow(std::nullopt);
        LibraryTest::TearDown();
    }
    // Gives an empty string when the log cannot be opened, as when no score has been written yet.
    static QString ScoreLog() {
        QFile log(mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer()));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    static bool Recent(const QString& path) {
        const CountedList list = mRecent::GetRecent(1);
        return std::find(list.begin(), list.end(), path) != list.end();
    }
    // Shown as the win shows it: only a shown dialog closes by its close box.
    static void Show(frmFinish& dlg) {
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // On the box itself: the check box is wider than its caption.
    static void Tick(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // The path the dialog should propose for the game dealt in the setup: the saved-games folder,
    // then game name and number, with the ending for finished games.
    static QString DefaultPath() { return gData->SavedFolder() + "/Spider-4711.lw1"; }
    bool clock = false;
};

} // namespace

TEST_F(FinishTest, ResultsAndChartShowTheScoreSignedInTheLinesAndNeverBelowZeroInTheChart) {
    struct Case {
        qint32 seconds;
        bool runHome;
        const char* time;
        qint16 score;
    } cases[] = {{30, true, "0:00:30", 115}, {3725, false, "1:02:05", -1247}};
    for (const Case& c : cases) {
        // Each case deals the game again, so moves and time from the case before do not count.
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
        ASSERT_TRUE(gPlay->DealRow()); // ten moves
        TableBuilder::GatherAll();
        // Puts the thirteen cards 0 to 12 on the first goal pile as one complete run. The other
        // case leaves it empty and so ends with a negative score.
        if (c.runHome)
            for (qint16 v = 0; v < 13; ++v)
                TableBuilder::Put(v, ccGoal, 0, true);
        gGamePlay->SetTime(c.seconds);
        // Settles the score before the model is built, so a failure further down lies in how the
        // model shows it.
        ASSERT_EQ(gGamePlay->Score(), c.score);
        FinishModel m;
        EXPECT_EQ(m.Lines(), QStringList({" Game : 4711", " Player : " + mCustomize::GetCurPlayer(),
                                          QString(" Time : ") + c.time, " Moves : 10",
                                          " Score : " + QString::number(c.score)}));
        ChartTable chart(1, 3, {"Score", "Moves", "Time"});
        // The chart holds the score no lower than zero: 115 stays 115, while -1247 becomes 0. The
        // text lines keep the sign. The time goes in as plain seconds, so 3725 here is the
        // "1:02:05" of the lines, from 3600 + 120 + 5.
        chart.SetRow(1, {double(std::max<qint16>(c.score, 0)), 10, double(c.seconds)});
        EXPECT_EQ(m.Chart(), chart) << c.time;
        EXPECT_EQ(m.DefaultPath(), DefaultPath());
        EXPECT_EQ(m.Path(), DefaultPath());
    }
}

TEST_F(FinishTest, AFreshStoreLeavesBothBoxesOffAndStoresNothingUntilClicked) {
    frmFinish dlg;
    Show(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Congrats");
    EXPECT_EQ(dlg.Frame1->title(), "Spider");
    EXPECT_FALSE(clock) << "the game clock stops as the dialog opens";
    EXPECT_FALSE(dlg.chkFav->isChecked());
    EXPECT_FALSE(dlg.chkSave->isChecked());
    EXPECT_FALSE(dlg.txtSave->isEnabled());
    EXPECT_FALSE(dlg.cmdBrowse->isEnabled());
    EXPECT_EQ(dlg.txtSave->text(), DefaultPath());
    EXPECT_EQ(dlg.ListView1->count(), 5);
    EXPECT_EQ(dlg.chFin->Table(), dlg.Model().Chart());
    for (const char* value : {"SaveFile", "AddtoFav"})
        EXPECT_EQ(mRegistry::GetRegInt("Finish", value, 7), 7) << "opening writes no choice";
    dlg.close();
}

TEST_F(FinishTest, ATickedBoxIsStoredAtOnceAndTheNextWinOpensWithIt) {
    struct Case {
        const char* value;
        // A pointer to member lets one body test both boxes on different dialog objects, each box
        // paired with the registry value it writes.
        QCheckBox* frmFinish::*box;
    } cases[] = {{"SaveFile", &frmFinish::chkSave}, {"AddtoFav", &frmFinish::chkFav}};
    for (const Case& c : cases) {
        {
            ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
            frmFinish dlg;
            Show(dlg);
            Tick(dlg.*c.box);
            // The store is read while the dialog is still open, so the choice is written by the
            // click and does not wait for the close.
            EXPECT_EQ(mRegistry::GetRegInt("Finish", c.value, 0), 1) << c.value;
            // Only the save box governs the path field and the Browse button; the favorite box has
            // nothing to unlock.
            if (c.box == &frmFinish::chkSave) {
                EXPECT_TRUE(dlg.txtSave->isEnabled());
                EXPECT_TRUE(dlg.cmdBrowse->isEnabled());
            }
            dlg.close();
        }
        // Closing the first dialog cleared the table, so the second one needs a new win to report.
        // The other number shows that the choice is not tied to one game.
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4712))));
        frmFinish next;
        Show(next);
        EXPECT_TRUE((next.*c.box)->isChecked()) << c.value;
        Tick(next.*c.box);
        EXPECT_EQ(mRegistry::GetRegInt("Finish", c.value, 0), 0) << "unticking stores too";
        next.close();
    }
}

TEST_F(FinishTest, AWinWithAFreshStoreIsRecordedAtLoadAndTheTableClearedAtClose) {
    {
        frmFinish dlg;
        Show(dlg);
        // The win is recorded by now, before any close. The checks after the block show that
        // closing adds no second record.
        EXPECT_EQ(mAutoSave::GetAutoSaveGames(true).size(), 1);
        ASSERT_EQ(gScore->SesTop(), 1);
        EXPECT_EQ(gScore->GetSesGame(1).Status, 1);
        EXPECT_EQ(ScoreLog(), "\"10/1/2005 11:31:55 AM\",\"Spider\",4711,0,0,0,1\r\n");
        EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "the won game stays readable while open";
        dlg.close();
        dlg.close(); // a second close does nothing more
    }
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    // Both boxes are off in a fresh store, so the close may leave neither a saved game nor a
    // favorite.
    EXPECT_FALSE(QFile::exists(DefaultPath()));
    EXPECT_TRUE(mFavorites::GetFavGames(gData->FavFolder()).isEmpty());
    EXPECT_EQ(gScore->SesTop(), 1);
    EXPECT_EQ(ScoreLog().count('\n'), 1);
    EXPECT_TRUE(messages->texts.isEmpty()) << messages->texts.join('|').toStdString();
}

TEST_F(FinishTest, TheTickedSaveReplacesTheFileAtThePathAndJoinsTheRecentList) {
    FinishModel::SetSaveFile(true);
    // The old content is no saved game. Reading the file back can succeed only if the save
    // replaced it as a whole.
    WriteFile(DefaultPath(), "an older game");
    {
        frmFinish dlg;
        Show(dlg);
        dlg.close();
    }
    auto saved = SavedGames::Read(DefaultPath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Header.GameName, "Spider");
    EXPECT_EQ(saved->Header.GameNo.toString(), "4711");
    EXPECT_TRUE(Recent(DefaultPath()));
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
}

// A save that fails must not stop the steps after it: the favorite is still added and the table
// still cleared. The two cases block the file in different ways, one at the default path and one
// at a path chosen through Browse.
TEST_F(FinishTest, AFailedSaveIsToldKeepsOffTheRecentListAndStillAddsTheFavoriteAndClears) {
    FinishModel::SetSaveFile(true);
    FinishModel::SetAddtoFav(true);
    const QString locked = home->Path() + "/locked";
    ASSERT_TRUE(QDir().mkpath(locked));
    struct Case {
        const char* what;
        QString path;
        std::function<bool()> prepare; // false: this case cannot be made here
    } cases[] = {
        {"a folder stands at the path", DefaultPath(), [] { return QDir().mkpath(DefaultPath()); }},
        {"a read-only folder", locked + "/Spider-4711.lw1",
         [&] {
             // Takes away the right to write, then tries to create a file to see whether that has
             // any effect. For a user whom permissions do not bind, such as root, the open
             // succeeds, the probe is removed and the case is skipped.
             QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             QFile probe(locked + "/probe");
             const bool binds = !probe.open(QIODevice::WriteOnly);
             probe.remove();
             return binds;
         }},
    };
    BrowseFolder::SetPicker([&](QWidget*, const QString&, const QString&) { return locked; });
    for (const Case& c : cases) {
        if (!c.prepare()) continue; // permissions do not bind this user
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
        // Messages gather over the whole test, so they are emptied for each case to let exactly
        // one be expected below.
        messages->texts.clear();
        {
            frmFinish dlg;
            Show(dlg);
            // The first case keeps the proposed path. The second clicks Browse, where the picker
            // answers with the locked folder and the file name is kept.
            if (c.path != DefaultPath()) dlg.cmdBrowse->click();
            ASSERT_EQ(dlg.txtSave->text(), c.path);
            dlg.close();
        }
        ASSERT_EQ(messages->texts.size(), 1) << c.what;
        EXPECT_TRUE(messages->texts.front().contains(c.path)) << c.what;
        EXPECT_FALSE(Recent(c.path)) << c.what;
        // The count is still one after the second case, because winning the same deal again does
        // not add another favorite.
        EXPECT_EQ(mFavorites::GetFavGames(gData->FavFolder()).size(), 1) << c.what;
        EXPECT_EQ(gGamePlay->Game_Status, gsNone) << c.what;
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FinishTest, TheTickedFavoriteIsWrittenUnderTheDefaultName) {
    FinishModel::SetAddtoFav(true);
    {
        frmFinish dlg;
        Show(dlg);
        dlg.close();
    }
    const QStringList favs = mFavorites::GetFavGames(gData->FavFolder());
    ASSERT_EQ(favs.size(), 1);
    // Only the beginning of the name is checked, so whatever follows the game name and number is
    // left open.
    EXPECT_TRUE(QFileInfo(favs.front()).completeBaseName().startsWith("Spider - 4711"))
        << favs.front().toStdString();
}

TEST_F(FinishTest, AWonPendingGameLeavesNoPendingFile) {
    // Parks the dealt game and plays it again from its file, so that the win belongs to a pending
    // game.
    ASSERT_TRUE(mPending::MoveToPending());
    const QStringList files = QDir(gData->PendingFolder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString path = gData->PendingFolder() + '/' + files.front();
    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    {
        frmFinish dlg;
        Show(dlg);
        // The file is gone as soon as the dialog is open. The check after the block makes sure
        // that closing does not bring it back.
        EXPECT_FALSE(QFile::exists(path));
        dlg.close();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(mPending::GetPendingFiles().isEmpty());
}

TEST_F(FinishTest, BrowseTakesAnExistingFolderAndIgnoresCancelOrAFolderThatIsGone) {
    FinishModel::SetSaveFile(true);
    const QString other = home->Path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(other));
    QString askedTitle, askedStart;
    QString answer;
    // The picker holds the answer by reference, so the loop can change it for each click without
    // setting a new picker.
    BrowseFolder::SetPicker([&](QWidget*, const QString& title, const QString& start) {
        askedTitle = title;
        askedStart = start;
        return answer;
    });
    frmFinish dlg;
    Show(dlg);
    struct Case {
        QString answer;
        QString expected;
    } cases[] = {{"", DefaultPath()},
                 {other, other + "/Spider-4711.lw1"},
                 {"", other + "/Spider-4711.lw1"},
                 {home->Path() + "/gone", other + "/Spider-4711.lw1"}};
    for (const Case& c : cases) {
        answer = c.answer;
        QTest::mouseClick(dlg.cmdBrowse, Qt::LeftButton);
        EXPECT_EQ(askedTitle, "Save Folder");
        // The picker starts at the saved-games folder each time, even after another folder has
        // been chosen.
        EXPECT_EQ(askedStart, gData->SavedFolder());
        EXPECT_EQ(dlg.txtSave->text(), c.expected) << c.answer.toStdString();
    }
    dlg.close();
    EXPECT_TRUE(QFile::exists(other + "/Spider-4711.lw1"));
    EXPECT_FALSE(QFile::exists(DefaultPath()));
}

TEST_F(FinishTest, ShuttingDownWithTheDialogOpenNeitherKeepsTheWonGameNorLogsItAgain) {
    // Runs with the option both on and off, as neither setting may turn a won game into an
    // unfinished one at shutdown.
    for (qint16 gameSave : {1, 0}) {
        ASSERT_TRUE(mOptions::SetGameSave(gameSave));
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
        // Removes the log of the round before, so that the counts below cover this win alone.
        QFile::remove(mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer()));
        frmFinish dlg;
        Show(dlg);
        // Ends the game while the dialog is still open, as a shutdown does. The win was logged on
        // opening, so this must neither log it again nor store the game as unfinished.
        gGamePlay->Unload();
        EXPECT_FALSE(QFile::exists(gData->UnFinFile())) << gameSave;
        EXPECT_EQ(mGen::GetUnFin(), 0) << gameSave;
        EXPECT_EQ(ScoreLog().count('\n'), 1) << "the won line only, under GameSave " << gameSave;
        // The game is already unloaded here, and the late close must not write a second line.
        dlg.close();
        EXPECT_EQ(ScoreLog().count('\n'), 1) << gameSave;
    }
}

TEST_F(FinishTest, TheFolderPickerOpensAtItsStartFolderAndCancelGivesEmpty) {
    const QString start = home->Path() + "/start";
    ASSERT_TRUE(QDir().mkpath(start + "/inner"));
    QString shownAt;
    bool onlyFolders = false;
    // No picker is set in this test, so the real dialog opens and blocks. The queued timer runs
    // inside its event loop, notes how it was set up and cancels it.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Without a file dialog the noted values stay empty and false, so the expectations at the
        // end fail.
        if (!dlg) return;
        shownAt = dlg->directory().absolutePath();
        onlyFolders = dlg->fileMode() == QFileDialog::Directory && dlg->testOption(QFileDialog::ShowDirsOnly);
        dlg->reject();
    });
    EXPECT_EQ(BrowseFolder::BrowseForFolder(nullptr, "Save Folder", start), "");
    EXPECT_EQ(shownAt, start);
    EXPECT_TRUE(onlyFolders);
}
