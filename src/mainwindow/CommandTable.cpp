#include "mainwindow/CommandTable.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mOptions.h"
#include "customise/frmAnimation.h"
#include "customise/frmBackGround.h"
#include "customise/frmCardDeck.h"
#include "customise/frmOptions.h"
#include "customise/frmPlayers.h"
#include "customise/frmSounds.h"
#include "editor/frmGameStudio.h"
#include "editor/frmNewGameWizard.h"
#include "library/frmAddtoFav.h"
#include "library/frmAutoSave.h"
#include "library/frmHotGames.h"
#include "library/frmOrgFav.h"
#include "library/frmPending.h"
#include "library/mGameFiles.h"
#include "library/mPending.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmHistory.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmQuickMove.h"
#include "mainwindow/frmToolbar.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/m_Main.h"
#include "stats/frmGameStat.h"
#include "stats/frmHighScore.h"
#include "stats/frmLogStat.h"
#include "stats/frmSesStat.h"

#include <QTimer>
#include <QToolBar>

namespace CommandTable {
namespace {

bool Playing() {
    return gGamePlay->Game_Status == gsPlaying;
}
bool GameShown() {
    return gGamePlay->Game_Status != gsNone;
}
bool NoReplay() {
    return !gMainWindow || (!gMainWindow->tmrForward->isActive() && !gMainWindow->tmrBackward->isActive());
}
bool CanGoBack() {
    return GameShown() && NoReplay() && gEngine->UndoPossible();
}
bool CanGoForward() {
    return GameShown() && NoReplay() && gEngine->RedoPossible();
}
bool CanReplayAll() {
    return GameShown() && NoReplay() && gEngine->MoveStarted();
}
bool AutoPlayAllowed() {
    return !gGames->DisAutoPlay();
}

template <class Dialog> void ShowModal() {
    Dialog dlg(gMainWindow);
    dlg.exec();
}

void StartReplay(QTimer* frmMain::*timer) {
    if (gMainWindow) (gMainWindow->*timer)->start();
}

void CustomizeToolbar() {
    if (!gMainWindow) return;
    QToolBar* bar = gMainWindow->Toolbar1();
    frmToolbar dlg(
        bar, [bar] { mToolbar::ApplyToolbar(bar); }, gMainWindow);
    dlg.exec();
}

constexpr MenuRow kMenus[] = {{"mFile", "&File"},     {"mGame", "&Game"},        {"mReplay", "&Replay"},
                              {"mFav", "Favorites"},  {"mPend", "Pending List"}, {"mStat", "Statistics"},
                              {"mCust", "Customize"}, {"mTools", "&Tools"},      {"mHelp", "&Help"}};

// clang-format off
const CommandRow kRows[] = {
    {.Key = "New", .Menu = "mFile", .Caption = "&New Game", .Shortcut = "F2", .Icon = true,
     .Run = [] { gGamePlay->PlayRandom(); }},
    {.Key = "Select", .Menu = "mFile", .Caption = "&Select Game", .Shortcut = "F3", .Icon = true,
     .Run = [] { if (gMainWindow) gMainWindow->SelectGame(); }},
    {.Key = "Restart", .Menu = "mFile", .Caption = "&Restart Game", .Icon = true, .Enabled = Playing,
     .Run = [] { gGamePlay->PlayNumber(gGamePlay->GameName, gGamePlay->GameNo); }},
    {.Menu = "mFile"},
    {.Key = "SelNum", .Menu = "mFile", .Caption = "Select a Number",
     .Run = [] { if (gMainWindow) gMainWindow->ChooseGame(); }},
    {.Menu = "mFile"},
    {.Key = "Open", .Menu = "mFile", .Caption = "Open Game", .Shortcut = "Ctrl+O", .Icon = true,
     .Run = [] { mGameFiles::OpenGame(); }},
    {.Key = "Save", .Menu = "mFile", .Caption = "Save Game", .Shortcut = "Ctrl+S", .Icon = true, .Enabled = Playing,
     .Run = [] { mGameFiles::SaveGame(gData->IncExt()); }},
    {.Menu = "mFile"},
    {.Key = "Close", .Menu = "mFile", .Caption = "&Close Game", .Enabled = GameShown,
     .Run = [] { gGamePlay->EndGame(0, false); gSound->CloseGame(); }},
    {.Menu = "mFile"},
    {.Key = "RecentSaved", .Menu = "mFile", .Caption = "Recently Saved", .Icon = true, .SubMenu = true},
    {.Key = "RecentOpened", .Menu = "mFile", .Caption = "Recently Opened", .Icon = true, .SubMenu = true},
    {.Key = "RecentPlayed", .Menu = "mFile", .Caption = "Recently Played", .Icon = true, .SubMenu = true},
    {.Menu = "mFile"},
    {.Key = "Exit", .Menu = "mFile", .Caption = "E&xit", .Run = [] { if (gMainWindow) gMainWindow->close(); }},

    {.Key = "Undo", .Menu = "mGame", .Caption = "&Undo", .Shortcut = "Ctrl+Z", .Icon = true, .Enabled = CanGoBack,
     .Run = [] { gEngine->Undo(mCustomize::GetUndoSpeed()); }},
    {.Key = "Redo", .Menu = "mGame", .Caption = "&Redo", .Shortcut = "Ctrl+X", .Icon = true, .Enabled = CanGoForward,
     .Run = [] { gEngine->Redo(mCustomize::GetUndoSpeed()); }},
    {.Menu = "mGame"},
    {.Key = "AutoPlay", .Menu = "mGame", .Caption = "Autoplay", .Shortcut = "F7", .Icon = true, .Checkable = true,
     .Enabled = AutoPlayAllowed, .Checked = [] { return mOptions::GetAutoPlay() != 0; },
     .Run = m_Main::ToggleAutoPlay},
    {.Menu = "mGame"},
    {.Key = "UndoAll", .Menu = "mGame", .Caption = "U&ndo All", .Shortcut = "Ctrl+C", .Icon = true,
     .Enabled = CanGoBack, .Run = [] { gEngine->UndoAll(mCustomize::GetUndoallSpeed()); }},
    {.Key = "RedoAll", .Menu = "mGame", .Caption = "R&edo All", .Shortcut = "Ctrl+V", .Icon = true,
     .Enabled = CanGoForward, .Run = [] { gEngine->RedoAll(mCustomize::GetUndoallSpeed()); }},
    {.Menu = "mGame"},
    {.Key = "Pause", .Menu = "mGame", .Caption = "Pause Game", .Shortcut = "F8", .Icon = true, .Checkable = true,
     .ChangesGame = false, .Enabled = Playing, .Checked = [] { return gGamePlay->PauseStatus(); },
     .Run = m_Main::TogglePause},
    {.Menu = "mGame"},
    {.Key = "ViewTool", .Menu = "mGame", .Caption = "View Toolbar", .Checkable = true, .ChangesGame = false,
     .Checked = [] { return mOptions::GetShowToolbar() != 0; }, .Run = m_Main::ToggleToolbar},

    {.Key = "Forward", .Menu = "mReplay", .Caption = "&Forward", .Shortcut = "Shift+F1", .Icon = true,
     .Enabled = CanGoForward, .Run = [] { StartReplay(&frmMain::tmrForward); }},
    {.Key = "Back", .Menu = "mReplay", .Caption = "&Back", .Shortcut = "Shift+F2", .Icon = true,
     .Enabled = CanGoBack, .Run = [] { StartReplay(&frmMain::tmrBackward); }},
    {.Menu = "mReplay"},
    {.Key = "ReplayAll", .Menu = "mReplay", .Caption = "Replay &All", .Enabled = CanReplayAll,
     .Run = [] { gEngine->UndoAll(1); StartReplay(&frmMain::tmrForward); }},
    {.Menu = "mReplay"},
    // Every command stops a running replay before it runs, so Stop needs nothing of its own.
    {.Key = "Stop", .Menu = "mReplay", .Caption = "Sto&p", .Icon = true, .ChangesGame = false,
     .SelfSwitched = true},
    {.Menu = "mReplay"},
    {.Key = "MovesMan", .Menu = "mReplay", .Caption = "Moves Manager", .Shortcut = "Ctrl+M", .Icon = true,
     .Enabled = CanReplayAll, .Run = [] { OpenMovesMan(gMainWindow); }},

    {.Key = "AddFav", .Menu = "mFav", .Caption = "&Add to Favorites", .Shortcut = "Ctrl+A", .Icon = true,
     .Enabled = GameShown, .Run = [] { OpenAddtoFav(gMainWindow); }},
    {.Key = "OrgFav", .Menu = "mFav", .Caption = "&Organize Favorites", .Shortcut = "Ctrl+F", .Icon = true,
     .Run = [] { OpenOrgFav(gMainWindow); }},
    {.Menu = "mFav"},

    {.Key = "AddPend", .Menu = "mPend", .Caption = "Move to Pending List", .Shortcut = "Ctrl+P", .Icon = true,
     .Enabled = Playing, .Run = [] { mPending::MoveToPending(); }},
    {.Key = "OrgPend", .Menu = "mPend", .Caption = "Organize Pending List", .Shortcut = "Ctrl+Y", .Icon = true,
     .Run = [] { OpenPending(gMainWindow); }},
    {.Menu = "mPend"},

    {.Key = "HighScore", .Menu = "mStat", .Caption = "&High Scores", .Shortcut = "F9", .Icon = true,
     .Run = [] { OpenHighScore(gMainWindow); }},
    {.Key = "LogStat", .Menu = "mStat", .Caption = "&Log Statistics", .Run = [] { OpenLogStat(gMainWindow); }},
    {.Menu = "mStat"},
    {.Key = "GameStat", .Menu = "mStat", .Caption = "&Game Statistics", .Shortcut = "F4", .Icon = true,
     .Run = [] { OpenGameStat(gMainWindow); }},
    {.Menu = "mStat"},
    {.Key = "SessionStat", .Menu = "mStat", .Caption = "&Session Statistics",
     .Run = [] { OpenSesStat(gMainWindow); }},

    {.Key = "Toolbar", .Menu = "mCust", .Caption = "Toolbar", .Icon = true, .ChangesGame = false,
     .Run = CustomizeToolbar},
    {.Menu = "mCust"},
    {.Key = "Sounds", .Menu = "mCust", .Caption = "Sounds", .Icon = true, .ChangesGame = false,
     .Run = [] { OpenSounds(gMainWindow); }},
    {.Key = "Animation", .Menu = "mCust", .Caption = "Animation", .ChangesGame = false,
     .Run = ShowModal<frmAnimation>},
    {.Menu = "mCust"},
    {.Key = "Background", .Menu = "mCust", .Caption = "Background", .Shortcut = "Ctrl+D", .Icon = true,
     .ChangesGame = false, .Run = [] { OpenBackground(gMainWindow); }},
    {.Menu = "mCust"},
    {.Key = "Deck", .Menu = "mCust", .Caption = "Card Deck", .ChangesGame = false, .Run = ShowModal<frmCardDeck>},

    {.Key = "Players", .Menu = "mTools", .Caption = "&Players", .Shortcut = "Ctrl+L", .Icon = true,
     .ChangesGame = false, .Run = ShowModal<frmPlayers>},
    {.Key = "AutoSave", .Menu = "mTools", .Caption = "AutoSave", .Icon = true,
     .Run = [] { OpenAutoSave(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Hot", .Menu = "mTools", .Caption = "Hot Games ", .Icon = true, .ChangesGame = false,
     .Run = [] { OpenHotGames(gMainWindow); }},
    {.Key = "History", .Menu = "mTools", .Caption = "&Game History", .Shortcut = "Ctrl+H", .Icon = true,
     .Enabled = CanReplayAll, .Run = [] { OpenHistory(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Options", .Menu = "mTools", .Caption = "Options", .Icon = true, .ChangesGame = false,
     .Run = ShowModal<frmOptions>},
    {.Menu = "mTools"},
    {.Key = "Editor", .Menu = "mTools", .Caption = "Game Editor", .Icon = true,
     .Run = [] { OpenGameEditor(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Wizard", .Menu = "mTools", .Caption = "New Game Wizard", .Icon = true,
     .Run = [] { OpenNewGameWizard(gMainWindow); }},

    {.Key = "Rules", .Menu = "mHelp", .Caption = "Rules", .Shortcut = "F1", .Icon = true, .ChangesGame = false,
     .Run = m_Main::ShowRulesOrHelp},
    {.Key = "Contents", .Menu = "mHelp", .Caption = "Contents", .Icon = true, .ChangesGame = false,
     .Run = [] { gData->ShowContents(); }},
    {.Menu = "mHelp"},
    {.Key = "About", .Menu = "mHelp", .Caption = "About...", .ChangesGame = false, .Run = ShowModal<frmAbout>},
};
// clang-format on

} // namespace

std::span<const MenuRow> Menus() {
    return kMenus;
}

std::span<const CommandRow> Rows() {
    return kRows;
}

const CommandRow* Find(const QString& key) {
    if (key.isEmpty()) return nullptr;
    for (const CommandRow& row : kRows) {
        if (key == QLatin1String(row.Key)) return &row;
    }
    return nullptr;
}

bool Enabled(const CommandRow& row) {
    if (!row.Built) return false;
    return !row.Enabled || row.Enabled();
}

} // namespace CommandTable
