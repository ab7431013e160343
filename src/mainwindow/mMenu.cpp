#include "mainwindow/mMenu.h"

#include "mainwindow/CommandTable.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/m_Main.h"
#include "platform/IniFile.h"
#include "platform/MenuIcons.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <vector>

namespace mMenu {
namespace {
QHash<QString, QAction*> g_byKey; // item key -> its menu item
std::vector<CommandRow> g_rows;   // the rows the menus were built from
} // namespace

void SetupMenus(QMainWindow* window, std::span<const CommandRow> rows) {
    g_byKey.clear();
    g_rows.assign(rows.begin(), rows.end());
    QHash<QString, QMenu*> menus;
    for (const CommandTable::MenuRow& m : CommandTable::Menus()) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(m.Caption));
        menu->setObjectName(QLatin1String(m.Name) + QLatin1String("Main"));
        menus[QLatin1String(m.Name)] = menu;
    }
    for (const CommandRow& row : g_rows) {
        QMenu* menu = menus.value(QLatin1String(row.Menu));
        if (!menu) continue;
        const QString key = QLatin1String(row.Key);
        QAction* a = nullptr;
        if (row.IsSeparator()) {
            a = menu->addSeparator();
        } else if (row.SubMenu) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(row.Caption));
            // Opening it is a command of its own: like every command it stops a running replay.
            QObject::connect(sub, &QMenu::aboutToShow, window, [key] { m_Main::DoCommand(key); });
            a = sub->menuAction();
        } else {
            a = menu->addAction(QString::fromUtf8(row.Caption));
            a->setData(key);
            if (*row.Shortcut) {
                a->setShortcut(QKeySequence(QLatin1String(row.Shortcut)));
                a->setShortcutContext(Qt::ApplicationShortcut);
            }
            a->setCheckable(row.Checkable);
            QObject::connect(a, &QAction::triggered, window, [key] { m_Main::DoCommand(key); });
        }
        if (row.Icon) a->setIcon(MenuIcon(key));
        // The menu-icon control and the lists filled at run time know the items by name.
        const QString name = QLatin1String(row.ItemKey());
        a->setObjectName(name);
        if (!name.isEmpty()) g_byKey.insert(name, a);
    }
    if (QAction* stop = Action(QStringLiteral("Stop"))) stop->setEnabled(false);
}

QAction* Action(const QString& key) {
    return g_byKey.value(key, nullptr);
}

bool CommandEnabled(const QString& key) {
    const CommandRow* row = CommandTable::Find(key);
    return row && CommandTable::Enabled(*row);
}

void UpdateMenus() {
    // One look at the settings file for the whole refresh, which runs ten times a second.
    IniFile::SteadyScope settings;
    QToolBar* bar = gMainWindow ? gMainWindow->Toolbar1() : nullptr;
    for (const CommandRow& row : g_rows) {
        if (row.IsSeparator() || row.SubMenu) continue;
        QAction* a = Action(QLatin1String(row.Key));
        if (!a) continue;
        // A self-switched item (Stop) is set by what it controls: on with a replay's first
        // step, off when the replay stops.
        if (!row.SelfSwitched) a->setEnabled(CommandTable::Enabled(row));
        if (row.Checked) a->setChecked(row.Checked());
        // The toolbar's buttons mirror their items.
        if (QAction* b = mToolbar::Button(bar, QLatin1String(row.Key))) {
            b->setEnabled(a->isEnabled());
            if (b->isCheckable()) b->setChecked(a->isChecked());
        }
    }
}

} // namespace mMenu
