#include "MainWindowTest.h"

#include "core/GameHeader.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "customise/frmSounds.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

TEST_F(MainWindowTest, CommandStateFollowsTheGame) {
    mMenu::UpdateMenus();
    for (const char* key :
         {"Restart", "Save", "Pause", "Close", "Undo", "Redo", "Forward", "Back", "ReplayAll"})
        EXPECT_FALSE(Enabled(key)) << key << " with no game";
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    mMenu::UpdateMenus();
    EXPECT_TRUE(Enabled("Restart"));
    EXPECT_TRUE(Enabled("Close"));
    EXPECT_FALSE(Enabled("Undo")) << "no move yet";
    m_Main::DoCommand("Pause");
    EXPECT_TRUE(gGamePlay->PauseStatus());
    EXPECT_TRUE(mMenu::Action("Pause")->isChecked());
    m_Main::DoCommand("Pause");
    EXPECT_FALSE(gGamePlay->PauseStatus());
}

TEST_F(MainWindowTest, APressOnTheStockDealsARowAndUndoTakesItBack) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    const qint16 stockTop = gPlay->GetTopPicID(ccStock, 0);
    window->PicCD_MouseDown(stockTop, QPointF(100, 100));
    window->PicCD_MouseUp(stockTop);
    EXPECT_EQ(gEngine->GetTransTop(), 10);
    EXPECT_TRUE(window->tmrGame->isActive()) << "a press starts the clock";
    mMenu::UpdateMenus();
    EXPECT_TRUE(Enabled("Undo"));
    m_Main::DoCommand("Undo");
    EXPECT_EQ(gEngine->GetTransID(), 0);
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
                if (s == d || gPlay->Num(onto) != gPlay->Num(card) + 1) continue;
                window->PicCD_MouseDown(card, QPointF(500, 200));
                ASSERT_TRUE(DragOK);
                const QPointF from = window->Board()->Position(BoxKind::Card, card);
                const QPointF target(gGames->GetCordX(ccHome, d, gPlay->Pos(onto) + 1),
                                     gGames->GetCordY(ccHome, d, gPlay->Pos(onto) + 1));
                window->PicCD_MouseMove(card, QPointF(500, 200) + (target - from));
                window->PicCD_MouseUp(card);
                EXPECT_FALSE(DragOK);
                EXPECT_EQ(gPlay->Pile(card), d);
                EXPECT_EQ(gEngine->GetTransTop(), 1);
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
    QTest::qWait(200);
    EXPECT_EQ(gGamePlay->Game_Status, gsPlaying) << "only the first held command ran";
    EXPECT_EQ(gEngine->GetTransTop(), 0) << "Restart dealt afresh once the row was done";
}

TEST_F(MainWindowTest, ReplayStepsAndStop) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5))));
    ASSERT_TRUE(gPlay->DealRow());
    ASSERT_TRUE(gPlay->DealRow());
    m_Main::DoCommand("ReplayAll");
    EXPECT_EQ(gEngine->GetTransID(), 0);
    EXPECT_TRUE(window->tmrForward->isActive());
    mMenu::UpdateMenus();
    EXPECT_FALSE(Enabled("Undo")) << "no undo during a replay";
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
    window->OpenStartupGame("  " + path + "  ");
    EXPECT_EQ(gGamePlay->GameName, "Coral");
    EXPECT_EQ(gEngine->GetTransID(), 10);
    // The unfinished game of the last session and a file: the player chooses.
    gGamePlay->Unload();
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
    QTest::qWait(300);
    EXPECT_FALSE(window->isVisible());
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
    window->PicCD_MouseDown(card, QPointF(100, 100));
    EXPECT_FALSE(gGamePlay->PauseStatus());
    EXPECT_TRUE(window->tmrGame->isActive());
    ASSERT_TRUE(DragOK);
    window->PicCD_MouseUp(card); // dropped where it was: snaps back
    EXPECT_FALSE(DragOK);
    EXPECT_EQ(gPlay->Pile(card), 0);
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
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmSounds*>(QApplication::activeModalWidget());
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
