#include "mainwindow/mMenu.h"

#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/mOptions.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/m_Main.h"
#include "platform/MenuIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace mMenu {
namespace {
struct ItemDef {
    const char* menu;
    const char* caption;
    const char* shortcut;
    const char* key;
    bool icon;
};

struct MenuDef {
    const char* name;
    const char* caption;
};

constexpr MenuDef kMenus[] = {{"mFile", "&File"},     {"mGame", "&Game"},        {"mReplay", "&Replay"},
                              {"mFav", "Favorites"},  {"mPend", "Pending List"}, {"mStat", "Statistics"},
                              {"mCust", "Customize"}, {"mTools", "&Tools"},      {"mHelp", "&Help"}};

constexpr ItemDef kItems[] = {
    {"mFile", "&New Game", "F2", "New", true},
    {"mFile", "&Select Game", "F3", "Select", true},
    {"mFile", "&Restart Game", "", "Restart", true},
    {"mFile", "-", "", "", false},
    {"mFile", "Select a Number", "", "SelNum", false},
    {"mFile", "-", "", "", false},
    {"mFile", "Open Game", "Ctrl+O", "Open", true},
    {"mFile", "Save Game", "Ctrl+S", "Save", true},
    {"mFile", "-", "", "", false},
    {"mFile", "&Close Game", "", "Close", false},
    {"mFile", "-", "", "", false},
    {"mFile", "Recently Saved", "", "Recent", true},
    {"mFile", "Recently Opened", "", "Recent", true},
    {"mFile", "Recently Played", "", "Recent", true},
    {"mFile", "-", "", "", false},
    {"mFile", "E&xit", "", "Exit", false},
    {"mGame", "&Undo", "Ctrl+Z", "Undo", true},
    {"mGame", "&Redo", "Ctrl+X", "Redo", true},
    {"mGame", "-", "", "", false},
    {"mGame", "Autoplay", "F7", "AutoPlay", true},
    {"mGame", "-", "", "", false},
    {"mGame", "U&ndo All", "Ctrl+C", "UndoAll", true},
    {"mGame", "R&edo All", "Ctrl+V", "RedoAll", true},
    {"mGame", "-", "", "", false},
    {"mGame", "Pause Game", "F8", "Pause", true},
    {"mGame", "-", "", "", false},
    {"mGame", "View Toolbar", "", "ViewTool", false},
    {"mReplay", "&Forward", "Shift+F1", "Forward", true},
    {"mReplay", "&Back", "Shift+F2", "Back", true},
    {"mReplay", "-", "", "", false},
    {"mReplay", "Replay &All", "", "ReplayAll", false},
    {"mReplay", "-", "", "", false},
    {"mReplay", "Sto&p", "", "Stop", true},
    {"mReplay", "-", "", "", false},
    {"mReplay", "Moves Manager", "Ctrl+M", "MovesMan", true},
    {"mFav", "&Add to Favorites", "Ctrl+A", "AddFav", true},
    {"mFav", "&Organize Favorites", "Ctrl+F", "OrgFav", true},
    {"mFav", "-", "", "", false},
    {"mPend", "Move to Pending List", "Ctrl+P", "AddPend", true},
    {"mPend", "Organize Pending List", "Ctrl+Y", "OrgPend", true},
    {"mPend", "-", "", "", false},
    {"mStat", "&High Scores", "F9", "HighScore", true},
    {"mStat", "&Log Statistics", "", "LogStat", false},
    {"mStat", "-", "", "", false},
    {"mStat", "&Game Statistics", "F4", "GameStat", true},
    {"mStat", "-", "", "", false},
    {"mStat", "&Session Statistics", "", "SessionStat", false},
    {"mCust", "Toolbar", "", "Toolbar", true},
    {"mCust", "-", "", "", false},
    {"mCust", "Sounds", "", "Sounds", true},
    {"mCust", "Animation", "", "Animation", false},
    {"mCust", "-", "", "", false},
    {"mCust", "Background", "Ctrl+D", "Background", true},
    {"mCust", "-", "", "", false},
    {"mCust", "Card Deck", "", "Deck", false},
    {"mTools", "&Players", "Ctrl+L", "Players", true},
    {"mTools", "AutoSave", "", "AutoSave", true},
    {"mTools", "-", "", "", false},
    {"mTools", "Hot Games ", "", "Hot", true},
    {"mTools", "&Game History", "Ctrl+H", "History", true},
    {"mTools", "-", "", "", false},
    {"mTools", "Options", "", "Options", true},
    {"mTools", "-", "", "", false},
    {"mTools", "Game Editor", "", "Editor", true},
    {"mTools", "-", "", "", false},
    {"mTools", "New Game Wizard", "", "Wizard", true},
    {"mHelp", "Rules", "F1", "Rules", true},
    {"mHelp", "Contents", "", "Contents", true},
    {"mHelp", "-", "", "", false},
    {"mHelp", "About...", "", "About", false},
};

// Commands whose windows this version does not have: shown, but never enabled.
const QStringList kNotBuilt = {"Select",     "AddFav",   "OrgFav",   "AddPend",     "OrgPend",
                               "HighScore",  "LogStat",  "GameStat", "SessionStat", "Sounds",
                               "Background", "AutoSave", "Hot",      "Editor",      "Wizard"};

QMap<QString, QAction*> g_items; // "mFile(1)" -> item

bool Playing() {
    return gGamePlay->Game_Status == gsPlaying;
}
bool GameShown() {
    return gGamePlay->Game_Status != gsNone;
}
bool NoReplay() {
    return !gMainWindow || (!gMainWindow->tmrForward->isActive() && !gMainWindow->tmrBackward->isActive());
}
} // namespace

