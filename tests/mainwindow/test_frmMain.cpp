#include "FinishAnswer.h"
#include "MainWindowTest.h"
#include "TableBuilder.h"

#include "core/DateText.h"
#include "core/GameHeader.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/cTable.h"
#include "core/mCustomize.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "customise/frmSounds.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

TEST_F(MainWindowTest, CommandStateFollowsTheGame) {
    mMenu::UpdateMenus();
    for (const char* key :
         {"Restart", "Save", "Pause", "Close", "Undo", "Redo", "Forward", "Back", "ReplayAll"})
        EXPECT_FALSE(Enabled(key)) << key << " with no game";
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    // The enabled flags are recomputed by hand, so the checks need not wait for a refresh by the
    // window itself.
    mMenu::UpdateMenus();
    EXPECT_TRUE(Enabled("Restart"));
    EXPECT_TRUE(Enabled("Close"));
    EXPECT_FALSE(Enabled("Undo")) << "no move yet";
    // One command works both ways: the first call pauses, the second resumes. No UpdateMenus call
    // stands between it and the check mark, so the command itself has to bring the mark up to
    // date.
    m_Main::DoCommand("Pause");
    EXPECT_TRUE(gGamePlay->PauseStatus());
    EXPECT_TRUE(mMenu::Action("Pause")->isChecked());
    m_Main::DoCommand("Pause");
    EXPECT_FALSE(gGamePlay->PauseStatus());
}

TEST_F(MainWindowTest, APressOnTheStockDealsARowAndUndoTakesItBack) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    // Taken before the press, because the deal removes this card from the stock and the release
    // must still name the card that was pressed.
    const qint16 stockTop = gPlay->GetTopPicID(ccStock, 0);
    window->PicCD_MouseDown(stockTop, QPointF(100, 100));
    window->PicCD_MouseUp(stockTop);
    // A row lays one card on each of ten piles and every card makes its own record, hence 10. A
    // single Undo then takes the whole row back, from 10 to 0.
    EXPECT_EQ(gEngine->GetTransTop(), 10);
    EXPECT_TRUE(window->tmrGame->isActive()) << "a press starts the clock";
    mMenu::UpdateMenus();
    EXPECT_TRUE(Enabled("Undo"));
    m_Main::DoCommand("Undo");
    EXPECT_EQ(gEngine->GetTransID(), 0);
    // GetTop is a position counted from 0, so 59 means that sixty cards lie in the stock again.
    EXPECT_EQ(gPlay->GetTop(ccStock, 0), 59);
    m_Main::DoCommand("Undo");
    EXPECT_EQ(gEngine->GetTransID(), 0) << "a disabled command does nothing";
}

TEST_F(MainWindowTest, DraggingACardWithTheBoardEvents) {
    // Find a deal with a legal drop between two tableau tops.
    for (qlonglong no = 1; no < 50; ++no) {
        ASSERT_TRUE(gGamePlay->PlayNumber("Scarab", QVariant(no)));
        for (qint16 s = 0; s < 10; ++s)
            for (qint16 d = 0; d < 10; ++d) {
                const qint16 card = gPlay->GetTopPicID(ccHome, s), onto = gPlay->GetTopPicID(ccHome, d);
                // The card below must be exactly one higher: a card with Num 5 needs a 6 as
                // `onto`.
                if (s == d || gPlay->Num(onto) != gPlay->Num(card) + 1) continue;
                window->PicCD_MouseDown(card, QPointF(500, 200));
                // DragOK marks a drag in progress: the press sets it and the release clears it.
                ASSERT_TRUE(DragOK);
                const QPointF from = window->Board()->Position(BoxKind::Card, card);
                const QPointF target = gPlay->Place(ccHome, d, qint16(gPlay->Pos(onto) + 1));
                // What counts is how far the pointer travels, not where it was pressed. For a card
                // at (0, 100) and a slot at (300, 160) the shift is (300, 60), so the pointer goes
                // from (500, 200) to (800, 260).
                window->PicCD_MouseMove(card, QPointF(500, 200) + (target - from));
                window->PicCD_MouseUp(card);
                EXPECT_FALSE(DragOK);
                EXPECT_EQ(gPlay->Pile(card), d);
                EXPECT_EQ(gEngine->GetTransTop(), 1);
                // One drop is enough, so the test ends here; running out of deals counts as a
                // failure.
                return;
            }
    }
    FAIL() << "no legal drop found";
}

