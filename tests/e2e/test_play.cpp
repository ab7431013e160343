#include "FinishAnswer.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"
#include "platform/mFileDialogs.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// The real main window, played with the mouse and the keyboard as a person would.
class PlayTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        window = std::make_unique<frmMain>();
        window->resize(1200, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Shortcuts reach only an active window; on a loaded machine activation can lag.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        m_Main::InitApplication();
    }
    void TearDown() override {
        mFile::SetFileDialog({});
        window.reset();
        CoreTest::TearDown();
    }
    // The viewport point over the middle of a box's top strip (where a covered card still shows).
    QPoint PointOn(BoxKind kind, int index, double twipsDown = 120) {
        QtBoard* board = window->Board();
        const QGraphicsItem* item = board->Item(kind, index);
        QPointF scene = item->scenePos() + QPointF(532, twipsDown);
        return board->mapFromScene(scene);
    }
    QWidget* Viewport() { return window->Board()->viewport(); }
    // Press, five moves with the button held, release: a drag as a hand makes it.
    void DragWithTheMouse(QPoint from, QPoint to) {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 5; ++i) {
            const QPoint at = from + (to - from) * i / 5;
            QMouseEvent move(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(Viewport(), &move);
        }
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    }
    std::unique_ptr<frmMain> window;
};
} // namespace

TEST_F(PlayTest, DealDragUndoSaveAndReopen) {
    // Find a deal whose tableau tops offer a drop (rank only: any suit on one rank higher).
    qint16 card = -1, pile = -1;
    for (qlonglong no = 1; no < 60 && card < 0; ++no) {
        ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(no)));
        for (qint16 s = 0; s < 10 && card < 0; ++s)
            for (qint16 d = 0; d < 10; ++d) {
                const qint16 c = gPlay->GetTopPicID(ccHome, s), onto = gPlay->GetTopPicID(ccHome, d);
                if (s != d && gPlay->Num(onto) == gPlay->Num(c) + 1) {
                    card = c;
                    pile = d;
                    break;
                }
            }
    }
    ASSERT_GE(card, 0);
    const QPoint from = PointOn(BoxKind::Card, card);
    const QPoint to = PointOn(BoxKind::Card, gPlay->GetTopPicID(ccHome, pile), 400);
    DragWithTheMouse(from, to);
    ASSERT_EQ(gPlay->Pile(card), pile) << "the card was dropped with the mouse";
    ASSERT_EQ(gEngine->GetTransTop(), 1);

    // A row from the stock with a click, then Ctrl+Z takes the row back.
    const QPoint stock = PointOn(BoxKind::Card, gPlay->GetTopPicID(ccStock, 0));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, stock);
    ASSERT_EQ(gEngine->GetTransTop(), 11);
    // The shortcuts act in the active window only.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // A command that comes while the engine is still busy is held and runs once it is free.
    EXPECT_TRUE(QTest::qWaitFor([] { return gEngine->GetTransID() == 1 && !gPlay->Busy(); }, 3000));

    // Save through the Save Game command, then open it again: the same table.
    const QString path = home->Path() + "/mine.lw0";
    mFile::FileDialog dlg;
    dlg.Save = [&](const QString&, const QString&, const QString&) { return path; };
    dlg.Open = [&](const QString&, const QString&, const QString&) { return path; };
    mFile::SetFileDialog(dlg);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(path));
    QVector<qint16> places;
    for (qint16 id = 0; id < 104; ++id)
        places << gPlay->Cell(id) << gPlay->Pile(id) << gPlay->Pos(id);
    QTest::keyClick(window.get(), Qt::Key_F2); // a new game in between
    ASSERT_TRUE(QTest::qWaitFor([] { return gEngine->GetTransTop() == 0 && !gPlay->Busy(); }, 3000));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return gEngine->GetTransID() == 1 && !gPlay->Busy(); }, 3000));
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
    EXPECT_EQ(gEngine->GetTransID(), 1);
    QVector<qint16> again;
    for (qint16 id = 0; id < 104; ++id)
        again << gPlay->Cell(id) << gPlay->Pile(id) << gPlay->Pos(id);
    EXPECT_EQ(again, places);
    EXPECT_TRUE(window->windowTitle().startsWith("Loomwell 6.0 [Scarab - "))
        << qPrintable(window->windowTitle());
}

