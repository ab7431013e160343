#include "mainwindow/CommandTable.h"

#include "core/MenuKeys.h"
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

// Gates Restart, Save, Pause and AddPend. It is stricter than GameShown: a status that is neither
// gsNone nor gsPlaying turns these four off but leaves Close available.
bool Playing() {
    return gGamePlay->Game_Status == gsPlaying;
}
// Anything but gsNone counts, so Close and AddFav do not need a game that is still in play. The
// replay and undo rules below build on it.
bool GameShown() {
    return gGamePlay->Game_Status != gsNone;
}
// True while neither replay timer runs. Without a main window there are no timers to read, so the
// null test must come first and the answer is true. With tmrForward active the result is false,
// which turns off undo, redo and the other commands that build on this rule until the timer stops.
bool NoReplay() {
    return !gMainWindow || (!gMainWindow->tmrForward->isActive() && !gMainWindow->tmrBackward->isActive());
}
// One rule for Undo, UndoAll and Back. The engine is asked last, only when a game is shown and no
// replay is running.
bool CanGoBack() {
    return GameShown() && NoReplay() && gEngine->UndoPossible();
}
// The counterpart of CanGoBack for Redo, RedoAll and Forward. With no move to redo, Forward stays
// off, so its timer is not started for nothing.
bool CanGoForward() {
    return GameShown() && NoReplay() && gEngine->RedoPossible();
}
// Serves ReplayAll, MovesMan and History. It asks for MoveStarted instead of UndoPossible or
// RedoPossible, so it does not depend on which direction is open at the moment.
bool CanReplayAll() {
    return GameShown() && NoReplay() && gEngine->MoveStarted();
}
// Neither the game status nor a running replay is tested here, so DisAutoPlay alone decides
// whether the AutoPlay command can be used.
bool AutoPlayAllowed() {
    return !gGames->DisAutoPlay();
}

// Naming an instance such as ShowModal<frmPlayers> in a row yields the plain function pointer that
// Run needs. The dialog type must be constructible from the main window pointer. Since exec
// returns only when the dialog closes, the menu refresh that DoCommand does after Run already sees
// what the dialog changed. The result of exec is dropped, so the dialog has to apply its own
// changes.
template <class Dialog> void ShowModal() {
    Dialog dlg(gMainWindow);
    dlg.exec();
}

// The pointer to member lets one function start either timer, as in
// StartReplay(&frmMain::tmrForward). The timer keeps the interval it already has, and the moves
// come from its later ticks, not from this call. DoCommand stops any earlier replay before it
// calls Run, so the two directions do not run together.
void StartReplay(QTimer* frmMain::*timer) {
    if (gMainWindow) (gMainWindow->*timer)->start();
}

// Cannot use ShowModal, because frmToolbar takes the bar and a callback besides its parent.
void CustomizeToolbar() {
    if (!gMainWindow) return;
    QToolBar* bar = gMainWindow->Toolbar1();
    // The callback captures the bar pointer by value and re-applies the toolbar to that same bar,
    // so the dialog itself needs no call into mToolbar.
    frmToolbar dlg(
        bar, [bar] { mToolbar::ApplyToolbar(bar); }, gMainWindow);
    dlg.exec();
}

// The first text is what a row's Menu field must repeat exactly: a row with Menu "mGame" belongs
// under "&Game". An ampersand marks the keyboard letter of a Qt caption, so "&File" answers to F
// while "Favorites" has no letter.
constexpr MenuRow kMenus[] = {{"mFile", "&File"},     {"mGame", "&Game"},        {"mReplay", "&Replay"},
                              {"mFav", "Favorites"},  {"mPend", "Pending List"}, {"mStat", "Statistics"},
                              {"mCust", "Customize"}, {"mTools", "&Tools"},      {"mHelp", "&Help"}};

