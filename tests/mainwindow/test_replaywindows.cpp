#include "MainWindowTest.h"
#include "ReplayToolsTest.h"
#include "SoundRecorder.h"

#include "core/cSound.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmHistory.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmQuickMove.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"
#include "platform/cSoundPlayer.h"
#include "platform/mFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
const QString kShots = QStringLiteral("/work/shots/i20");

// The real main window with the small game dealt on its board.
class ReplayWindowsTest : public MainWindowTest {
protected:
    // The base class sets up the main window, and the deal needs it. PlaySmallGame fills in the
    // landmarks used below: the last move and the ends of the group that moves as one.
    void SetUp() override {
        MainWindowTest::SetUp();
        PlaySmallGame(game);
    }
    // The file dialog and the player set by a test refer to that test's locals, so both are taken
    // out before the base class closes the window.
    void TearDown() override {
        mFile::SetFileDialog({});
        mSound::SetPlayer(nullptr);
        MainWindowTest::TearDown();
    }

    // Runs the command and, inside its modal window, `drive` with that window; false when no
    // window of the kind opened. A window left open is closed so the test cannot hang.
    template <class Dialog> bool Drive(const QString& command, const std::function<void(Dialog*)>& drive) {
        bool opened = false;
        // A zero timer fires once events are processed again, which here means inside the modal
        // loop that DoCommand starts. Queued after that call, it would run when the dialog is
        // already closed.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // No modal window, or one of another class, leaves opened false.
            if (!dlg) return;
            opened = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            drive(dlg);
        });
        // A local timer, so it stops when Drive returns. It keeps repeating, which also covers a
        // second window that stays open behind the first.
        QTimer guard;
        guard.setInterval(45000); // a loaded machine paces the replays slowly
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the window did not close";
                // Closing the window ends its event loop, so DoCommand returns and the test fails
                // instead of hanging.
                w->close();
            }
        });
        guard.start();
        m_Main::DoCommand(command);
        return opened;
    }

    // The main window with the dialog over it, as the player sees them.
    static void Shoot(QWidget* dlg, const QString& name) {
        QDir().mkpath(kShots);
        QImage shot(dlg->screen()->geometry().size(), QImage::Format_RGB32);
        shot.fill(Qt::black);
        QPainter p(&shot);
        for (QWidget* w : {static_cast<QWidget*>(gMainWindow), dlg})
            p.drawPixmap(w->frameGeometry().topLeft(), w->grab());
        // The painter has to let go of the image before it is saved.
        p.end();
        shot.save(kShots + '/' + name);
    }

    // Scrolls first, because a row out of sight has its rectangle outside the visible area and a
    // click there would miss. The point is relative to the viewport, so clicks must be sent to the
    // viewport and not to the list.
    static QPoint RowCentre(QTreeWidget* list, int row) {
        list->scrollToItem(list->topLevelItem(row));
        return list->visualItemRect(list->topLevelItem(row)).center();
    }

    SmallGame game;
};
} // namespace

TEST_F(ReplayWindowsTest, BothCommandsFollowTheGameAndTheReplay) {
    for (const char* key : {"MovesMan", "History"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(mMenu::CommandEnabled(key));
        // A running timer is what counts as a replay, so starting it by hand is enough.
        window->tmrBackward->start();
        EXPECT_FALSE(mMenu::CommandEnabled(key)) << "not during a replay";
        window->tmrBackward->stop();
    }
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(7))));
    for (const char* key : {"MovesMan", "History"}) {
        EXPECT_FALSE(mMenu::CommandEnabled(key)) << key << ": no move yet";
        // The command itself refuses too, not just its menu state. Should a dialog open after all,
        // rejecting it lets the test go on.
        EXPECT_FALSE(Drive<QDialog>(key, [](QDialog* d) { d->reject(); })) << key;
    }
    gGamePlay->ClearArea();
    for (const char* key : {"MovesMan", "History"})
        EXPECT_FALSE(mMenu::CommandEnabled(key)) << key << ": no game";
}