TEST_F(PlayTest, AGameWonWithTheMouseShowsTheCongratsDialogWhoseToolbarWorksWithMouseAndKeys) {
    // One move from a win: the last run lacks its ace, which lies on pile 1.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
    window->hide();
    gGamePlay->Game_Running = false; // no win check while the table is laid out
    const qint16 ace = TableBuilder::OneMoveFromAWin();
    gGamePlay->Game_Running = true;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    QString statistics;
    bool closedByKey = false;
    AnswerFinish([&](frmFinish& finish) {
        EXPECT_EQ(finish.windowTitle(), "Congrats");
        const QString shots = qEnvironmentVariable("LOOMWELL_SHOTS");
        if (!shots.isEmpty()) finish.grab().save(shots + "/frmFinish.png");
        // The mouse: "Statistics" opens over the dialog, which stays.
        QTimer::singleShot(100, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                statistics = w->objectName();
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(finish.Toolbar1->findChild<QToolButton*>("GameStat"), Qt::LeftButton);
        EXPECT_TRUE(finish.isVisible());
        // The keys: Tab to "Close", Space presses it.
        for (int i = 0; i < 20 && finish.focusWidget() && finish.focusWidget()->objectName() != "Close"; ++i)
            QTest::keyClick(finish.focusWidget(), Qt::Key_Tab);
        QWidget* focus = finish.focusWidget();
        if (!focus || focus->objectName() != "Close") {
            ADD_FAILURE() << "Tab does not reach Close: "
                          << (focus ? qPrintable(focus->objectName()) : "none");
            finish.close();
            return;
        }
        QTest::keyClick(focus, Qt::Key_Space);
        closedByKey = !finish.isVisible();
    });
    const QPoint from = PointOn(BoxKind::Card, ace);
    const QPoint to = PointOn(BoxKind::Card, gPlay->GetTopPicID(ccHome, 0), 400);
    DragWithTheMouse(from, to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedByKey && !gPlay->Busy(); }, 10000));
    EXPECT_EQ(statistics, "frmGameStat");
    EXPECT_EQ(gGamePlay->Game_Status, gsNone) << "Close clears the table and starts nothing";
    EXPECT_EQ(gScore->SesTop(), 1);
}

TEST_F(PlayTest, AFirstStartWithNothingToResumeOpensTheSelectWindowAndPlaysItsChoice) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || dlg->windowTitle() != QLatin1String("Select a Game")) return;
        seen = true;
        EXPECT_EQ(dlg->parentWidget(), window.get());
        // The player picks the first game of "All Games" with the keyboard and presses Play.
        auto* tree = dlg->findChild<QTreeWidget*>("tvRight");
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        auto* play = dlg->findChild<QPushButton*>("lbPlay");
        play->setFocus();
        QTest::keyClick(play, Qt::Key_Space);
    });
    window->OpenStartupGame(QString());
    EXPECT_TRUE(seen);
    EXPECT_EQ(gGamePlay->GameName, gData->GetGName(1));
    EXPECT_TRUE(gGamePlay->Game_Running);

    // F3 opens it again over the game in play, with the entry just played chosen.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || dlg->windowTitle() != QLatin1String("Select a Game")) return;
        seen = true;
        EXPECT_TRUE(dlg->findChild<QPushButton*>("lbPlay")->isVisible());
        QTest::mouseClick(dlg->findChild<QPushButton*>("lbCancel"), Qt::LeftButton);
    });
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(gGamePlay->Game_Running) << "Cancel leaves the game in play";
}
