#include "platform/qMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// One solid colour fills the icon, so sampling a single pixel is enough to tell which picture of
// the list was used.
QIcon Swatch(Qt::GlobalColor colour) {
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

// A window with a File menu (with a "Recently Saved" sub-menu) and a Favorites menu, their
// items named as the main window names them, the control attached to it.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QMainWindow>();
        file = window->menuBar()->addMenu("&File");
        newGame = file->addAction("&New Game");
        newGame->setObjectName("New");
        file->addAction("unnamed");
        recentSaved = file->addMenu("Recently Saved");
        recentSaved->menuAction()->setObjectName("RecentSaved");

        fav = window->menuBar()->addMenu("Favorites");
        fav->setObjectName("mFavMain");
        fav->addAction("&Add to Favorites")->setObjectName("AddFav");
        fav->addSeparator()->setObjectName("FavoritesList");

        control = std::make_unique<qMenu>();
        control->SetImageList({Swatch(Qt::red), Swatch(Qt::blue)});
        control->AttachForm(window.get());
    }

    // Opens the item's menu and clicks the item with the mouse, as the user would.
    static void Click(QMenu* menu, QAction* action) {
        // popup() returns at once, unlike exec(), so the code can go on to click. A failed
        // assertion below leaves this helper but not the test that called it.
        menu->popup(QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The item's rectangle comes from the menu's layout, which is why the wait for the exposed
        // window comes first.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QCoreApplication::processEvents();
    }

    // Adds under Favorites with picture index 0 and returns the new id, or 0 when the control
    // refuses. The parent id is looked up afresh on each call, so this also works after the
    // control has been replaced.
    qint32 AddFavorite(const QString& caption, const QString& key, qint32 code = 400) {
        return control->AddItem(caption, key, "", code, control->ItemID("mFavMain"), 0);
    }

    // Declared before the control, so at the end of a test the control is destroyed first. The raw
    // pointers below belong to the window and must not be used once it is gone.
    std::unique_ptr<QMainWindow> window;
    QMenu* file = nullptr;
    QMenu* recentSaved = nullptr;
    QMenu* fav = nullptr;
    QAction* newGame = nullptr;
    std::unique_ptr<qMenu> control;
};

TEST_F(MenuTest, AttachFormFindsTheWindowsNamedItemsAndMenus) {
    for (const char* key : {"New", "RecentSaved", "mFavMain", "AddFav", "FavoritesList"}) {
        const qint32 id = control->ItemID(key);
        EXPECT_NE(id, 0) << key;
        EXPECT_EQ(control->ItemKey(id), key);
    }
    EXPECT_EQ(control->Action("New"), newGame);
    EXPECT_EQ(control->Action("mFavMain"), fav->menuAction());
    EXPECT_EQ(control->ItemID("unnamed"), 0);
    EXPECT_EQ(control->ItemID("mfile(1)"), 0) << "keys are compared exactly";
    EXPECT_EQ(control->ItemKey(0), "");
    EXPECT_EQ(control->ItemKey(9999), "");
}

TEST_F(MenuTest, ItemIconTakesThePictureAtItsZeroBasedIndex) {
    ASSERT_TRUE(control->ItemIcon("New", 1));
    EXPECT_EQ(newGame->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    ASSERT_TRUE(control->ItemIcon("New", 2)); // past the list: no icon
    EXPECT_TRUE(newGame->icon().isNull());
    EXPECT_FALSE(control->ItemIcon("nothing", 0));
}

TEST_F(MenuTest, AddedItemsFollowTheMenusItemsInOrderAndKeepTheirValues) {
    const qint32 a = AddFavorite("Spider - 12", "/fav/a.lw0");
    const qint32 b =
        control->AddItem("Scarab - 7", "/fav/b.lw0", "start text", 401, control->ItemID("mFavMain"));
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);

    const QList<QAction*> actions = fav->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[2], control->ActionById(a));
    EXPECT_EQ(actions[3], control->ActionById(b));
    EXPECT_FALSE(control->ActionById(a)->icon().isNull());
    EXPECT_TRUE(control->ActionById(b)->icon().isNull()) << "index -1: no icon";

    EXPECT_EQ(control->ItemKey(b), "/fav/b.lw0");
    EXPECT_EQ(control->ItemCode("/fav/b.lw0"), 401);
    EXPECT_EQ(control->ItemData("/fav/b.lw0"), "start text");
    const QString data = "  /home/p/My & Games/x.lw1 ";
    ASSERT_TRUE(control->SetItemData("/fav/b.lw0", data));
    EXPECT_EQ(control->ItemData("/fav/b.lw0"), data);
    EXPECT_EQ(control->ItemCaption("/fav/b.lw0"), "Scarab - 7");
    EXPECT_EQ(control->ItemCaption("New"), "&New Game");
}

