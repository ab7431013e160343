#include "SelectTest.h"

#include "core/CoreHooks.h"
#include "core/mCustomize.h"
#include "core/mGen1.h"
#include "library/frmSelect.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class SelectWindow : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        selectWav = SoundFor("Select");
    }
    // A wrong name is reported by EXPECT and not ASSERT, because ASSERT can only be used in a
    // function returning void. The null is still handed back to the caller.
    template <class W> static W* Find(QWidget& w, const char* name) {
        auto* found = w.findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Searches every level of the tree for the exact caption. Of several equal captions the first
    // found is returned, and null means there is none.
    static QTreeWidgetItem* Item(QTreeWidget* tree, const QString& caption) {
        const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static QStringList Lines(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // An item view receives its mouse events through the viewport, and visualItemRect gives
    // viewport coordinates, so the click has to go there and not to the view itself.
    static void Click(QAbstractItemView* view, const QRect& r) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The panels as shown: which of the chosen state's controls are visible, and where Cancel is.
    struct Panels {
        // chosen and blank are each true only when all the controls of their group are visible; a
        // group shown in part reads as false.
        bool chosen, blank, play, rules;
        int cancelLeft;
        bool operator==(const Panels&) const = default;
    };
    // isVisible also depends on the parent window, so the flags mean something only after Open. On
    // a dialog not yet shown all four would be false.
    static Panels Shown(QWidget& dlg) {
        return {Find<QLabel>(dlg, "imgMax")->isVisible() && Find<QWidget>(dlg, "lvSub")->isVisible() &&
                    Find<QWidget>(dlg, "lvDet")->isVisible() &&
                    Find<QWidget>(dlg, "PicPreview")->isVisible() &&
                    Find<QWidget>(dlg, "lbGame")->isVisible(),
                Find<QLabel>(dlg, "imgMin")->isVisible() && Find<QWidget>(dlg, "PicBlank")->isVisible() &&
                    Find<QWidget>(dlg, "PicBlankSub")->isVisible(),
                Find<QWidget>(dlg, "lbPlay")->isVisible(), Find<QWidget>(dlg, "lbRules")->isVisible(),
                Find<QWidget>(dlg, "lbCancel")->x()};
    }
    // Bob added and "Scarab" remembered in "All Games", so the window opens with it chosen.
    void RememberScarabForBob() {
        ASSERT_TRUE(mCustomize::AddPlayer("Bob"));
        ASSERT_TRUE(mSelect::SetSubKey("All", "Scarab"));
    }
    // Waits for the window to be exposed, because the tests that follow rely on visibility, layout
    // and keyboard focus.
    static void Open(frmSelect& dlg) {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // findText gives -1 for an unknown name, which would leave the box with no selection, so the
    // player must already be in the list.
    static void PickPlayer(frmSelect& dlg, const QString& name) {
        auto* players = Find<QComboBox>(dlg, "imcPlayer");
        players->setCurrentIndex(players->findText(name));
    }
    QString selectWav;
};

TEST_F(SelectWindow, OpensAsAFixedWindowWithTheBlankPanelsAndItsSound) {
    frmSelect dlg;
    Open(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Select a Game");
    EXPECT_EQ(dlg.size(), QSize(788, 515));
    EXPECT_EQ(player.Take(), selectWav);
    auto* lvMain = Find<QListWidget>(dlg, "lvMain");
    ASSERT_EQ(lvMain->count(), 12);
    EXPECT_EQ(lvMain->currentItem()->text(), "All Games") << "the first opening ever";
    EXPECT_EQ(lvMain->currentItem()->foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(lvMain->item(0)->foreground().color(), QColor(0, 0, 0));
    // Cancel stands at x 600 beside the blank panels and at 536 once a game is chosen and Play and
    // Rules are visible.
    EXPECT_EQ((Shown(dlg)), (Panels{false, true, false, false, 600}));
    EXPECT_EQ(Find<QComboBox>(dlg, "imcPlayer")->currentText(), mCustomize::GetCurPlayer());
    EXPECT_EQ(Find<QComboBox>(dlg, "imcPlayer")->toolTip(), "Select Player");
    for (const char* name : {"lvMain", "tvRight", "lvDet", "imcPlayer", "lbGame", "PicPreview", "lvSub"})
        EXPECT_TRUE(dlg.rect().contains(Find<QWidget>(dlg, name)->geometry())) << name;
}

TEST_F(SelectWindow, ACategoryAndAnEntryChosenWithTheMouseThenWithTheKeys) {
    // Gives the Hot category an entry, so that Item can find "Scarab" under its root further down.
    ASSERT_TRUE(mGen1::SetHotGame("Scarab", 1));
    frmSelect dlg;
    Open(dlg);
    auto* lvMain = Find<QListWidget>(dlg, "lvMain");
    auto* tree = Find<QTreeWidget>(dlg, "tvRight");

    Click(lvMain, lvMain->visualItemRect(lvMain->item(5))); // Hot Games
    EXPECT_EQ(mSelect::State().CurCategory, "Hot");
    EXPECT_EQ(lvMain->item(5)->foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(lvMain->item(2)->foreground().color(), QColor(0, 0, 0));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Hot Games");
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
    QTreeWidgetItem* scarab = Item(tree, "Scarab");
    ASSERT_NE(scarab, nullptr);
    Click(tree, tree->visualItemRect(scarab));
    EXPECT_EQ((Shown(dlg)), (Panels{true, false, true, true, 536}));
    EXPECT_EQ(Find<QLabel>(dlg, "lbGame")->text(), "Scarab");
    // value(1) yields an empty string when there are fewer than two lines, so a short list fails
    // the comparison instead of stopping the run.
    EXPECT_EQ(Lines(Find<QListWidget>(dlg, "lvDet")).value(1), "Game Number : Random");
    EXPECT_EQ(Lines(Find<QListWidget>(dlg, "lvSub")).size(), 6);
    EXPECT_FALSE(Find<QLabel>(dlg, "PicPreview")->pixmap().isNull());

    // Rules shows the chosen game's rules, modally, and the window stays open.
    QStringList rules;
    // The hook captures a local by reference, so it is reset right after the click, before that
    // local goes out of scope. Name and modal flag are joined into one text, "Scarab/1" here.
    Hooks().ShowRules = [&rules](const QString& name, qint16 modal) {
        rules << name + "/" + QString::number(modal);
    };
    QTest::mouseClick(Find<QPushButton>(dlg, "lbRules"), Qt::LeftButton);
    Hooks().ShowRules = nullptr;
    EXPECT_EQ(rules, QStringList{"Scarab/1"});
    EXPECT_TRUE(dlg.isVisible());

    // The root again: the blank panels, and Cancel back in its place.
    Click(tree, tree->visualItemRect(tree->topLevelItem(0)));
    EXPECT_EQ((Shown(dlg)), (Panels{false, true, false, false, 600}));

    // The keyboard: left to Favorites (empty), up to All Games, and down the tree.
    lvMain->setFocus();
    // Left leads from row 5 to row 4, so neighbouring rows of this list lie side by side.
    QTest::keyClick(lvMain, Qt::Key_Left);
    EXPECT_EQ(mSelect::State().CurCategory, "Fav");
    EXPECT_EQ(lvMain->item(4)->foreground().color(), QColor(200, 0, 0));
    // A category without games still has its root item, hence a count of 1 together with the blank
    // panels.
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ((Shown(dlg)), (Panels{false, true, false, false, 600}));
    QTest::keyClick(lvMain, Qt::Key_Up);
    EXPECT_EQ(mSelect::State().CurCategory, "All");
    tree->setFocus();
    // Starting from the root, the first Down lands on game 1 of gData and the second on game 2.
    // Moving the current item with the keys chooses a game just as a click does.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(mSelect::State().SelGName, gData->GetGName(1));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(mSelect::State().SelGName, gData->GetGName(2));
    // The choice is also remembered for its category, under the same key that RememberScarabForBob
    // fills in advance.
    EXPECT_EQ(mSelect::GetSubKey("All"), gData->GetGName(2));
    EXPECT_EQ(Find<QLabel>(dlg, "lbGame")->text(), gData->GetGName(2));
}

TEST_F(SelectWindow, PlayIsReachedWithTabAndEnterAndDealsTheGame) {
    RememberScarabForBob();
    frmSelect dlg;
    Open(dlg);
    EXPECT_EQ((Shown(dlg)), (Panels{true, false, true, true, 536})) << "the remembered entry is shown";
    PickPlayer(dlg, "Bob");
    auto* play = Find<QPushButton>(dlg, "lbPlay");
    // Stops after eight Tabs, so a Play button that cannot be reached ends in the ASSERT below and
    // not in an endless loop.
    for (int i = 0; i < 8 && QApplication::focusWidget() != play; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), play);
    QTest::keyClick(play, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.Started());
    EXPECT_EQ(gGamePlay->GameName, "Scarab");
    EXPECT_TRUE(gGamePlay->Game_Running);
    // The picked player and the main category are stored when the game starts; the Cancel test
    // checks that neither is written there.
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Bob");
    EXPECT_EQ(mSelect::GetMainKey(), "All");
}

TEST_F(SelectWindow, CancelWithSpaceClosesWithoutAGameOrANewPlayer) {
    RememberScarabForBob();
    frmSelect dlg;
    Open(dlg);
    PickPlayer(dlg, "Bob");
    auto* cancel = Find<QPushButton>(dlg, "lbCancel");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Space);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Started());
    EXPECT_FALSE(gGamePlay->Game_Running);
    EXPECT_EQ(mCustomize::GetCurPlayer(), "Player1");
    // Getting the default "none" back shows that no MainKey was stored at all.
    EXPECT_EQ(mRegistry::GetRegString("Select", "MainKey", "none"), "none");
}

} // namespace

namespace {

// Enter plays the chosen entry wherever the focus is, the Cancel area included; Escape cancels.
TEST_F(SelectWindow, EnterPlaysTheChosenEntryFromEveryControlAndEscapeCancels) {
    RememberScarabForBob();
    for (const char* focus : {"tvRight", "lvMain", "imcPlayer", "lbCancel", "lbRules"}) {
        SCOPED_TRACE(focus);
        gGamePlay->ClearArea();
        frmSelect dlg;
        Open(dlg);
        QWidget* w = Find<QWidget>(dlg, focus);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(dlg.Started());
        EXPECT_EQ(gGamePlay->GameName, "Scarab");
        EXPECT_TRUE(gGamePlay->Game_Running);
    }

    gGamePlay->ClearArea();
    frmSelect escaped;
    Open(escaped);
    QTest::keyClick(Find<QWidget>(escaped, "tvRight"), Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_FALSE(escaped.Started());
    EXPECT_FALSE(gGamePlay->Game_Running);
}

TEST_F(SelectWindow, EnterWithNothingChosenNeitherPlaysNorCloses) {
    frmSelect dlg;
    Open(dlg);
    ASSERT_FALSE(Find<QWidget>(dlg, "lbPlay")->isVisible());
    for (const char* focus : {"tvRight", "lbCancel"}) {
        QWidget* w = Find<QWidget>(dlg, focus);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible()) << focus;
    }
    EXPECT_FALSE(dlg.Started());
}

// Each way of opening a category builds its tree once: the tree is emptied once per build.
TEST_F(SelectWindow, EachOpeningOfACategoryBuildsItsTreeOnce) {
    frmSelect dlg;
    Open(dlg);
    auto* lvMain = Find<QListWidget>(dlg, "lvMain");
    auto* tree = Find<QTreeWidget>(dlg, "tvRight");
    int builds = 0;
    QObject::connect(tree->model(), &QAbstractItemModel::modelReset, [&builds] { ++builds; });

    Click(lvMain, lvMain->visualItemRect(lvMain->item(5)));
    EXPECT_EQ(builds, 1) << "a click on another category";
    EXPECT_EQ(mSelect::State().CurCategory, "Hot");
    Click(lvMain, lvMain->visualItemRect(lvMain->item(5)));
    EXPECT_EQ(builds, 2) << "a click on the open category opens it again";
    lvMain->setFocus();
    QTest::keyClick(lvMain, Qt::Key_Down);
    EXPECT_EQ(builds, 3) << "a key";
}

} // namespace
