#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/mAutoSave.h"
#include "library/mPending.h"
#include "library/mSelect.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
class LibraryCommandsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        window = std::make_unique<frmMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        CoreTest::TearDown();
    }
    bool Enabled(const char* key) {
        // Refreshes the menus first, so callers need not. A key without an item is reported as a
        // failure, which keeps an EXPECT_FALSE from passing just because the item is missing.
        mMenu::UpdateMenus();
        for (QAction* a : window->findChildren<QAction*>())
            if (a->data().toString() == QLatin1String(key)) return a->isEnabled();
        ADD_FAILURE() << key << " has no item";
        return false;
    }
    std::unique_ptr<frmMain> window;
};
} // namespace

TEST_F(LibraryCommandsTest, TheLibraryCommandsAreOnAndMoveToPendingNeedsAGameInPlay) {
    m_Main::InitApplication();
    for (const char* key : {"AutoSave", "Hot", "OrgPend", "OrgFav"})
        EXPECT_TRUE(Enabled(key)) << key;
    EXPECT_FALSE(Enabled("AddPend"));
    EXPECT_FALSE(Enabled("AddFav"));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(31))));
    EXPECT_TRUE(Enabled("AddPend"));
    EXPECT_TRUE(Enabled("AddFav"));
    // Saves the game into the pending folder and takes it off the table, which is why the command
    // is off again afterwards.
    m_Main::DoCommand("AddPend");
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    EXPECT_TRUE(QFile::exists(gData->PendingFolder() + "/Spider-31.lw0"));
    EXPECT_FALSE(Enabled("AddPend"));
}

TEST_F(LibraryCommandsTest, StartUpFillsThePendingMenuAndItsItemPlaysAndComesBack) {
    // Written before start-up, as a pending game of an earlier run lies there.
    const QString path = WriteFile(gData->PendingFolder() + "/Spider Single Suit-32.lw0",
                                   "Spider Single Suit\r\n 32 \r\n 95 \r\n 0 \r\n-32 \r\n 0 \r\n"
                                   " 0 \r\n 0 \r\n 0 \r\n 4 \r\n 13 \r\n 10 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n"
                                   " 0 \r\n 0 \r\n");
    m_Main::InitApplication();
    qMenu* menu = window->Menu1();
    ASSERT_NE(menu->ItemID(path), 0) << "listed at start-up";
    EXPECT_TRUE(menu->Action(MenuKeys::Pending)->isVisible());

    window->Menu1_ItemClick(menu->ItemCode(path), path, menu->ItemData(path));
    EXPECT_TRUE(gGamePlay->IsPending());
    EXPECT_TRUE(menu->ItemCaption(path).endsWith(" - (Now Playing)"));
    EXPECT_FALSE(menu->Action(path)->isEnabled());

    m_Main::DoCommand("Close");
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_NE(menu->ItemID(path), 0);
    EXPECT_TRUE(menu->Action(path)->isEnabled()) << "listed again once written back";
    EXPECT_TRUE(QDir(gData->AutoSaveFolder()).isEmpty()) << "a pending game is not auto-saved";
}

TEST_F(LibraryCommandsTest, StartUpFillsTheFavoritesMenuAndItsItemDeals) {
    const QString fav = WriteFile(gData->FavFolder() + "/Best", "\"Spider\",909,\"Ann\",#2020-01-02#\r\n");
    m_Main::InitApplication();
    qMenu* menu = window->Menu1();
    ASSERT_NE(menu->ItemID(fav), 0);
    EXPECT_TRUE(menu->Action(MenuKeys::Favorites)->isVisible());
    window->Menu1_ItemClick(menu->ItemCode(fav), fav, menu->ItemData(fav));
    EXPECT_EQ(gGamePlay->GameNo, QVariant(qlonglong(909)));
}

TEST_F(LibraryCommandsTest, ClosingAGameKeepsItInTheAutoSaveFolder) {
    m_Main::InitApplication();
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(33))));
    m_Main::DoCommand("Close");
    // The whole list is compared, so a second file in the folder would fail the test too.
    EXPECT_EQ(mAutoSave::GetAutoSaveGames(false), QStringList{gData->AutoSaveFolder() + "/Spider-33.lw0"});
}

namespace {
// Runs `act` on the "Select a Game" window once it is open, from inside its modal loop.
void WhenSelectOpens(std::function<void(QWidget&)> act, bool* seen) {
    // Polls because the window may open some time after the command. The captures are copies, as
    // this function returns before the first tick; `seen` has to outlive the timer.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen] {
        QWidget* open = QApplication::activeModalWidget();
        // Another modal window, or none, leaves the timer running for the next try.
        if (!open || open->objectName() != QLatin1String("frmSelect")) return;
        // deleteLater, not delete, because the timer is still emitting the signal that runs this
        // code. Stopping it before `act` keeps the action from running twice.
        poll->deleteLater();
        poll->stop();
        *seen = true;
        act(*open);
    });
    poll->start();
}
void PressPlay(QWidget& dlg) {
    QTest::mouseClick(dlg.findChild<QPushButton*>("lbPlay"), Qt::LeftButton);
}
} // namespace

TEST_F(LibraryCommandsTest, SelectGameAndNewWithNoGameOpenTheWindowAndItsPlayDeals) {
    m_Main::InitApplication();
    ASSERT_TRUE(Enabled("Select"));
    ASSERT_TRUE(mSelect::SetSubKey("All", "Scarab"));
    bool seen = false;
    WhenSelectOpens(PressPlay, &seen);
    m_Main::DoCommand("Select");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
    EXPECT_EQ(gGamePlay->GameName, "Scarab");
    EXPECT_TRUE(gGamePlay->Game_Running);

    // New with no game remembered asks the same window, once the command that asked is done.
    seen = false;
    WhenSelectOpens(
        [](QWidget& dlg) { QTest::mouseClick(dlg.findChild<QPushButton*>("lbCancel"), Qt::LeftButton); },
        &seen);
    Hooks().ChooseGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
}