void SetupMenus(QMainWindow* window) {
    g_items.clear();
    QMap<QString, QMenu*> menus;
    for (const MenuDef& m : kMenus) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QLatin1String(m.name) + QLatin1String("Main"));
        menus[QLatin1String(m.name)] = menu;
    }
    QMap<QString, int> counts;
    for (const ItemDef& d : kItems) {
        const QString name = QLatin1String(d.menu);
        const int index = ++counts[name];
        QMenu* menu = menus[name];
        QAction* a = nullptr;
        if (QLatin1String(d.caption) == QLatin1String("-")) {
            a = menu->addSeparator();
        } else if (QLatin1String(d.key) == QLatin1String("Recent")) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(d.caption));
            sub->setObjectName(QStringLiteral("mRecent%1").arg(index)); // filled by mRecent
            a = sub->menuAction();
        } else {
            a = menu->addAction(QString::fromUtf8(d.caption));
            const QString key = QLatin1String(d.key);
            a->setData(key);
            if (*d.shortcut) {
                a->setShortcut(QKeySequence(QLatin1String(d.shortcut)));
                a->setShortcutContext(Qt::ApplicationShortcut);
            }
            if (key == QLatin1String("AutoPlay") || key == QLatin1String("Pause") ||
                key == QLatin1String("ViewTool"))
                a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, window, [key] { m_Main::DoCommand(key); });
        }
        if (d.icon) a->setIcon(MenuIcon(QLatin1String(d.key)));
        a->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        g_items[a->objectName()] = a;
    }
    if (QAction* stop = Item(QStringLiteral("mReplay"), 6)) stop->setEnabled(false);
}

QAction* Item(const QString& menuName, int index) {
    return g_items.value(QStringLiteral("%1(%2)").arg(menuName).arg(index), nullptr);
}

bool CommandEnabled(const QString& key) {
    if (kNotBuilt.contains(key)) return false;
    if (key == QLatin1String("Restart") || key == QLatin1String("Save") || key == QLatin1String("Pause"))
        return Playing();
    if (key == QLatin1String("Close")) return GameShown();
    if (key == QLatin1String("Undo") || key == QLatin1String("UndoAll") || key == QLatin1String("Back"))
        return GameShown() && NoReplay() && gEngine->UndoPossible();
    if (key == QLatin1String("Redo") || key == QLatin1String("RedoAll") || key == QLatin1String("Forward"))
        return GameShown() && NoReplay() && gEngine->RedoPossible();
    if (key == QLatin1String("ReplayAll") || key == QLatin1String("MovesMan") ||
        key == QLatin1String("History"))
        return GameShown() && NoReplay() && gEngine->MoveStarted();
    if (key == QLatin1String("AutoPlay")) return !gGames->DisAutoPlay();
    return true;
}

void UpdateMenus() {
    for (QAction* a : std::as_const(g_items)) {
        const QString key = a->data().toString();
        // "Stop" is switched by the replay itself: on with its first step, off when it stops.
        if (key.isEmpty() || key == QLatin1String("Stop")) continue;
        a->setEnabled(CommandEnabled(key));
    }
    if (QAction* a = Item(QStringLiteral("mGame"), 4)) a->setChecked(mOptions::GetAutoPlay() != 0);
    if (QAction* a = Item(QStringLiteral("mGame"), 11)) a->setChecked(mOptions::GetShowToolbar() != 0);
    if (QAction* a = Item(QStringLiteral("mGame"), 9)) a->setChecked(gGamePlay->PauseStatus());
    if (!gMainWindow) return;
    // The toolbar's buttons mirror their items.
    QToolBar* bar = gMainWindow->Toolbar1();
    for (QAction* a : std::as_const(g_items)) {
        const QString key = a->data().toString();
        if (key.isEmpty()) continue;
        if (QAction* b = mToolbar::Button(bar, key)) {
            b->setEnabled(a->isEnabled());
            if (b->isCheckable()) b->setChecked(a->isChecked());
        }
    }
}

} // namespace mMenu
