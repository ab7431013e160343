#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "customise/frmAnimation.h"
#include "customise/frmCardDeck.h"
#include "customise/frmOptions.h"
#include "customise/frmPlayers.h"
#include "library/mFileDialogs.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmHistory.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmQuickMove.h"
#include "mainwindow/frmToolbar.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/m_Main.h"

#include <QTimer>
#include <QToolBar>

namespace m_Main {
namespace {
QString g_heldCommand;

// Commands that leave the table and the move list alone may run at any time.
bool ChangesTheGame(const QString& key) {
    static const QStringList kSafe = {"Stop", "Pause",   "ViewTool", "Options",  "Players", "Animation",
                                      "Deck", "Toolbar", "Rules",    "Contents", "About"};
    return !kSafe.contains(key);
}

void RunHeld() {
    if (g_heldCommand.isEmpty()) return;
    if (gPlay->Busy()) {
        QTimer::singleShot(30, &RunHeld);
        return;
    }
    QString key = g_heldCommand;
    g_heldCommand.clear();
    DoCommand(key);
}

template <class Dialog> void ShowModal() {
    Dialog dlg(gMainWindow);
    dlg.exec();
}
} // namespace

void TogglePause() {
    gGamePlay->PauseGame(!gGamePlay->PauseStatus());
    gSound->PauseGame();
}

void ToggleAutoPlay() {
    if (mOptions::GetAutoPlay() == 1) {
        mOptions::SetAutoPlay(0);
        return;
    }
    mOptions::SetAutoPlay(1);
    if (!gPlay->Busy()) gPlay->AutoMoveCheck();
}

void ToggleToolbar() {
    mOptions::SetShowToolbar(mOptions::GetShowToolbar() == 1 ? 0 : 1);
    if (gMainWindow) gMainWindow->Toolbar1()->setVisible(mOptions::GetShowToolbar() == 1);
}

void ShowRulesOrHelp() {
    if (gGamePlay->Game_Running)
        gData->ShowRules(gGamePlay->GameName, 0);
    else
        gData->ShowContents();
}

void DoCommand(const QString& key) {
    // The rule is read as the player saw it, before the replay it may stop.
    const bool enabled = mMenu::CommandEnabled(key);
    mGen::StopReplay();
    if (!enabled) return;
    if (gPlay->Busy() && ChangesTheGame(key)) {
        if (g_heldCommand.isEmpty()) {
            g_heldCommand = key;
            QTimer::singleShot(30, &RunHeld);
        }
        return;
    }
    if (key == "New") {
        gGamePlay->PlayRandom();
    } else if (key == "Restart") {
        gGamePlay->PlayNumber(gGamePlay->GameName, gGamePlay->GameNo);
    } else if (key == "SelNum") {
        if (gMainWindow) gMainWindow->ChooseGame();
    } else if (key == "Open") {
        mFile::OpenGame();
    } else if (key == "Save") {
        mFile::SaveGame(gData->IncExt());
    } else if (key == "Close") {
        gGamePlay->EndGame(0, false);
        gSound->CloseGame();
    } else if (key == "Exit") {
        if (gMainWindow) gMainWindow->close();
    } else if (key == "Undo") {
        gEngine->Undo(mCustomize::GetUndoSpeed());
    } else if (key == "Redo") {
        gEngine->Redo(mCustomize::GetUndoSpeed());
    } else if (key == "UndoAll") {
        gEngine->UndoAll(mCustomize::GetUndoallSpeed());
    } else if (key == "RedoAll") {
        gEngine->RedoAll(mCustomize::GetUndoallSpeed());
    } else if (key == "AutoPlay") {
        ToggleAutoPlay();
    } else if (key == "Pause") {
        TogglePause();
    } else if (key == "ViewTool") {
        ToggleToolbar();
    } else if (key == "Forward") {
        if (gMainWindow) gMainWindow->tmrForward->start();
    } else if (key == "Back") {
        if (gMainWindow) gMainWindow->tmrBackward->start();
    } else if (key == "ReplayAll") {
        gEngine->UndoAll(1);
        if (gMainWindow) gMainWindow->tmrForward->start();
    } else if (key == "MovesMan") {
        OpenMovesMan(gMainWindow);
    } else if (key == "History") {
        OpenHistory(gMainWindow);
    } else if (key == "Toolbar") {
        if (!gMainWindow) return;
        QToolBar* bar = gMainWindow->Toolbar1();
        frmToolbar dlg(
            bar, [bar] { mToolbar::ApplyToolbar(bar); }, gMainWindow);
        dlg.exec();
    } else if (key == "Animation") {
        ShowModal<frmAnimation>();
    } else if (key == "Deck") {
        ShowModal<frmCardDeck>();
    } else if (key == "Players") {
        ShowModal<frmPlayers>();
    } else if (key == "Options") {
        ShowModal<frmOptions>();
    } else if (key == "Rules") {
        ShowRulesOrHelp();
    } else if (key == "Contents") {
        gData->ShowContents();
    } else if (key == "About") {
        ShowModal<frmAbout>();
    }
    mMenu::UpdateMenus();
}

} // namespace m_Main
