#include "TestEnv.h"
#include "TestMenus.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "library/mFavorites.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/mMenu.h"
#include "platform/qMenu.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// One line per item of a menu as the player meets it with no game on the table:
// caption, shortcut, icon ("i"), checkable ("c") and ticked ("v"), greyed ("off"), and
// "> " before a sub-menu.
QStringList Listing(QMenu* menu) {
    QStringList lines{menu->title()};
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << QStringLiteral("  -");
            continue;
        }
        QString line = QStringLiteral("  ") + (a->menu() ? QStringLiteral("> ") : QString()) + a->text();
        if (!a->shortcut().isEmpty()) line += QStringLiteral(" [") + a->shortcut().toString() + ']';
        if (!a->icon().isNull()) line += QStringLiteral(" i");
        if (a->isCheckable()) line += a->isChecked() ? QStringLiteral(" cv") : QStringLiteral(" c");
        if (!a->isEnabled()) line += QStringLiteral(" off");
        lines << line;
    }
    return lines;
}

class MenuBarTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        BuildTestMenus(window, menu);
    }
    void TearDown() override {
        menu.reset();
        window.reset();
        CoreTest::TearDown();
    }
    QStringList Listing() const {
        QStringList lines;
        for (QAction* top : window->menuBar()->actions())
            lines << ::Listing(top->menu());
        return lines;
    }

    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<qMenu> menu;
};

TEST_F(MenuBarTest, TheNineMenusReadAsThePlayerKnowsThem) {
    mMenu::UpdateMenus();
    const QStringList expected = {
        "&File",
        "  &New Game [F2] i",
        "  &Select Game [F3] i",
        "  &Restart Game i off",
        "  -",
        "  Select a Number",
        "  -",
        "  Open Game [Ctrl+O] i",
        "  Save Game [Ctrl+S] i off",
        "  -",
        "  &Close Game off",
        "  -",
        "  > Recently Saved i",
        "  > Recently Opened i",
        "  > Recently Played i",
        "  -",
        "  E&xit",
        "&Game",
        "  &Undo [Ctrl+Z] i off",
        "  &Redo [Ctrl+X] i off",
        "  -",
        "  Autoplay [F7] i cv",
        "  -",
        "  U&ndo All [Ctrl+C] i off",
        "  R&edo All [Ctrl+V] i off",
        "  -",
        "  Pause Game [F8] i c off",
        "  -",
        "  View Toolbar cv",
        "&Replay",
        "  &Forward [Shift+F1] i off",
        "  &Back [Shift+F2] i off",
        "  -",
        "  Replay &All off",
        "  -",
        "  Sto&p i off",
        "  -",
        "  Moves Manager [Ctrl+M] i off",
        "Favorites",
        "  &Add to Favorites [Ctrl+A] i off",
        "  &Organize Favorites [Ctrl+F] i",
        "  -",
        "Pending List",
        "  Move to Pending List [Ctrl+P] i off",
        "  Organize Pending List [Ctrl+Y] i",
        "  -",
        "Statistics",
        "  &High Scores [F9] i",
        "  &Log Statistics",
        "  -",
        "  &Game Statistics [F4] i",
        "  -",
        "  &Session Statistics",
        "Customize",
        "  Toolbar i",
        "  -",
        "  Sounds i",
        "  Animation",
        "  -",
        "  Background [Ctrl+D] i",
        "  -",
        "  Card Deck",
        "&Tools",
        "  &Players [Ctrl+L] i",
        "  AutoSave i",
        "  -",
        "  Hot Games  i",
        "  &Game History [Ctrl+H] i off",
        "  -",
        "  Options i",
        "  -",
        "  Game Editor i",
        "  -",
        "  New Game Wizard i",
        "&Help",
        "  Rules [F1] i",
        "  Contents i",
        "  -",
        "  About...",
    };
    EXPECT_EQ(Listing(), expected);
}

