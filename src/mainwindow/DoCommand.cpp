/*
 * Runs a command by its key: reads its rule, stops a replay, calls its Run and refreshes the
 * menus. A command that changes the game while gPlay is busy is held, and a 30 ms timer retries it
 * through DoCommand, which reads the rule afresh. The toggles are Run functions for the command
 * table.
 */
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/cSound.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"

#include <QTimer>
#include <QToolBar>

namespace m_Main {
namespace {
QString g_heldCommand;

void RunHeld() {
    if (g_heldCommand.isEmpty()) return;
    if (gPlay->Busy()) {
        QTimer::singleShot(30, &RunHeld);
        return;
    }
    QString key = g_heldCommand;
    // Emptied before the call, so that DoCommand can hold the key again if it has to.
    g_heldCommand.clear();
    DoCommand(key);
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
    const CommandRow* row = CommandTable::Find(key);
    const bool enabled = row && CommandTable::Enabled(*row);
    mGen::StopReplay();
    if (!enabled) return;
    if (gPlay->Busy() && row->ChangesGame) {
        // Only one command waits at a time; further ones are dropped until it has been taken up.
        if (g_heldCommand.isEmpty()) {
            g_heldCommand = key;
            QTimer::singleShot(30, &RunHeld);
        }
        return;
    }
    if (row->Run) row->Run();
    mMenu::UpdateMenus();
}

} // namespace m_Main
