#include "LibraryTest.h"
#include "RecordWatch.h"

#include "core/CoreHooks.h"
#include "core/GameHeader.h"
#include "core/HeadlessBoard.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mAutoSave.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "core/mCustomize.h"
#include "library/frmPending.h"
#include "library/mPending.h"
#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

class PendingTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        mPending::SetMenu(menu.get());
        CoreHooks& h = Hooks();
        h.SavePending = [](const QString& path) { return mPending::SavePending(path); };
        h.MarkPendingNowPlaying = [](const QString& path) { mPending::MarkPendingNowPlaying(path); };
        folder = gData->PendingFolder();
        calls.clear();
    }
    void TearDown() override {
        mPending::SetMenu(nullptr);
        LibraryTest::TearDown();
    }
    // Deals the game and files it on the list.
    QString Filed(qlonglong no, int moves = 0) {
        EXPECT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(no)));
        MoveTopCards(moves);
        const QStringList before = QDir(folder).entryList(QDir::Files);
        EXPECT_TRUE(mPending::MoveToPending());
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (!before.contains(name)) return folder + '/' + name;
        return QString();
    }
    void MoveTopCards(int n) {
        for (int i = 0; i < n; ++i) {
            qint16 from = qint16(5 + i % 5), card = gPlay->GetTopPicID(ccHome, from);
            qint32 kind = tmMove;
            gPlay->MoveCard(card, ccHome, 0, qint16(gPlay->GetTop(ccHome, 0) + 1), kind, 0, 0, true);
        }
    }
    // The dynamic items of the Pending List menu: caption, and "(off)" when greyed.
    QStringList MenuItems() const {
        QStringList items;
        for (QAction* a : window->findChild<QMenu*>(MenuKeys::PendingMenu)->actions()) {
            if (a->isSeparator() || !a->data().toString().isEmpty()) continue; // fixed items carry a command
            items << a->text() + (a->isEnabled() ? "" : " (off)");
        }
        return items;
    }
    bool SeparatorShown() const { return menu->Action(MenuKeys::Pending)->isVisible(); }

    RecordWatch calls;
    QString folder;
};

TEST_F(PendingTest, EachMoveOfOneDealTakesTheNextName) {
    const QString sound = SoundFor("AddPend");
    mPending::RefreshPendMenu();
    EXPECT_FALSE(SeparatorShown()) << "no pending game, no separator";
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(42))));
    player.Take(); // the deal's own sound
    ASSERT_TRUE(mPending::MoveToPending());
    EXPECT_EQ(player.Take(), sound);
    EXPECT_TRUE(QFile::exists(folder + "/Spider-42.lw0"));
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "the table is cleared";
    // Filing cleared the table, so the same deal can be started afresh. Each new file takes the
    // next suffix and leaves the earlier ones alone.
    EXPECT_EQ(Filed(42), folder + "/Spider-42-1.lw0");
    EXPECT_EQ(Filed(42), folder + "/Spider-42-2.lw0");
    EXPECT_TRUE(calls.isEmpty()) << "no score line and no auto-save for a filed game";
    // The file names decide the order: "-" has a lower character code than ".", so Spider-42-1.lw0
    // comes before Spider-42.lw0 although it was filed later.
    EXPECT_EQ(MenuItems(), (QStringList{"Spider-42-1 (0% Completed)", "Spider-42-2 (0% Completed)",
                                        "Spider-42 (0% Completed)"}))
        << "in listing order";
    EXPECT_TRUE(SeparatorShown());
    // The full path serves as the key of the item and also as its data, while the code marks it as
    // a pending game.
    EXPECT_EQ(menu->ItemCode(folder + "/Spider-42.lw0"), mPending::kPendCode);
    EXPECT_EQ(menu->ItemData(folder + "/Spider-42.lw0"), folder + "/Spider-42.lw0");
}