// What a menu shows, the lists filled at run time included: captions, "-" for a separator,
// "(hidden)" after an item the player does not see.
QStringList Shown(const QMenu* menu) {
    QStringList shown;
    for (QAction* a : menu->actions())
        shown << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                     (a->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    return shown;
}

QMenu* SubMenu(const QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
}

// A row added at the top of a menu moves every item below it down by one; the recent
// lists, the favorites and the pending games still hang where the player looks for them.
TEST_F(MenuBarTest, ARowAddedAboveTheListsLeavesThemInPlace) {
    const CommandRow added[] = {{.Key = "AddedFile", .Menu = "mFile", .Caption = "Added"},
                                {.Key = "AddedFav", .Menu = "mFav", .Caption = "Added"},
                                {.Key = "AddedPend", .Menu = "mPend", .Caption = "Added"}};
    std::vector<CommandRow> rows;
    const char* previous = "";
    for (const CommandRow& row : CommandTable::Rows()) {
        if (QLatin1String(row.Menu) != QLatin1String(previous))
            for (const CommandRow& extra : added)
                if (QLatin1String(extra.Menu) == QLatin1String(row.Menu)) rows.push_back(extra);
        rows.push_back(row);
        previous = row.Menu;
    }
    menu.reset();
    window = std::make_unique<QMainWindow>();
    mMenu::SetupMenus(window.get(), rows);
    menu = std::make_unique<qMenu>();
    menu->AttachForm(window.get());
    mRecent::SetMenu(menu.get());
    mFavorites::SetMenu(menu.get());
    mPending::SetMenu(menu.get());

    const QString saved = WriteFile(home->Path() + "/saved.lw0", "x");
    const QString opened = WriteFile(home->Path() + "/opened.lw0", "x");
    gFunc->AddtoMRU(1, saved);
    gFunc->AddtoMRU(2, opened);
    gFunc->AddtoMRU(0, "Spider - 5");
    mRecent::RefreshRecentMenus();
    const QString favorite =
        WriteFile(gData->FavFolder() + "/Best", "\"Spider\",909,\"Ann\",#2020-01-02#\r\n");
    mFavorites::RefreshFavMenu();
    const QString pending = WriteFile(
        gData->PendingFolder() + "/Spider-32.lw0",
        "Spider\r\n 32 \r\n 95 \r\n 0 \r\n-32 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 4 \r\n 13 \r\n 10 \r\n"
        " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    mPending::RefreshPendMenu();

    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 9);
    QMenu* file = bar[0]->menu();
    EXPECT_EQ(Shown(file).mid(0, 2), (QStringList{"Added", "&New Game"}));
    for (const auto& [caption, entry] :
         {std::pair{"Recently Saved", saved}, std::pair{"Recently Opened", opened},
          std::pair{"Recently Played", QString("Spider - 5")}}) {
        QMenu* sub = SubMenu(file, caption);
        ASSERT_NE(sub, nullptr) << caption;
        EXPECT_EQ(Shown(sub), QStringList{qMenu::MenuText(entry)}) << caption;
    }
    EXPECT_EQ(Shown(bar[3]->menu()),
              (QStringList{"Added", "&Add to Favorites", "&Organize Favorites", "-", "Best"}));
    EXPECT_EQ(Shown(bar[4]->menu()), (QStringList{"Added", "Move to Pending List", "Organize Pending List",
                                                  "-", "Spider-32 (0% Completed)"}));
    // With nothing to list, the separator goes, and only the separator.
    ASSERT_TRUE(QFile::remove(favorite));
    ASSERT_TRUE(QFile::remove(pending));
    mFavorites::RefreshFavMenu();
    mPending::RefreshPendMenu();
    EXPECT_EQ(Shown(bar[3]->menu()),
              (QStringList{"Added", "&Add to Favorites", "&Organize Favorites", "- (hidden)"}));
    EXPECT_EQ(Shown(bar[4]->menu()),
              (QStringList{"Added", "Move to Pending List", "Organize Pending List", "- (hidden)"}));

    mRecent::SetMenu(nullptr);
    mFavorites::SetMenu(nullptr);
    mPending::SetMenu(nullptr);
}

} // namespace