TEST_F(MainWindowTest, CommandsDuringAMoveAreHeldUntilItEnds) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    bool tried = false;
    QTimer::singleShot(0, [&] {
        tried = true;
        m_Main::DoCommand("Restart");
        m_Main::DoCommand("Close");
    });
    ASSERT_TRUE(gPlay->DealRow()); // pending events run after every card
    EXPECT_TRUE(tried);
    EXPECT_EQ(gEngine->GetTransTop(), 10) << "the row finished first";
    ASSERT_TRUE(QTest::qWaitFor([] { return gEngine->GetTransTop() == 0 && !gPlay->Busy(); }, 5000));
    QTest::qWait(100); // time for a second held command, which must not come
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "only the first held command ran";
    EXPECT_EQ(gEngine->GetTransTop(), 0) << "Restart dealt afresh once the row was done";
}

// Follows the record position through a replay of two rows: ReplayAll rewinds from 20 to 0, one
// step brings it to 10, Stop halts the timer there, Forward goes on to 20, and one more tick finds
// nothing left and stops the timer.
TEST_F(MainWindowTest, ReplayStepsAndStop) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    ASSERT_TRUE(gPlay->DealRow());
    ASSERT_TRUE(gPlay->DealRow());
    m_Main::DoCommand("ReplayAll");
    EXPECT_EQ(gEngine->GetTransID(), 0);
    EXPECT_TRUE(window->tmrForward->isActive());
    mMenu::UpdateMenus();
    EXPECT_FALSE(Enabled("Undo")) << "no undo during a replay";
    // Called by hand so the step does not wait for the timer's interval. One step replays a whole
    // row, ten records.
    window->tmrForward_Timer();
    EXPECT_EQ(gEngine->GetTransID(), 10);
    EXPECT_TRUE(Enabled("Stop")) << "Stop is on with the first step";
    m_Main::DoCommand("Stop");
    EXPECT_FALSE(window->tmrForward->isActive());
    EXPECT_FALSE(Enabled("Stop"));
    m_Main::DoCommand("Forward");
    window->tmrForward_Timer();
    window->tmrForward_Timer();
    EXPECT_FALSE(window->tmrForward->isActive()) << "nothing left: the replay stops itself";
    EXPECT_EQ(gEngine->GetTransID(), 20);
}

TEST_F(MainWindowTest, StartUpOpensTheFileNamedOnTheCommandLine) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Coral", QVariant(qlonglong(77))));
    ASSERT_TRUE(gPlay->DealRow());
    QString path = home->Path() + "/Coral-77.lw0";
    ASSERT_TRUE(gEngine->SavetoFile(path));
    gGamePlay->ClearArea();
    // The blanks on both sides have to be trimmed, or the path would not match the saved file.
    window->OpenStartupGame("  " + path + "  ");
    EXPECT_EQ(gGamePlay->GameName, "Coral");
    EXPECT_EQ(gEngine->GetTransID(), 10);
    // The unfinished game of the last session and a file: the player chooses.
    gGamePlay->Unload();
    // Unloading a game in play leaves it behind as the unfinished one, so the next start has two
    // candidates.
    ASSERT_EQ(mGen::GetUnFin(), 1);
    gGamePlay->ClearArea();
    messages->answer = UserMessages::Answer::No;
    window->OpenStartupGame(path);
    EXPECT_EQ(mGen::GetUnFin(), 1) << "No plays the previous game and keeps the flag";
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying);
}

TEST_F(MainWindowTest, ClosingDuringADealWaitsForItAndKeepsTheGame) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    bool closedDuring = false;
    QTimer::singleShot(0, [&] {
        window->close();
        closedDuring = !window->isVisible();
    });
    ASSERT_TRUE(gPlay->DealRow());
    EXPECT_FALSE(closedDuring) << "the close waits for the row";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    EXPECT_EQ(mGen::GetUnFin(), 1) << "the game in play was kept, row and all";
    auto header = GameHeaders::Read(gData->UnFinFile());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Moves, 10);
}

TEST_F(MainWindowTest, APressResumesAPausedGameAndEveryReleaseSounds) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    m_Main::DoCommand("Pause");
    ASSERT_TRUE(gGamePlay->PauseStatus());
    const qint16 card = gPlay->GetTopPicID(ccHome, 0);
    // The same press both ends the pause and picks up the card, so the player need not press
    // twice.
    window->PicCD_MouseDown(card, QPointF(100, 100));
    EXPECT_FALSE(gGamePlay->PauseStatus());
    EXPECT_TRUE(window->tmrGame->isActive());
    ASSERT_TRUE(DragOK);
    window->PicCD_MouseUp(card); // dropped where it was: snaps back
    EXPECT_FALSE(DragOK);
    EXPECT_EQ(gPlay->Pile(card), 0);
    // A card put back on its own pile leaves no record, so there is nothing to undo.
    EXPECT_EQ(gEngine->GetTransTop(), 0);
}