TEST_F(PendingTest, PlayedAndClosedUnwonItGoesBackIntoItsOwnFile) {
    const QString path = Filed(7);
    Filed(8);
    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    EXPECT_TRUE(QFile::exists(path)) << "kept while it is played";
    EXPECT_EQ(MenuItems(),
              (QStringList{"Spider-7 (0% Completed) - (Now Playing) (off)", "Spider-8 (0% Completed)"}));
    EXPECT_EQ(mPending::GetPendingFiles(), QStringList{folder + "/Spider-8.lw0"})
        << "the game in play is left out";
    // The logic of the manager is used here without its window, and it must leave out the game in
    // play as well.
    PendingLogic manager;
    manager.LoadList();
    ASSERT_EQ(manager.Rows().size(), 1);
    EXPECT_EQ(manager.Rows()[0].Path, folder + "/Spider-8.lw0");

    // Starting the game only relabelled and greyed its item. A rebuild drops that item, and it
    // returns once the game has ended.
    mPending::RefreshPendMenu();
    EXPECT_EQ(MenuItems(), QStringList{"Spider-8 (0% Completed)"}) << "a rebuild in play leaves it out too";

    // Two moves and a time of 99 make the rewritten header differ from the one first filed. Ending
    // the game unwon must reuse the same path and not take the next name, Spider-7-1.
    MoveTopCards(2);
    gGamePlay->SetTime(99);
    gGamePlay->EndGame(0, false);
    auto header = GameHeaders::Read(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Moves, 2);
    EXPECT_EQ(header->Time, 99);
    EXPECT_EQ(MenuItems(), (QStringList{"Spider-7 (0% Completed)", "Spider-8 (0% Completed)"}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(PendingTest, AGameFromTheListIsNotFiledTwice) {
    const QString path = Filed(3);
    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    // The refusal has to come before anything is written or cleared: the game goes on and the
    // folder still holds one file.
    EXPECT_FALSE(mPending::MoveToPending());
    EXPECT_EQ(messages->texts,
              QStringList{"This game is already in Pending List. Once added, the game will remain in "
                          "Pending List till you finish it or delete it."});
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(PendingTest, ExitDuringPlayWritesTheGameBackWhateverTheOption) {
    for (qint16 gameSave : {1, 0}) {
        SCOPED_TRACE(gameSave);
        ASSERT_TRUE(mOptions::SetGameSave(gameSave));
        // Gives Spider-21 in the first pass and Spider-20 in the second, so the file left by one
        // pass cannot be taken for that of the other.
        const QString path = Filed(20 + gameSave);
        ASSERT_TRUE(gGamePlay->PlayPendFile(path));
        MoveTopCards(1);
        gGamePlay->Unload();
        EXPECT_EQ(GameHeaders::Read(path)->Moves, 1);
        // The game went back into its pending file, so it must not be kept a second time as the
        // unfinished game, neither as a file nor in the GetUnFin value.
        EXPECT_FALSE(QFile::exists(gData->UnFinFile()));
        EXPECT_EQ(mGen::GetUnFin(), 0);
        // Empties the table, so that the second pass deals from the same start as the first.
        gGamePlay->ClearArea();
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(PendingTest, AWonPendingGameLeavesNoFileAndNoItem) {
    const QString path = Filed(5);
    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    // No path is passed, so the file to remove has to be known from the game started just above.
    mPending::RemoveWonPending();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(MenuItems().isEmpty());
    EXPECT_FALSE(SeparatorShown());
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(PendingTest, AFailedWriteBackIsToldByItsFile) {
    const QString path = Filed(6);
    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    // The folder gone meanwhile is made again and the game written into it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    gGamePlay->EndGame(0, false);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(messages->texts.isEmpty());

    ASSERT_TRUE(gGamePlay->PlayPendFile(path));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file belongs cannot be written
    gGamePlay->EndGame(0, false);
    ASSERT_EQ(messages->texts.size(), 1) << "told once";
    // Only the beginning of the message is compared, up to and including the path; the wording
    // after it is left open.
    EXPECT_TRUE(
        messages->texts[0].startsWith("The game could not be put back on the pending list in \"" + path))
        << messages->texts[0].toStdString();
}

TEST_F(PendingTest, ANameThatIsNoFileNameFilesNothingAndKeepsTheGame) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1))));
    // The file name is built from GameName and the deal number, so this name would lead out of the
    // pending folder. The last check looks for the result, escape-1.lw0, in AppDir.
    gGamePlay->GameName = "../escape";
    EXPECT_FALSE(mPending::MoveToPending());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("The game could not be put on the pending list."));
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "nothing filed, so nothing cleared";
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gData->AppDir() + "/escape-1.lw0"));
}

