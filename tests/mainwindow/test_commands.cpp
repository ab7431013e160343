#include "MainWindowTest.h"

#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mToolbar.h"
#include "mainwindow/m_Main.h"

#include <QAction>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <map>

namespace {

// The table is the one source of the menus, the toolbar and the dispatcher, so what they
// show must be exactly what it says.
TEST(CommandTableTest, KeysAndShortcutsAreUniqueAndEveryToolbarPlaceIsACommand) {
    QSet<QString> names, shortcuts;
    for (const CommandRow& row : CommandTable::Rows()) {
        // The menu-icon control knows one item per name: a second would take the first's lists.
        if (const QString name = row.ItemKey(); !name.isEmpty()) {
            EXPECT_FALSE(names.contains(name)) << row.ItemKey();
            names.insert(name);
        }
        if (row.IsSeparator()) continue;
        if (*row.Shortcut) {
            EXPECT_FALSE(shortcuts.contains(row.Shortcut)) << row.Shortcut;
            shortcuts.insert(row.Shortcut);
        }
        EXPECT_EQ(row.Checked != nullptr, row.Checkable) << row.Key;
    }
    for (const auto& place : mToolbar::Items()) {
        if (place.IsSeparator()) continue;
        const CommandRow* row = CommandTable::Find(place.Key);
        ASSERT_NE(row, nullptr) << place.Key.toStdString();
        EXPECT_FALSE(row->SubMenu) << place.Key.toStdString();
    }
    EXPECT_EQ(CommandTable::Find(""), nullptr) << "a separator is no command";
}

// The toolbar is laid out by place; a place taken twice or a group split by another would
// give two buttons one spot or two separators one name.
TEST(CommandTableTest, EveryButtonHasAPlaceOfItsOwnAndEachGroupStandsTogether) {
    std::map<int, const CommandRow*> byPlace;
    for (const CommandRow& row : CommandTable::Rows()) {
        if (!row.HasButton()) continue;
        EXPECT_TRUE(byPlace.emplace(row.Button.Place, &row).second) << row.Key;
        EXPECT_NE(*row.Button.ToolTip, '\0') << row.Key;
    }
    int group = 0;
    for (const auto& [place, row] : byPlace) {
        EXPECT_TRUE(row->Button.Group == group || row->Button.Group == group + 1) << row->Key;
        group = row->Button.Group;
    }
}

class CommandsTest : public MainWindowTest {};

TEST_F(CommandsTest, MenusAndToolbarShowEachRow) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3))));
    mMenu::UpdateMenus();
    for (const CommandRow& row : CommandTable::Rows()) {
        if (row.IsSeparator() || row.SubMenu) continue;
        QAction* item = mMenu::Action(row.Key);
        ASSERT_NE(item, nullptr) << row.Key;
        EXPECT_EQ(item->text(), QString::fromUtf8(row.Caption)) << row.Key;
        EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(row.Shortcut))) << row.Key;
        EXPECT_EQ(item->isCheckable(), row.Checkable) << row.Key;
        // A row that switches itself may differ from what the table computes, so it is left out
        // here. The check for unbuilt rows below still applies to it.
        if (!row.SelfSwitched) {
            EXPECT_EQ(item->isEnabled(), CommandTable::Enabled(row)) << row.Key;
        }
        if (!row.Built) {
            EXPECT_FALSE(item->isEnabled()) << row.Key << " has no window yet";
        }
        // The lookup may give null, because a command need not have a place on the toolbar.
        QAction* button = mToolbar::Button(window->Toolbar1(), row.Key);
        if (button && button->isVisible()) { // a hidden action always reads as disabled
            EXPECT_EQ(button->isEnabled(), item->isEnabled()) << row.Key;
            EXPECT_EQ(button->isCheckable(), row.Checkable) << row.Key;
        }
    }
}

TEST_F(CommandsTest, ACommandThatIsNotBuiltRunsNothing) {
    for (const CommandRow& row : CommandTable::Rows()) {
        if (row.IsSeparator() || row.Built) continue;
        EXPECT_FALSE(mMenu::CommandEnabled(row.Key)) << row.Key;
        m_Main::DoCommand(row.Key); // must neither crash nor open anything
    }
    EXPECT_FALSE(mMenu::CommandEnabled("NoSuchCommand"));
}

} // namespace