// clang-format off
const CommandRow kRows[] = {
    {.Key = "New", .Menu = "mFile", .Caption = "&New Game", .Shortcut = "F2", .Icon = true,
     .Button = {.Place = 1, .Group = 1, .ToolTip = "New Game"},
     .Run = [] { gGamePlay->PlayRandom(); }},
    {.Key = "Select", .Menu = "mFile", .Caption = "&Select Game", .Shortcut = "F3", .Icon = true,
     .Button = {.Place = 2, .Group = 1, .ToolTip = "Select Game"},
     .Run = [] { if (gMainWindow) gMainWindow->SelectGame(); }},
    {.Key = "Restart", .Menu = "mFile", .Caption = "&Restart Game", .Icon = true,
     .Button = {.Place = 3, .Group = 1, .ToolTip = "Restart Game"},
     .Enabled = Playing, .Run = [] { gGamePlay->PlayNumber(gGamePlay->GameName, gGamePlay->GameNo); }},
    {.Menu = "mFile"},
    {.Key = "SelNum", .Menu = "mFile", .Caption = "Select a Number",
     .Run = [] { if (gMainWindow) gMainWindow->ChooseGame(); }},
    {.Menu = "mFile"},
    {.Key = "Open", .Menu = "mFile", .Caption = "Open Game", .Shortcut = "Ctrl+O", .Icon = true,
     .Button = {.Place = 4, .Group = 2, .ToolTip = "Open a Saved Game", .Caption = "Open Game"},
     .Run = [] { mGameFiles::OpenGame(); }},
    {.Key = "Save", .Menu = "mFile", .Caption = "Save Game", .Shortcut = "Ctrl+S", .Icon = true,
     .Button = {.Place = 5, .Group = 2, .ToolTip = "Save Game"},
     .Enabled = Playing, .Run = [] { mGameFiles::SaveGame(gData->IncExt()); }},
    {.Menu = "mFile"},
    {.Key = "Close", .Menu = "mFile", .Caption = "&Close Game", .Enabled = GameShown,
     .Run = [] { gGamePlay->EndGame(0, false); gSound->CloseGame(); }},
    {.Menu = "mFile"},
    {.Key = "Recent", .Name = MenuKeys::RecentSaved, .Menu = "mFile", .Caption = "Recently Saved", .Icon = true,
     .SubMenu = true},
    {.Key = "Recent", .Name = MenuKeys::RecentOpened, .Menu = "mFile", .Caption = "Recently Opened", .Icon = true,
     .SubMenu = true},
    {.Key = "Recent", .Name = MenuKeys::RecentPlayed, .Menu = "mFile", .Caption = "Recently Played", .Icon = true,
     .SubMenu = true},
    {.Menu = "mFile"},
    {.Key = "Exit", .Menu = "mFile", .Caption = "E&xit", .Run = [] { if (gMainWindow) gMainWindow->close(); }},

    {.Key = "Undo", .Menu = "mGame", .Caption = "&Undo", .Shortcut = "Ctrl+Z", .Icon = true,
     .Button = {.Place = 7, .Group = 3, .ToolTip = "Undo"},
     .Enabled = CanGoBack, .Run = [] { gEngine->Undo(mCustomize::GetUndoSpeed()); }},
    {.Key = "Redo", .Menu = "mGame", .Caption = "&Redo", .Shortcut = "Ctrl+X", .Icon = true,
     .Button = {.Place = 8, .Group = 3, .ToolTip = "Redo"},
     .Enabled = CanGoForward, .Run = [] { gEngine->Redo(mCustomize::GetUndoSpeed()); }},
    {.Menu = "mGame"},
    {.Key = "AutoPlay", .Menu = "mGame", .Caption = "Autoplay", .Shortcut = "F7", .Icon = true, .Checkable = true,
     .Button = {.Place = 10, .Group = 4, .ToolTip = "AutoPlay"},
     .Enabled = AutoPlayAllowed, .Checked = [] { return mOptions::GetAutoPlay() != 0; },
     .Run = m_Main::ToggleAutoPlay},
    {.Menu = "mGame"},
    {.Key = "UndoAll", .Menu = "mGame", .Caption = "U&ndo All", .Shortcut = "Ctrl+C", .Icon = true,
     .Button = {.Place = 6, .Group = 3, .ToolTip = "Undo All", .Shown = false},
     .Enabled = CanGoBack, .Run = [] { gEngine->UndoAll(mCustomize::GetUndoallSpeed()); }},
    {.Key = "RedoAll", .Menu = "mGame", .Caption = "R&edo All", .Shortcut = "Ctrl+V", .Icon = true,
     .Button = {.Place = 9, .Group = 3, .ToolTip = "Redo All", .Shown = false},
     .Enabled = CanGoForward, .Run = [] { gEngine->RedoAll(mCustomize::GetUndoallSpeed()); }},
    {.Menu = "mGame"},
    {.Key = "Pause", .Menu = "mGame", .Caption = "Pause Game", .Shortcut = "F8", .Icon = true, .Checkable = true,
     .ChangesGame = false, .Button = {.Place = 11, .Group = 5, .ToolTip = "Pause Game", .Caption = "PauseGame"},
     .Enabled = Playing, .Checked = [] { return gGamePlay->PauseStatus(); },
     .Run = m_Main::TogglePause},
    {.Menu = "mGame"},
    {.Key = "ViewTool", .Menu = "mGame", .Caption = "View Toolbar", .Checkable = true, .ChangesGame = false,
     .Checked = [] { return mOptions::GetShowToolbar() != 0; }, .Run = m_Main::ToggleToolbar},

    {.Key = "Forward", .Menu = "mReplay", .Caption = "&Forward", .Shortcut = "Shift+F1", .Icon = true,
     .Button = {.Place = 14, .Group = 6, .ToolTip = "Replay Forward"},
     .Enabled = CanGoForward, .Run = [] { StartReplay(&frmMain::tmrForward); }},
    {.Key = "Back", .Menu = "mReplay", .Caption = "&Back", .Shortcut = "Shift+F2", .Icon = true,
     .Button = {.Place = 12, .Group = 6, .ToolTip = "Replay Back"},
     .Enabled = CanGoBack, .Run = [] { StartReplay(&frmMain::tmrBackward); }},
    {.Menu = "mReplay"},
    {.Key = "ReplayAll", .Menu = "mReplay", .Caption = "Replay &All", .Enabled = CanReplayAll,
     .Run = [] { gEngine->UndoAll(1); StartReplay(&frmMain::tmrForward); }},
    {.Menu = "mReplay"},
    // Every command stops a running replay before it runs, so Stop needs nothing of its own.
    {.Key = "Stop", .Menu = "mReplay", .Caption = "Sto&p", .Icon = true, .ChangesGame = false,
     .SelfSwitched = true, .Button = {.Place = 13, .Group = 6, .ToolTip = "Replay Stop"}},
    {.Menu = "mReplay"},
    {.Key = "MovesMan", .Menu = "mReplay", .Caption = "Moves Manager", .Shortcut = "Ctrl+M", .Icon = true,
     .Button = {.Place = 15, .Group = 7, .ToolTip = "Moves Manager"},
     .Enabled = CanReplayAll, .Run = [] { OpenMovesMan(gMainWindow); }},

    {.Key = "AddFav", .Menu = "mFav", .Caption = "&Add to Favorites", .Shortcut = "Ctrl+A", .Icon = true,
     .Button = {.Place = 16, .Group = 8, .ToolTip = "Add to Favorites"},
     .Enabled = GameShown, .Run = [] { OpenAddtoFav(gMainWindow); }},
    {.Key = "OrgFav", .Menu = "mFav", .Caption = "&Organize Favorites", .Shortcut = "Ctrl+F", .Icon = true,
     .Button = {.Place = 17, .Group = 8, .ToolTip = "Organize Favorites", .Shown = false},
     .Run = [] { OpenOrgFav(gMainWindow); }},
    {.Name = MenuKeys::Favorites, .Menu = "mFav"},

    {.Key = "AddPend", .Menu = "mPend", .Caption = "Move to Pending List", .Shortcut = "Ctrl+P", .Icon = true,
     .Button = {.Place = 18, .Group = 9, .ToolTip = "Move to Pending List"},
     .Enabled = Playing, .Run = [] { mPending::MoveToPending(); }},
    {.Key = "OrgPend", .Menu = "mPend", .Caption = "Organize Pending List", .Shortcut = "Ctrl+Y", .Icon = true,
     .Button = {.Place = 19, .Group = 9, .ToolTip = "Organize Pending List", .Shown = false},
     .Run = [] { OpenPending(gMainWindow); }},
    {.Name = MenuKeys::Pending, .Menu = "mPend"},

    {.Key = "HighScore", .Menu = "mStat", .Caption = "&High Scores", .Shortcut = "F9", .Icon = true,
     .Button = {.Place = 20, .Group = 10, .ToolTip = "High Score", .Shown = false},
     .Run = [] { OpenHighScore(gMainWindow); }},
    {.Key = "LogStat", .Menu = "mStat", .Caption = "&Log Statistics", .Run = [] { OpenLogStat(gMainWindow); }},
    {.Menu = "mStat"},
    {.Key = "GameStat", .Menu = "mStat", .Caption = "&Game Statistics", .Shortcut = "F4", .Icon = true,
     .Button = {.Place = 21, .Group = 10, .ToolTip = "Game Statistics"},
     .Run = [] { OpenGameStat(gMainWindow); }},
    {.Menu = "mStat"},
    {.Key = "SessionStat", .Menu = "mStat", .Caption = "&Session Statistics",
     .Run = [] { OpenSesStat(gMainWindow); }},

    {.Key = "Toolbar", .Menu = "mCust", .Caption = "Toolbar", .Icon = true, .ChangesGame = false,
     .Run = CustomizeToolbar},
    {.Menu = "mCust"},
    {.Key = "Sounds", .Menu = "mCust", .Caption = "Sounds", .Icon = true, .ChangesGame = false,
     .Button = {.Place = 22, .Group = 11, .ToolTip = "Customize Sounds", .Shown = false},
     .Run = [] { OpenSounds(gMainWindow); }},
    {.Key = "Animation", .Menu = "mCust", .Caption = "Animation", .ChangesGame = false,
     .Run = ShowModal<frmAnimation>},
    {.Menu = "mCust"},
    {.Key = "Background", .Menu = "mCust", .Caption = "Background", .Shortcut = "Ctrl+D", .Icon = true,
     .ChangesGame = false,
     .Button = {.Place = 23, .Group = 11, .ToolTip = "Customize Background", .Caption = "Customize Backgrounds"},
     .Run = [] { OpenBackground(gMainWindow); }},
    {.Menu = "mCust"},
    {.Key = "Deck", .Menu = "mCust", .Caption = "Card Deck", .ChangesGame = false, .Run = ShowModal<frmCardDeck>},

    {.Key = "Players", .Menu = "mTools", .Caption = "&Players", .Shortcut = "Ctrl+L", .Icon = true,
     .ChangesGame = false, .Button = {.Place = 24, .Group = 12, .ToolTip = "Players", .Shown = false},
     .Run = ShowModal<frmPlayers>},
    {.Key = "AutoSave", .Menu = "mTools", .Caption = "AutoSave", .Icon = true,
     .Button = {.Place = 25, .Group = 12, .ToolTip = "AutoSave", .Shown = false},
     .Run = [] { OpenAutoSave(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Hot", .Menu = "mTools", .Caption = "Hot Games ", .Icon = true, .ChangesGame = false,
     .Button = {.Place = 26, .Group = 12, .ToolTip = "Hot Games", .Shown = false},
     .Run = [] { OpenHotGames(gMainWindow); }},
    {.Key = "History", .Menu = "mTools", .Caption = "&Game History", .Shortcut = "Ctrl+H", .Icon = true,
     .Button = {.Place = 27, .Group = 12, .ToolTip = "Game History", .Shown = false},
     .Enabled = CanReplayAll, .Run = [] { OpenHistory(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Options", .Menu = "mTools", .Caption = "Options", .Icon = true, .ChangesGame = false,
     .Button = {.Place = 28, .Group = 12, .ToolTip = "Options"},
     .Run = ShowModal<frmOptions>},
    {.Menu = "mTools"},
    {.Key = "Editor", .Menu = "mTools", .Caption = "Game Editor", .Icon = true,
     .Button = {.Place = 29, .Group = 12, .ToolTip = "Game Editor", .Fixed = true},
     .Run = [] { OpenGameEditor(gMainWindow); }},
    {.Menu = "mTools"},
    {.Key = "Wizard", .Menu = "mTools", .Caption = "New Game Wizard", .Icon = true,
     .Button = {.Place = 30, .Group = 12, .ToolTip = "Add New Game Wizard", .Fixed = true},
     .Run = [] { OpenNewGameWizard(gMainWindow); }},

    {.Key = "Rules", .Menu = "mHelp", .Caption = "Rules", .Shortcut = "F1", .Icon = true, .ChangesGame = false,
     .Button = {.Place = 31, .Group = 13, .ToolTip = "Rules"},
     .Run = m_Main::ShowRulesOrHelp},
    {.Key = "Contents", .Menu = "mHelp", .Caption = "Contents", .Icon = true, .ChangesGame = false,
     .Button = {.Place = 32, .Group = 13, .ToolTip = "Help Contents", .Shown = false},
     .Run = [] { gData->ShowContents(); }},
    {.Menu = "mHelp"},
    {.Key = "About", .Menu = "mHelp", .Caption = "About...", .ChangesGame = false, .Run = ShowModal<frmAbout>},
};
// clang-format on

} // namespace

// The span looks into the static array, so nothing is copied and it stays valid for the whole run.
// Its length comes from the array, so a new menu needs no count changed.
std::span<const MenuRow> Menus() {
    return kMenus;
}

// Whoever walks these rows must expect a null Run: separators, the recent lists and Stop have
// none.
std::span<const CommandRow> Rows() {
    return kRows;
}

// Returns the first row whose key matches, with case taken into account, so "new" does not find
// "New". Keys must stay unique, since a second row with the same key could not be reached.
// Sub-menu rows such as RecentSaved are found too. The pointer leads into the static table, so
// callers may keep it and must not delete it.
const CommandRow* Find(const QString& key) {
    // Separators carry the empty key. Without this test an empty key would match the first of
    // them, the row after Restart, instead of giving nullptr.
    if (key.isEmpty()) return nullptr;
    for (const CommandRow& row : kRows) {
        if (key == QLatin1String(row.Key)) return &row;
    }
    return nullptr;
}

// The answer holds only for the moment, because the rules read the live game and the replay
// timers; ask again after either changes.
bool Enabled(const CommandRow& row) {
    if (!row.Built) return false;
    // A row without a rule, such as New, is enabled as soon as it is built. The null test also
    // keeps the call from going through an empty pointer. Here row.Enabled is the field, not this
    // function.
    return !row.Enabled || row.Enabled();
}

} // namespace CommandTable