TEST_F(PendingTest, AFileThatDoesNotReadIsOnlyInTheManager) {
    Filed(9);
    WriteFile(folder + "/junk.txt", "not a game");
    mPending::RefreshPendMenu();
    EXPECT_EQ(MenuItems(), QStringList{"Spider-9 (0% Completed)"});
    PendingLogic manager;
    manager.LoadList();
    ASSERT_EQ(manager.Rows().size(), 2);
    // A file whose header cannot be read is listed under its bare file name with an empty time,
    // and its row can be deleted like that of a game.
    EXPECT_EQ(manager.Rows()[0].Text, "junk.txt");
    EXPECT_TRUE(manager.Rows()[0].Time.isEmpty());
    manager.Delete(0);
    EXPECT_FALSE(QFile::exists(folder + "/junk.txt"));
    EXPECT_EQ(manager.Rows().size(), 1);
}

// ---- the manager ----

TEST_F(PendingTest, TheManagerListsPlaysAndDeletesWithMouseAndKeys) {
    // Three moves in one game and none in the other make the rows differ; the first row must show
    // 3 in its column 2.
    const QString first = Filed(11, 3);
    const QString second = Filed(12);
    mPending::RefreshPendMenu();
    const QString sound = SoundFor("OrgPend");
    // Drops the sounds of dealing and filing, so that the next Take returns what opening the
    // manager played.
    player.Take();
    frmPending dlg;
    dlg.show();
    // focusWidget reports a widget only while its window is active, and the focus is checked after
    // the delete.
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(dlg.windowTitle(), "Pending List Manager");
    EXPECT_EQ(player.Take(), sound);
    auto* list = dlg.findChild<QTreeWidget*>("lvPend");
    auto* del = dlg.findChild<QPushButton*>("cmdDelete");
    auto* play = dlg.findChild<QPushButton*>("cmdPlay");
    ASSERT_TRUE(list && del && play);
    EXPECT_EQ(list->headerItem()->text(0), "Game (% Completed)");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(2), "3");
    EXPECT_TRUE(list->topLevelItem(0)->isSelected()) << "the first row is chosen at load";

    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(MenuItems(), QStringList{"Spider-12 (0% Completed)"});

    QStringList played;
    // Replaces the real call, so the path is recorded and no game is dealt. Returning true reports
    // success, and the dialog is then expected to close.
    dlg.Logic().PlayPendFile = [&](const QString& p) {
        played << p;
        return true;
    };
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(played, QStringList{second});
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(PendingTest, TheLastDeleteEmptiesTheListAndHidesTheSeparator) {
    Filed(13);
    mPending::RefreshPendMenu();
    frmPending dlg;
    dlg.show();
    auto* del = dlg.findChild<QPushButton*>("cmdDelete");
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(dlg.findChild<QTreeWidget*>("lvPend")->topLevelItemCount(), 0);
    // With no row left there is nothing to delete or play, so both buttons are disabled and Return
    // closes the window.
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(dlg.findChild<QPushButton*>("cmdPlay")->isEnabled());
    EXPECT_FALSE(SeparatorShown());

    QTest::keyClick(dlg.findChild<QTreeWidget*>("lvPend"), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible()) << "Enter is Close";
    // The first dialog has been closed by Return, so Escape is tried on a second one, which opens
    // with an empty list.
    frmPending again;
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
}

} // namespace