TEST_F(MenuTest, AddItemRefusesAnUnknownParentAndAKeyInUse) {
    ASSERT_NE(AddFavorite("one", "k"), 0);
    EXPECT_EQ(AddFavorite("two", "k"), 0);
    EXPECT_EQ(AddFavorite("three", "New"), 0);
    EXPECT_EQ(control->AddItem("x", "y", "", 0, 9999), 0);
    EXPECT_EQ(control->AddItem("x", "y", "", 0, 0), 0);
    EXPECT_EQ(fav->actions().size(), 3);
    EXPECT_EQ(control->ItemCaption("k"), "one");
}

TEST_F(MenuTest, ClickingADynamicItemRaisesItemClickWithItsKeyCodeAndData) {
    struct Case {
        const char* parent;
        const char* key;
        qint32 code;
        const char* data;
    };
    const Case cases[] = {
        {"mFavMain", "/fav/Spider - 3.lw0", 400, ""},
        {"RecentSaved", "200/saved/a.lw0", 200, "/saved/a.lw0"},
        {"RecentSaved", "200None", 0, ""}, // the placeholder: the router ignores code 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const qint32 id = control->AddItem(c.key, c.key, "", c.code, control->ItemID(c.parent), 0);
        ASSERT_NE(id, 0);
        control->SetItemData(c.key, c.data);
        QSignalSpy spy(control.get(), &qMenu::ItemClick);
        QMenu* menu = control->Action(c.parent)->menu();
        Click(menu, control->ActionById(id));
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy[0][0].toInt(), id);
        EXPECT_EQ(spy[0][1].toString(), c.key);
        EXPECT_EQ(spy[0][2].toInt(), c.code);
        EXPECT_EQ(spy[0][3].toString(), c.data);
        menu->close();
    }
}

