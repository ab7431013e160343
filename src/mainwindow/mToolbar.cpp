#include "mainwindow/mToolbar.h"

#include "core/RegKeys.h"
#include "core/mRegistry.h"
#include "mainwindow/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QToolBar>

#include <algorithm>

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

// The toolbar as the command rows' buttons lay it out, built once.
struct Layout {
    std::vector<ToolbarItem> items;
    std::vector<ToolbarButtonRec> buttons; // the customisable ones, left to right
};

const Layout& TheLayout() {
    static const Layout layout = [] {
        std::vector<const CommandRow*> rows;
        for (const CommandRow& row : CommandTable::Rows())
            if (row.HasButton()) rows.push_back(&row);
        std::ranges::stable_sort(rows, {}, [](const CommandRow* row) { return row->Button.Place; });
        Layout built;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ToolbarButton& button = rows[i]->Button;
            if (i > 0 && button.Group != rows[i - 1]->Button.Group)
                built.items.push_back({QStringLiteral("Sep%1").arg(rows[i - 1]->Button.Group), QString(), 0});
            const QString key = QLatin1String(rows[i]->Key);
            const QString tip = QLatin1String(button.ToolTip);
            qint16 index = 0;
            if (!button.Fixed) {
                built.buttons.push_back(MakeButtonInfo(
                    key, button.Caption ? QLatin1String(button.Caption) : tip, button.Shown ? 1 : 0));
                index = qint16(built.buttons.size());
            }
            built.items.push_back({key, tip, index});
        }
        return built;
    }();
    return layout;
}

// Taken from the command table, so a button can be checked exactly when its menu item can; a key
// without a command gives a plain button.
bool IsCheckable(const QString& key) {
    const CommandRow* row = CommandTable::Find(key);
    return row && row->Checkable;
}

} // namespace

const std::vector<ToolbarItem>& Items() {
    return TheLayout().items;
}

int ButtonCount() {
    return int(TheLayout().buttons.size());
}

ToolbarButtonRec GetButtonInfo(int index) {
    if (index < 1 || index > ButtonCount()) return ToolbarButtonRec{};
    return TheLayout().buttons[std::size_t(index - 1)];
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
    QObject::connect(bar, &QObject::destroyed, [bar] { ButtonMaps().remove(bar); });
    for (const ToolbarItem& item : Items()) {
        const QString& key = item.Key;
        QAction* action = nullptr;
        if (item.IsSeparator()) {
            action = bar->addSeparator();
        } else {
            action = new QAction(bar);
            action->setToolTip(item.ToolTip);
            // Icon-only: the text is what a screen reader and an overflow menu show.
            action->setText(item.ToolTip);
            action->setCheckable(IsCheckable(key));
            if (iconFor) action->setIcon(iconFor(key));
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
    for (int index = 1; index <= ButtonCount(); ++index) {
        if (QAction* button = Button(bar, GetButtonInfo(index).Key))
            button->setVisible(GetButtonSetting(index) != 0);
    }
    UpdateSeparators(bar);
}

void UpdateSeparators(QToolBar* bar) {
    if (!bar) return;
    // Each separator follows its group: the customisable buttons since the separator before
    // it. Buttons that are always shown do not keep a separator.
    bool groupShown = false;
    for (const ToolbarItem& item : Items()) {
        QAction* action = Button(bar, item.Key);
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