TEST_F(MainWindowTest, PressesDuringTheReplayOfAFinishedGameDoNothing) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(6))));
    ASSERT_TRUE(gPlay->DealRow());
    QString path = home->Path() + "/Spider-6.lw1";
    ASSERT_TRUE(gEngine->SavetoFile(path));
    ASSERT_TRUE(gGamePlay->PlayFile(path, false));
    ASSERT_EQ(gGamePlay->Game_Status, gsReplay);
    EXPECT_TRUE(window->tmrForward->isActive());
    const qint16 card = gPlay->GetTopPicID(ccStock, 0);
    // In a game in play this press would deal a row. Here the position has to stay at 0, and the
    // next timer step must still bring the first recorded row, from 0 to 10.
    window->PicCD_MouseDown(card, QPointF(100, 100));
    EXPECT_EQ(gEngine->GetTransID(), 0) << "no row dealt by a press";
    window->tmrForward_Timer();
    EXPECT_EQ(gEngine->GetTransID(), 10);
}

TEST_F(MainWindowTest, TheMenuItemOpensTheDialogModallyOverTheWindowWithOrWithoutAGame) {
    QAction* item = mMenu::Action("Sounds");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->data().toString(), "Sounds");
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "a game in play" : "no game");
        if (playing) {
            ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
        }
        mMenu::UpdateMenus();
        ASSERT_TRUE(item->isEnabled());
        bool seen = false;
        // trigger() does not return while the dialog is open, so this is queued first and runs
        // inside the dialog's own loop. The Escape at its end closes the dialog and lets trigger()
        // return.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmSounds*>(QApplication::activeModalWidget());
            // A failing ASSERT in a lambda leaves just the lambda, which is why `seen` is checked
            // again outside.
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->parentWidget(), window.get());
            seen = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        item->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Compares the scene position of each pile card with what gGames works out for it. A resize
// changes the scale at which the board is shown, not the scene units, so the same figures hold for
// the three sizes.
TEST_F(MainWindowTest, CardSpacingAfterAResizeIsTheLayouts) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    // A row on the dealt piles: each pile then has face-down cards under two open ones.
    ASSERT_TRUE(gPlay->DealRow());
    for (QSize size : {QSize(900, 650), QSize(1700, 1000), QSize(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        window->resize(size);
        QApplication::processEvents();
        const QtBoard* board = window->Board();
        for (qint16 p = 0; p < 10; ++p) {
            int closed = 0;
            for (qint16 pos = 0; pos <= gPlay->GetTop(ccHome, p); ++pos) {
                const qint16 id = gPlay->GetPicID(ccHome, p, pos);
                const QPointF want(gGames->GetCordX(ccHome, p, pos),
                                   gGames->GetCordY(ccHome, p, pos, closed));
                EXPECT_EQ(board->Item(BoxKind::Card, id)->scenePos(), want) << p << " " << pos;
                // Raised after the comparison, so `closed` counts the face-down cards beneath the
                // one being looked at: 0 for the first card, 1 for the second if the first is
                // closed.
                if (!gPlay->FaceMode(id)) ++closed;
            }
        }
        // Pile 0 of Spider: six face-down cards 60 twips apart, under the foundation row.
        const qint16 first = gPlay->GetPicID(ccHome, 0, 0), second = gPlay->GetPicID(ccHome, 0, 1);
        EXPECT_EQ(board->Item(BoxKind::Card, second)->scenePos().y() -
                      board->Item(BoxKind::Card, first)->scenePos().y(),
                  60);
        EXPECT_EQ(board->Item(BoxKind::Card, first)->scenePos().y(), 2200);
    }
}

TEST_F(MainWindowTest, OpeningARecentSubMenuStopsAReplay) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    ASSERT_TRUE(gPlay->DealRow());
    for (const char* key : {"RecentSaved", "RecentOpened", "RecentPlayed"}) {
        // Started afresh in each round, because the sub-menu of the round before stopped it.
        m_Main::DoCommand("ReplayAll");
        ASSERT_TRUE(window->tmrForward->isActive());
        QMenu* sub = mMenu::Action(key)->menu();
        ASSERT_NE(sub, nullptr) << key;
        Q_EMIT sub->aboutToShow();
        EXPECT_FALSE(window->tmrForward->isActive()) << key;
    }
}

TEST_F(MainWindowTest, AGamePlayedOrOpenedShowsAtOnceInItsRecentSubMenu) {
    // The captions of a sub-menu, one per line.
    const auto shown = [](const char* key) {
        QStringList texts;
        for (QAction* a : mMenu::Action(key)->menu()->actions())
            texts << a->text();
        return texts.join('\n').toStdString();
    };
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    EXPECT_EQ(shown(MenuKeys::RecentPlayed), "Spider - 5");
    const QString path = home->Path() + "/five.lw0";
    ASSERT_TRUE(gEngine->SavetoFile(path));
    EXPECT_EQ(shown(MenuKeys::RecentOpened), "None");
    ASSERT_TRUE(gGamePlay->PlayFile(path, true));
    EXPECT_EQ(shown(MenuKeys::RecentOpened), path.toStdString());
}