TEST_F(ReplayWindowsTest, TheMovesManagerWithMouseAndKeys) {
    const bool opened = Drive<frmQuickMove>("MovesMan", [this](frmQuickMove* dlg) {
        EXPECT_EQ(dlg->windowTitle(),
                  QString("Move: %1 - %2").arg(game.top).arg(frmQuickMoveLogic::MoveText(game.top)));
        EXPECT_FALSE(dlg->lvQuick->isVisible()) << "it opens collapsed";
        // 1400 / 15 is 93 in whole numbers; the layout's own minimum wins where it is larger.
        EXPECT_EQ(dlg->height(), std::max(1400 / 15, dlg->sizeHint().height()));
        EXPECT_EQ(dlg->cmdMore->text(), "More >>");
        EXPECT_FALSE(dlg->cmdReplayStop->isEnabled());
        EXPECT_EQ(dlg->Slider1->maximum(), game.top);
        EXPECT_EQ(dlg->Slider1->value(), game.top);

        // The slider's own keys.
        dlg->Slider1->setFocus();
        // The slider moves by one, from the last move to the end of the group.
        QTest::keyClick(dlg->Slider1, Qt::Key_Left);
        EXPECT_EQ(gEngine->GetTransID(), game.top - 1);
        QTest::keyClick(dlg->Slider1, Qt::Key_Left);
        // The key asks for groupLast - 1, which lies inside the group, so the game goes back to
        // the position before it. The slider must then be set to that position and not stay where
        // the key put it.
        EXPECT_EQ(gEngine->GetTransID(), game.groupFirst - 1) << "back over the row in one step";
        EXPECT_EQ(dlg->Slider1->value(), game.groupFirst - 1);
        QTest::keyClick(dlg->Slider1, Qt::Key_Home);
        EXPECT_EQ(gEngine->GetTransID(), 0);
        EXPECT_TRUE(dlg->windowTitle().startsWith("Move: 0 - Game Name : Spider - Game No.: 42"));
        // The buttons follow at the next 300 ms tick; a loaded machine may take longer.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->cmdBack->isEnabled(), 3000); // nothing before the deal
        EXPECT_FALSE(dlg->cmdReplayBack->isEnabled());
        QTest::keyClick(dlg->Slider1, Qt::Key_End);
        EXPECT_EQ(gEngine->GetTransID(), game.top);
        // A click on a disabled button does nothing, so the test waits for Back to be enabled
        // before pressing it.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->cmdForward->isEnabled() && dlg->cmdBack->isEnabled(), 3000);
        QTest::mouseClick(dlg->cmdBack, Qt::LeftButton);
        EXPECT_EQ(gEngine->GetTransID(), game.top - 1);

        // More shows the list; a click and Enter take a row.
        QTest::mouseClick(dlg->cmdMore, Qt::LeftButton);
        EXPECT_EQ(dlg->cmdMore->text(), "<< Less");
        EXPECT_TRUE(dlg->lvQuick->isVisible());
        // 5000 / 15 is 333 in whole numbers, and the layout may ask for more.
        EXPECT_GE(dlg->height(), 5000 / 15);
        EXPECT_TRUE(dlg->Label1->isVisible());
        QTest::mouseClick(dlg->lvQuick->viewport(), Qt::LeftButton, {}, RowCentre(dlg->lvQuick, 0));
        EXPECT_EQ(gEngine->GetTransID(), 0);
        EXPECT_EQ(dlg->Slider1->value(), 0);
        dlg->lvQuick->setFocus();
        // Making a row current does not move the game; Return does. The row lies inside the group
        // and the game is at 0, so the jump goes forward to the group's end.
        dlg->lvQuick->setCurrentItem(dlg->lvQuick->topLevelItem(game.groupFirst + 3));
        QTest::keyClick(dlg->lvQuick, Qt::Key_Return);
        EXPECT_EQ(gEngine->GetTransID(), game.groupLast) << "forward into the row: its end";
        EXPECT_TRUE(dlg->isVisible()) << "Enter takes the row and leaves the window open";
        QTreeWidgetItem* reached = dlg->lvQuick->topLevelItem(game.groupLast);
        // The list's current row follows to where the game landed, not where the key was pressed.
        EXPECT_EQ(dlg->lvQuick->currentItem(), reached);
        EXPECT_TRUE(reached->font(0).bold());
        EXPECT_EQ(reached->foreground(2).color(), QColor(128, 0, 0));
        EXPECT_EQ(dlg->lvQuick->topLevelItem(game.groupFirst)->foreground(1).color(), QColor(150, 150, 150));
        Shoot(dlg, "moves-manager-expanded.png");

        // A replay from here: controls off, rows ignored, all back when it runs out.
        QTest::mouseClick(dlg->lvQuick->viewport(), Qt::LeftButton, {}, RowCentre(dlg->lvQuick, 0));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->cmdReplayForward->isEnabled(), 3000);
        QTest::mouseClick(dlg->cmdReplayForward, Qt::LeftButton);
        // The main window's timer plays the moves; the dialog's button just starts it.
        EXPECT_TRUE(gMainWindow->tmrForward->isActive());
        // The controls go off at the dialog's next tick, not with the click.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->Slider1->isEnabled(), 3000);
        EXPECT_FALSE(dlg->cmdForward->isEnabled());
        EXPECT_FALSE(dlg->cmdReplayBack->isEnabled());
        EXPECT_TRUE(dlg->cmdReplayStop->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(gEngine->GetTransID() > 0, 3000);
        const qint16 during = gEngine->GetTransID();
        QTest::mouseClick(dlg->lvQuick->viewport(), Qt::LeftButton, {}, RowCentre(dlg->lvQuick, 0));
        // The replay may have moved on since the position was read, so it can be higher but not
        // lower. A click that was obeyed would have gone back to 0.
        EXPECT_GE(gEngine->GetTransID(), during) << "a row click during the replay is ignored";
        // Two waits in this order: first the replay runs out, then the dialog notices it at a
        // later tick.
        QTRY_VERIFY_WITH_TIMEOUT(!gMainWindow->tmrForward->isActive(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->Slider1->isEnabled(), 3000);
        EXPECT_EQ(gEngine->GetTransID(), game.top);
        EXPECT_EQ(dlg->Slider1->value(), game.top);
        EXPECT_FALSE(dlg->cmdReplayStop->isEnabled());

        // Back, then Stop.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->cmdReplayBack->isEnabled(), 3000);
        QTest::mouseClick(dlg->cmdReplayBack, Qt::LeftButton);
        // Waits for at least one move to be undone, so Stop interrupts a replay that is really
        // under way.
        QTRY_VERIFY_WITH_TIMEOUT(gEngine->GetTransID() < game.top, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->cmdReplayStop->isEnabled(), 3000);
        QTest::mouseClick(dlg->cmdReplayStop, Qt::LeftButton);
        EXPECT_FALSE(gMainWindow->tmrBackward->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(dlg->Slider1->isEnabled(), 3000);
        // Where the replay stops depends on timing, so the slider is compared with the engine and
        // not with a fixed number.
        EXPECT_EQ(dlg->Slider1->value(), gEngine->GetTransID());

        QTest::mouseClick(dlg->cmdMore, Qt::LeftButton);
        EXPECT_FALSE(dlg->lvQuick->isVisible());
        // Closes the dialog, which ends its event loop and lets Drive return.
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "closing keeps the game where it was";
}

TEST_F(ReplayWindowsTest, TheMovesManagerClosesWhenTheGameGoes) {
    const bool opened = Drive<frmQuickMove>("MovesMan", [](frmQuickMove* dlg) {
        Shoot(dlg, "moves-manager.png");
        // The game ends while the dialog is open. No button is pressed afterwards, so the dialog
        // has to notice and close by itself.
        gGamePlay->ClearArea();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 1000);
    });
    EXPECT_TRUE(opened);
}

TEST_F(ReplayWindowsTest, TheGameHistoryWindow) {
    RecordingPlayer player;
    mSound::SetPlayer(&player);
    const QString wav = WriteFile(home->Path() + "/history.wav", TinyWav());
    ASSERT_TRUE(gSound->SetSound("History", wav));
    gEngine->MoveTo(game.groupFirst - 1);
    const qint16 current = gEngine->GetTransID();
    QString exported = home->Path() + "/history.txt";
    mFile::SetFileDialog({{}, [&](const QString&, const QString&, const QString&) { return exported; }});

    bool opened = Drive<frmHistory>("History", [&](frmHistory* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Game History");
        EXPECT_EQ(player.played, QStringList{wav});
        const QRect screen = dlg->screen()->availableGeometry();
        EXPECT_LE((dlg->frameGeometry().center() - screen.center()).manhattanLength(), 12)
            << "centred on the screen";
        ASSERT_EQ(dlg->lvHistory->topLevelItemCount(), game.top);
        for (int n = 1; n <= game.top; ++n) {
            QTreeWidgetItem* item = dlg->lvHistory->topLevelItem(n - 1);
            EXPECT_EQ(item->text(0), QString::number(n));
            EXPECT_FALSE(item->icon(0).isNull());
            const QColor expected = n == current ? QColor(128, 0, 0) : QColor(128, 128, 0);
            for (int c = 0; c < 4; ++c) {
                if (n < current)
                    EXPECT_EQ(item->data(c, Qt::ForegroundRole), QVariant()) << n;
                else
                    EXPECT_EQ(item->foreground(c).color(), expected) << n;
                EXPECT_EQ(item->font(c).bold(), n == current) << n;
            }
        }
        QStringList labels;
        for (QLabel* l : dlg->findChildren<QLabel*>())
            labels.append(l->text());
        EXPECT_TRUE(labels.contains("Undo"));
        EXPECT_TRUE(labels.contains("Last Move"));
        EXPECT_TRUE(dlg->cmdClose->isDefault());
        Shoot(dlg, "game-history.png");
        QTest::mouseClick(dlg->cmdExport, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(exported));
        EXPECT_TRUE(messages->texts.contains("Successfully Exported"));
        EXPECT_TRUE(dlg->isVisible());
        QTest::keyClick(dlg, Qt::Key_Return);
        EXPECT_FALSE(dlg->isVisible()) << "Enter is Close";
    });
    EXPECT_TRUE(opened);
    opened = Drive<frmHistory>("History", [](frmHistory* dlg) {
        QTest::keyClick(dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg->isVisible()) << "so is Esc";
    });
    EXPECT_TRUE(opened);
}
