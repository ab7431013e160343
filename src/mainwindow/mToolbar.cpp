/*
 * Lays out a toolbar from two fixed tables and shows or hides its buttons by the stored settings.
 * The key ties everything together: it names a place on the bar, the action built for it, the
 * command a press sends and the setting that stores the user's choice. BuildToolbar creates the
 * actions and records them in a map for that bar, and Button looks them up there. ApplyToolbar and
 * UpdateSeparators act on what Button finds, so they have an effect only once the bar has been
 * built.
 */
#include "mainwindow/mToolbar.h"

#include "core/RegKeys.h"
#include "core/mRegistry.h"
#include "mainwindow/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QToolBar>

namespace mToolbar {

namespace {

// The key travels in a property of its own, so the action's data stays free.
constexpr char kKeyProperty[] = "toolbarKey";

// The buttons of each built bar by key: the command state is refreshed ten times a second,
// and a search through the bar's actions and their properties for every command was a
// large part of it.
QHash<const QToolBar*, QHash<QString, QPointer<QAction>>>& ButtonMaps() {
    // The bar's address serves purely as a lookup value and is not dereferenced through the map.
    // The QPointer entries turn null when an action is deleted, so a lookup then gives null
    // instead of a stale pointer.
    static QHash<const QToolBar*, QHash<QString, QPointer<QAction>>> maps;
    return maps;
}

struct ButtonRow {
    const char* Key;
    const char* Caption;
    qint16 Default;
};

// The order is the public index: index n is row n - 1, so "Pause" is index 11 here and in
// kItemsTable. Moving a row means renumbering the Index values there.
const std::array<ButtonRow, kButtons> kTable = {{
    {"New", "New Game", 1},
    {"Select", "Select Game", 1},
    {"Restart", "Restart Game", 1},
    {"Open", "Open Game", 1},
    {"Save", "Save Game", 1},
    {"UndoAll", "Undo All", 0},
    {"Undo", "Undo", 1},
    {"Redo", "Redo", 1},
    {"RedoAll", "Redo All", 0},
    {"AutoPlay", "AutoPlay", 1},
    {"Pause", "PauseGame", 1},
    {"Back", "Replay Back", 1},
    {"Stop", "Replay Stop", 1},
    {"Forward", "Replay Forward", 1},
    {"MovesMan", "Moves Manager", 1},
    {"AddFav", "Add to Favorites", 1},
    {"OrgFav", "Organize Favorites", 0},
    {"AddPend", "Move to Pending List", 1},
    {"OrgPend", "Organize Pending List", 0},
    {"HighScore", "High Score", 0},
    {"GameStat", "Game Statistics", 1},
    {"Sounds", "Customize Sounds", 0},
    {"Background", "Customize Backgrounds", 1},
    {"Players", "Players", 0},
    {"AutoSave", "AutoSave", 0},
    {"Hot", "Hot Games", 0},
    {"History", "Game History", 0},
    {"Options", "Options", 1},
    {"Rules", "Rules", 1},
    {"Contents", "Help Contents", 0},
}};

// Separators need distinct keys too, because the button map holds one action per key. "Editor" and
// "Wizard" have index 0: ApplyToolbar never touches their visibility.
const std::array<ToolbarItem, kItems> kItemsTable = {{
    {"New", "New Game", 1},
    {"Select", "Select Game", 2},
    {"Restart", "Restart Game", 3},
    {"Sep1", nullptr, 0},
    {"Open", "Open a Saved Game", 4},
    {"Save", "Save Game", 5},
    {"Sep2", nullptr, 0},
    {"UndoAll", "Undo All", 6},
    {"Undo", "Undo", 7},
    {"Redo", "Redo", 8},
    {"RedoAll", "Redo All", 9},
    {"Sep3", nullptr, 0},
    {"AutoPlay", "AutoPlay", 10},
    {"Sep4", nullptr, 0},
    {"Pause", "Pause Game", 11},
    {"Sep5", nullptr, 0},
    {"Back", "Replay Back", 12},
    {"Stop", "Replay Stop", 13},
    {"Forward", "Replay Forward", 14},
    {"Sep6", nullptr, 0},
    {"MovesMan", "Moves Manager", 15},
    {"Sep7", nullptr, 0},
    {"AddFav", "Add to Favorites", 16},
    {"OrgFav", "Organize Favorites", 17},
    {"Sep8", nullptr, 0},
    {"AddPend", "Move to Pending List", 18},
    {"OrgPend", "Organize Pending List", 19},
    {"Sep9", nullptr, 0},
    {"HighScore", "High Score", 20},
    {"GameStat", "Game Statistics", 21},
    {"Sep10", nullptr, 0},
    {"Sounds", "Customize Sounds", 22},
    {"Background", "Customize Background", 23},
    {"Sep11", nullptr, 0},
    {"Players", "Players", 24},
    {"AutoSave", "AutoSave", 25},
    {"Hot", "Hot Games", 26},
    {"History", "Game History", 27},
    {"Options", "Options", 28},
    {"Editor", "Game Editor", 0},
    {"Wizard", "Add New Game Wizard", 0},
    {"Sep12", nullptr, 0},
    {"Rules", "Rules", 29},
    {"Contents", "Help Contents", 30},
}};

// Taken from the command table, so a button can be checked exactly when its menu item can; a key
// without a command gives a plain button.
bool IsCheckable(const QString& key) {
    const CommandRow* row = CommandTable::Find(key);
    return row && row->Checkable;
}

} // namespace

const std::array<ToolbarItem, kItems>& Items() {
    return kItemsTable;
}

ToolbarButtonRec GetButtonInfo(int index) {
    if (index < 1 || index > kButtons) return ToolbarButtonRec{};
    const ButtonRow& row = kTable[index - 1];
    return MakeButtonInfo(QLatin1String(row.Key), QLatin1String(row.Caption), row.Default);
}

ToolbarButtonRec MakeButtonInfo(const QString& key, const QString& caption, qint16 def) {
    return ToolbarButtonRec{key, caption, def};
}

qint16 GetButtonSetting(int index) {
    ToolbarButtonRec info = GetButtonInfo(index);
    // An index outside the table comes back with an empty key, so it ends here as 0 and the
    // settings are not read.
    if (info.Key.isEmpty()) return 0;
    return mRegistry::GetRegInt(RegKeys::Toolbar, info.Key, info.Default);
}

bool SaveButtonSetting(const QString& key, qint16 value) {
    return mRegistry::SaveRegInt(RegKeys::Toolbar, key, value);
}

void BuildToolbar(QToolBar* bar, std::function<void(const QString& key)> onCommand,
                  std::function<QIcon(const QString& key)> iconFor) {
    if (!bar) return;
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto& map = ButtonMaps()[bar];
    map.clear();
    // A later bar may be allocated at the same address; if it was not built here, a leftover map
    // would keep Button from searching its actions.
    QObject::connect(bar, &QObject::destroyed, [bar] { ButtonMaps().remove(bar); });
    for (const ToolbarItem& item : kItemsTable) {
        const QString key = QLatin1String(item.Key);
        QAction* action = nullptr;
        if (item.IsSeparator()) {
            action = bar->addSeparator();
        } else {
            action = new QAction(bar);
            action->setToolTip(QLatin1String(item.ToolTip));
            // Icon-only: the text is what a screen reader and an overflow menu show.
            action->setText(QLatin1String(item.ToolTip));
            action->setCheckable(IsCheckable(key));
            if (iconFor) action->setIcon(iconFor(key));
            // The callback and the key are copied into the lambda, since both outlive this call.
            // With the bar as context, the connection ends when the bar is destroyed.
            QObject::connect(action, &QAction::triggered, bar, [onCommand, key] {
                if (onCommand) onCommand(key);
            });
            bar->addAction(action);
        }
        action->setObjectName(key);
        action->setProperty(kKeyProperty, key);
        map.insert(key, action);
    }
}

void ApplyToolbar(QToolBar* bar) {
    if (!bar) return;
    for (int index = 1; index <= kButtons; ++index) {
        if (QAction* button = Button(bar, GetButtonInfo(index).Key))
            button->setVisible(GetButtonSetting(index) != 0);
    }
    // Comes last because separators are derived from the button visibility just set.
    UpdateSeparators(bar);
}

void UpdateSeparators(QToolBar* bar) {
    if (!bar) return;
    // Each separator follows its group: the customisable buttons since the separator before
    // it. Buttons that are always shown do not keep a separator.
    bool groupShown = false;
    // With "AutoPlay" hidden, "Sep4" after it is hidden too, while "Sep3" depends on "UndoAll" to
    // "RedoAll". The action's own visible flag is read, so the result is the same while the bar
    // itself is hidden.
    for (const ToolbarItem& item : kItemsTable) {
        QAction* action = Button(bar, QLatin1String(item.Key));
        if (item.IsSeparator()) {
            if (action) action->setVisible(groupShown);
            groupShown = false;
        } else if (item.Index != 0 && action && action->isVisible()) {
            groupShown = true;
        }
    }
}

QAction* Button(QToolBar* bar, const QString& key) {
    if (!bar || key.isEmpty()) return nullptr;
    auto built = ButtonMaps().constFind(bar);
    // For a built bar the map is final: an unknown key gives null without a search.
    if (built != ButtonMaps().constEnd()) return built->value(key);
    // A bar not built here.
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        // An action without the property yields an empty string, which cannot match because empty
        // keys were turned away above.
        if (action->property(kKeyProperty).toString() == key) return action;
    }
    return nullptr;
}

} // namespace mToolbar