TEST_F(MenuTest, AFixedOrDisabledItemRaisesNoItemClick) {
    const qint32 id = AddFavorite("Spider - 1", "/fav/s.lw0");
    QSignalSpy spy(control.get(), &qMenu::ItemClick);
    // This spy proves that the click reached the fixed item, so the silence of the other spy is
    // not just a missed click.
    QSignalSpy fixedSpy(newGame, &QAction::triggered);
    Click(file, newGame);
    EXPECT_EQ(fixedSpy.size(), 1);
    ASSERT_TRUE(control->ItemEnabled("/fav/s.lw0", false));
    EXPECT_FALSE(control->ActionById(id)->isEnabled());
    Click(fav, control->ActionById(id));
    // One check covers both clicks: the one on the window's own item and the one on the disabled
    // item.
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(MenuTest, DynamicCaptionsShowAmpersandsAsTextNeverAsMnemonics) {
    struct Case {
        const char* caption;
        const char* shown;
    };
    const Case cases[] = {
        {"Tom & Jerry", "Tom && Jerry"}, {"&Spider", "&&Spider"},
        {"a&&b&", "a&&&&b&&"},           {"tab\there", "tab here"}, // a tab would start the shortcut column
        {"<b>bold</b>", "<b>bold</b>"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString key = QString::number(++n);
        ASSERT_NE(AddFavorite(c.caption, key), 0);
        QAction* action = control->Action(key);
        EXPECT_EQ(action->text(), c.shown);
        EXPECT_TRUE(QKeySequence::mnemonic(action->text()).isEmpty());
        EXPECT_EQ(control->ItemCaption(key), c.caption);
    }

    // A pending game put in play: its caption grows and it is greyed out.
    ASSERT_TRUE(control->SetItemCaption("1", "Tom & Jerry - (Now Playing)"));
    EXPECT_EQ(control->Action("1")->text(), "Tom && Jerry - (Now Playing)");
    EXPECT_EQ(control->ItemCaption("1"), "Tom & Jerry - (Now Playing)");
    // The window's own captions keep their mnemonics.
    ASSERT_TRUE(control->SetItemCaption("New", "&New Game"));
    EXPECT_EQ(newGame->text(), "&New Game");
}

TEST_F(MenuTest, AFolderHoldsItsItemsAndRemovingItRemovesThem) {
    const qint32 folder = AddFavorite("Evening & Night", "/fav/Evening");
    // The folder began as an ordinary item. Adding a child under its id is what gives its action a
    // menu.
    const qint32 inner = control->AddItem("Coral - 5", "/fav/Evening/c.lw0", "", 400, folder, -1);
    ASSERT_NE(inner, 0);
    // A QPointer turns null when its object is deleted, so the test can observe the deletion
    // without touching freed memory.
    QPointer<QAction> folderAction = control->ActionById(folder);
    QPointer<QAction> innerAction = control->ActionById(inner);
    ASSERT_NE(folderAction->menu(), nullptr);
    EXPECT_EQ(folderAction->menu()->actions(), QList<QAction*>{innerAction.data()});

    ASSERT_TRUE(control->RemoveItem("/fav/Evening"));
    EXPECT_EQ(control->ItemID("/fav/Evening"), 0);
    EXPECT_EQ(control->ItemID("/fav/Evening/c.lw0"), 0);
    EXPECT_EQ(control->ItemKey(inner), "");
    EXPECT_EQ(fav->actions().size(), 2);
    // The actions are deleted later, not inside RemoveItem. No event loop runs here, so the
    // pending deletions are carried out by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(folderAction.isNull());
    EXPECT_TRUE(innerAction.isNull());
    EXPECT_FALSE(control->RemoveItem("/fav/Evening"));

    // The key is free again: the menu can be rebuilt.
    EXPECT_NE(AddFavorite("Evening & Night", "/fav/Evening"), 0);
}

TEST_F(MenuTest, ClearSubItemsRemovesTheAddedItemsOnly) {
    const qint32 parent = control->ItemID("RecentSaved");
    control->AddItem("a", "200a", "", 200, parent);
    control->AddItem("b", "200b", "", 200, parent);
    AddFavorite("f", "/fav/f.lw0");

    ASSERT_TRUE(control->ClearSubItems("RecentSaved"));
    EXPECT_TRUE(recentSaved->actions().isEmpty());
    EXPECT_EQ(control->ItemID("200a"), 0);
    EXPECT_NE(control->ItemID("RecentSaved"), 0);
    EXPECT_NE(control->AddItem("a", "200a", "", 200, parent), 0);

    ASSERT_TRUE(control->ClearSubItems("mFavMain"));
    EXPECT_EQ(fav->actions().size(), 2) << "Add to Favorites and the separator stay";
    EXPECT_NE(control->ItemID("AddFav"), 0);
    EXPECT_FALSE(control->ClearSubItems("nothing"));
}

TEST_F(MenuTest, AClickHandlerMayRebuildTheMenuUnderTheClickedItem) {
    const qint32 id = AddFavorite("Spider - 9", "/pend/a.lw0", 300);
    int clicks = 0;
    QObject::connect(control.get(), &qMenu::ItemClick,
                     [&](qint32, const QString& key, qint32, const QString&) {
                         ++clicks;
                         // This removes the very action whose click is still being delivered.
                         // Deleting it on the spot would destroy the sender in the middle of its
                         // own signal, so the deletion has to wait.
                         control->RemoveItem(key);
                         AddFavorite("Spider - 9 - (Now Playing)", "/pend/a.lw0", 300);
                     });
    Click(fav, control->ActionById(id));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(control->ItemCaption("/pend/a.lw0"), "Spider - 9 - (Now Playing)");
    EXPECT_EQ(fav->actions().size(), 3);
}

TEST_F(MenuTest, TheControlAndTheWindowMayGoInEitherOrder) {
    AddFavorite("x", "/fav/x.lw0");
    control.reset();
    EXPECT_EQ(fav->actions().size(), 2) << "no item is left that nobody answers";

    control = std::make_unique<qMenu>();
    control->AttachForm(window.get());
    AddFavorite("y", "/fav/y.lw0");
    window.reset();
    // The window took its actions with it, but the control still knows the key: Action gives null
    // and ItemEnabled fails, while RemoveItem succeeds because there is an entry to drop.
    EXPECT_EQ(control->Action("/fav/y.lw0"), nullptr);
    EXPECT_FALSE(control->ItemEnabled("/fav/y.lw0", true));
    EXPECT_TRUE(control->RemoveItem("/fav/y.lw0"));
}

} // namespace