TEST_F(MainWindowTest, CardsAreAsLargeAsTheWindowAllowsAndNeverOutsideIt) {
    const QtBoard* board = window->Board();
    auto cardWidth = [&] { return board->Scale() * 1065; };
    auto everyCardInside = [&] {
        const QRect view = board->viewport()->rect();
        for (int id = 0; id < gPlay->TotalCards(); ++id) {
            const QGraphicsItem* item = board->Item(BoxKind::Card, id);
            if (!item->isVisible()) continue;
            const QRect shown =
                board->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(1, 1, -1, -1);
            if (!view.contains(shown)) return false;
        }
        return true;
    };
    struct Case {
        QSize window;
        double minCardWidth;
    } cases[] = {{{1920, 1080}, 150}, {{1280, 720}, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        window->resize(c.window);
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return cardWidth() >= c.minCardWidth && everyCardInside(); }, 5000));
        EXPECT_GE(cardWidth(), c.minCardWidth);
        EXPECT_TRUE(everyCardInside());
    }
    // A pile grown past the bottom: the board re-scales once the move has ended, with room for more.
    QSignalSpy resized(window->Board(), &QtBoard::Resized);
    const double dealt = cardWidth();
    auto addToPile0 = [](int n) {
        for (int i = 0; i < n; ++i) {
            qint32 kind = tmMove;
            gPlay->MoveCard(gPlay->GetTopPicID(ccStock, 0), ccHome, 0, qint16(gPlay->GetTop(ccHome, 0) + 1),
                            kind, 0, 0, true);
        }
    };
    addToPile0(14);
    EXPECT_TRUE(QTest::qWaitFor([&] { return resized.count() > 0; }, 5000));
    EXPECT_TRUE(everyCardInside());
    EXPECT_LT(cardWidth(), dealt);
    EXPECT_EQ(resized.count(), 1) << "once, not at every card";
    addToPile0(1);
    QTest::qWait(100); // time for a re-scale that must not come
    EXPECT_EQ(resized.count(), 1) << "the next card fits in the room left";
    EXPECT_TRUE(everyCardInside());
    // A new deal has the large cards again.
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(6))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(cardWidth(), dealt); }, 5000));
    EXPECT_DOUBLE_EQ(cardWidth(), dealt);
}

TEST_F(MainWindowTest, AWonGameIsRecordedBeforeTheTableIsCleared) {
    Clock::SetNow(QDateTime(QDate(2005, 10, 1), QTime(11, 31, 55)));
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(77))));
    // The last card laid completes the game.
    AnswerFinish([](frmFinish& finish) { finish.close(); });
    // Laid out unseen, so the 208 placements do not paint one by one.
    window->hide();
    TableBuilder::GatherAll();
    for (qint16 v = 0; v < 104; ++v)
        TableBuilder::Put(v, ccGoal, qint16(v / 13), true);
    window->show();
    gTable->CheckWin();
    Clock::SetNow(std::nullopt);
    EXPECT_EQ(gGamePlay->Game_Status, gsNone);
    ASSERT_EQ(gScore->SesTop(), 1);
    EXPECT_EQ(gScore->GetSesGame(1).Status, 1);
    QFile log(mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().toStdString(), "\"10/1/2005 11:31:55 AM\",\"Spider\",77,0,0,1040,1\r\n");
}

TEST_F(MainWindowTest, TheStatisticsCommandsOpenTheirDialogs) {
    mMenu::UpdateMenus();
    struct Case {
        const char* key;
        const char* dialog;
    } cases[] = {{"HighScore", "frmHighScore"},
                 {"LogStat", "frmLogStat"},
                 {"GameStat", "frmGameStat"},
                 {"SessionStat", "frmSesStat"}};
    for (const Case& c : cases) {
        QString opened;
        // The command blocks until its dialog closes, so the check is queued first; it notes the
        // window's object name and sends Escape to let the command return.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        m_Main::DoCommand(c.key);
        EXPECT_EQ(opened, c.dialog) << c.key;
    }
}

TEST_F(MainWindowTest, AMoveOnTheBoardEnablesUndoAtOnce) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    mMenu::UpdateMenus();
    window->tmrMain->stop(); // no refresh comes to help
    ASSERT_FALSE(mMenu::Action("Undo")->isEnabled());
    window->PicCD_MouseDown(gPlay->GetTopPicID(ccStock, 0), QPointF(100, 100));
    ASSERT_EQ(gEngine->GetTransTop(), 10);
    EXPECT_TRUE(mMenu::Action("Undo")->isEnabled()) << "Ctrl+Z right after the row must work";
    // Qt ignores the shortcut of a disabled action, so a late menu refresh would lose this key
    // press.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gEngine->GetTransID(), 0);
}
