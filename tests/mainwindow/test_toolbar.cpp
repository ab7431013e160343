#include "../customise/CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/cSound.h"
#include "core/mRegistry.h"
#include "mainwindow/frmToolbar.h"
#include "mainwindow/mToolbar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolBar>

namespace {

// The thirty customisable keys in table order, so entry i here is GetButtonInfo(i + 1) and row i
// of the dialog. Editor and Wizard are on the bar but not in this list, because the table has no
// entry for them.
const QStringList kAllButtons = {"New",      "Select",    "Restart",  "Open",     "Save",       "UndoAll",
                                 "Undo",     "Redo",      "RedoAll",  "AutoPlay", "Pause",      "Back",
                                 "Stop",     "Forward",   "MovesMan", "AddFav",   "OrgFav",     "AddPend",
                                 "OrgPend",  "HighScore", "GameStat", "Sounds",   "Background", "Players",
                                 "AutoSave", "Hot",       "History",  "Options",  "Rules",      "Contents"};

// Eleven keys. Each separator group keeps at least one button outside this list, for example Undo
// and Redo for Sep3 and Options for Sep12, so the defaults hide no separator and the hidden
// actions are exactly these.
const QStringList kHiddenByDefault = {"UndoAll", "RedoAll",  "OrgFav", "OrgPend", "HighScore", "Sounds",
                                      "Players", "AutoSave", "Hot",    "History", "Contents"};

// Which buttons keep each separator shown.
const QList<QPair<QString, QStringList>> kSeparatorGroups = {
    {"Sep1", {"New", "Select", "Restart"}},
    {"Sep2", {"Open", "Save"}},
    {"Sep3", {"UndoAll", "Undo", "Redo", "RedoAll"}},
    {"Sep4", {"AutoPlay"}},
    {"Sep5", {"Pause"}},
    {"Sep6", {"Back", "Stop", "Forward"}},
    {"Sep7", {"MovesMan"}},
    {"Sep8", {"AddFav", "OrgFav"}},
    {"Sep9", {"AddPend", "OrgPend"}},
    {"Sep10", {"HighScore", "GameStat"}},
    {"Sep11", {"Sounds", "Background"}},
    {"Sep12", {"Players", "AutoSave", "Hot", "History", "Options"}},
};

// A toolbar built as the main window builds it, recording every key pressed.
class ToolbarTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        bar = std::make_unique<QToolBar>();
        mToolbar::BuildToolbar(
            bar.get(), [this](const QString& key) { pressed << key; },
            [](const QString& key) {
                // The hue comes from the key's hash, cut to 0 to 359 as fromHsv requires. The same
                // key gives the same picture on each call, which lets the dialog test compare a
                // row's icon with that of its button.
                QPixmap pixmap(16, 16);
                pixmap.fill(QColor::fromHsv(qHash(key) % 360, 200, 200));
                return QIcon(pixmap);
            });
    }
    void TearDown() override {
        bar.reset();
        CustomiseTest::TearDown();
    }

    QAction* Act(const QString& key) const { return mToolbar::Button(bar.get(), key); }

    // The keys of the visible actions, left to right.
    QStringList Visible() const {
        // QAction::isVisible gives the action's own flag, so the answer is right although this bar
        // is not put on screen. Separators have object names too and count as places.
        QStringList keys;
        for (QAction* action : bar->actions())
            if (action->isVisible()) keys << action->objectName();
        return keys;
    }
    // Keys come in bar order with separators among them, so a result such as Save, Pause, Sep5,
    // Contents can be compared as a list without sorting.
    QStringList HiddenKeys() const {
        QStringList keys;
        for (QAction* action : bar->actions())
            if (!action->isVisible()) keys << action->objectName();
        return keys;
    }

    // Writes the store only; the bar keeps its old state until ApplyToolbar runs. A failed ASSERT
    // leaves just this helper, not the calling test.
    void Store(const QStringList& keys, qint16 value) {
        for (const QString& key : keys)
            ASSERT_TRUE(mToolbar::SaveButtonSetting(key, value));
    }
    // The stored value of a button, -999 when nothing is stored.
    static qint16 Stored(const QString& key) { return mRegistry::GetRegInt(RegKeys::Toolbar, key, -999); }

    std::unique_ptr<QToolBar> bar;
    QStringList pressed;
};

} // namespace

// The 44 places are the thirty customisable buttons, Editor, Wizard and twelve separators.
TEST_F(ToolbarTest, BuildsTheFortyFourPlacesInOrderWithTheirTooltips) {
    struct Place {
        const char* key;
        const char* tip; // nullptr: separator
    };
    const Place expected[] = {
        {"New", "New Game"},
        {"Select", "Select Game"},
        {"Restart", "Restart Game"},
        {"Sep1", nullptr},
        {"Open", "Open a Saved Game"},
        {"Save", "Save Game"},
        {"Sep2", nullptr},
        {"UndoAll", "Undo All"},
        {"Undo", "Undo"},
        {"Redo", "Redo"},
        {"RedoAll", "Redo All"},
        {"Sep3", nullptr},
        {"AutoPlay", "AutoPlay"},
        {"Sep4", nullptr},
        {"Pause", "Pause Game"},
        {"Sep5", nullptr},
        {"Back", "Replay Back"},
        {"Stop", "Replay Stop"},
        {"Forward", "Replay Forward"},
        {"Sep6", nullptr},
        {"MovesMan", "Moves Manager"},
        {"Sep7", nullptr},
        {"AddFav", "Add to Favorites"},
        {"OrgFav", "Organize Favorites"},
        {"Sep8", nullptr},
        {"AddPend", "Move to Pending List"},
        {"OrgPend", "Organize Pending List"},
        {"Sep9", nullptr},
        {"HighScore", "High Score"},
        {"GameStat", "Game Statistics"},
        {"Sep10", nullptr},
        {"Sounds", "Customize Sounds"},
        {"Background", "Customize Background"},
        {"Sep11", nullptr},
        {"Players", "Players"},
        {"AutoSave", "AutoSave"},
        {"Hot", "Hot Games"},
        {"History", "Game History"},
        {"Options", "Options"},
        {"Editor", "Game Editor"},
        {"Wizard", "Add New Game Wizard"},
        {"Sep12", nullptr},
        {"Rules", "Rules"},
        {"Contents", "Help Contents"},
    };
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 44);
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (int i = 0; i < 44; ++i) {
        SCOPED_TRACE(expected[i].key);
        QAction* action = actions[i];
        EXPECT_EQ(Act(expected[i].key), action);
        EXPECT_EQ(action->isSeparator(), expected[i].tip == nullptr);
        if (expected[i].tip) {
            EXPECT_EQ(action->toolTip(), expected[i].tip);
            EXPECT_FALSE(action->icon().isNull());
        }
        const bool pressable = QString(expected[i].key) == "AutoPlay" || QString(expected[i].key) == "Pause";
        EXPECT_EQ(action->isCheckable(), pressable);
    }
    EXPECT_EQ(Act("Toolbar"), nullptr);
    EXPECT_EQ(Act(""), nullptr);
}

TEST_F(ToolbarTest, EveryButtonHandsItsOwnKeyToTheCommand) {
    QStringList expected;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) continue;
        // Each name is noted before its action is triggered, so equal lists prove one call per
        // button, with its own key and in bar order.
        expected << action->objectName();
        action->trigger();
    }
    EXPECT_EQ(pressed, expected);
    EXPECT_TRUE(pressed.contains("Editor"));
    EXPECT_TRUE(pressed.contains("Wizard"));
    // A checkable button shows pressed after a press, like the option it stands for.
    EXPECT_TRUE(Act("AutoPlay")->isChecked());
}

TEST_F(ToolbarTest, ButtonsAreFoundByKeyOnlyWhileTheyExist) {
    QAction* undo = Act("Undo");
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->objectName(), "Undo");
    EXPECT_EQ(Act("NoSuchKey"), nullptr);
    // Deleting an action also takes it off the bar, so Button has to notice that it is gone and
    // must not return the old pointer.
    delete undo;
    EXPECT_EQ(Act("Undo"), nullptr) << "a deleted button is not handed out";
    // A bar built again finds its new buttons; one that was never built is searched.
    mToolbar::BuildToolbar(bar.get(), {}, {});
    ASSERT_TRUE(Act("Undo"));
    EXPECT_NE(Act("Undo"), Act("Redo"));
    QToolBar plain;
    QAction* own = plain.addAction("own");
    // The object name is empty and this bar never went through BuildToolbar, so the toolbarKey
    // property is what Button has to match.
    own->setProperty("toolbarKey", "Own");
    EXPECT_EQ(mToolbar::Button(&plain, "Own"), own);
}

TEST_F(ToolbarTest, CustomisableTableGivesKeysCaptionsAndDefaults) {
    // Captions are kept apart from the tooltips because some differ: Open Game against Open a
    // Saved Game, PauseGame against Pause Game, Customize Backgrounds against Customize
    // Background.
    const QStringList captions = {"New Game",
                                  "Select Game",
                                  "Restart Game",
                                  "Open Game",
                                  "Save Game",
                                  "Undo All",
                                  "Undo",
                                  "Redo",
                                  "Redo All",
                                  "AutoPlay",
                                  "PauseGame",
                                  "Replay Back",
                                  "Replay Stop",
                                  "Replay Forward",
                                  "Moves Manager",
                                  "Add to Favorites",
                                  "Organize Favorites",
                                  "Move to Pending List",
                                  "Organize Pending List",
                                  "High Score",
                                  "Game Statistics",
                                  "Customize Sounds",
                                  "Customize Backgrounds",
                                  "Players",
                                  "AutoSave",
                                  "Hot Games",
                                  "Game History",
                                  "Options",
                                  "Rules",
                                  "Help Contents"};
    // The table counts from 1 and the lists here from 0, hence index - 1. With nothing stored yet,
    // GetButtonSetting has to give the same number as the default.
    for (int index = 1; index <= 30; ++index) {
        SCOPED_TRACE(index);
        ToolbarButtonRec info = mToolbar::GetButtonInfo(index);
        const QString& key = kAllButtons[index - 1];
        EXPECT_EQ(info.Key, key);
        EXPECT_EQ(info.Caption, captions[index - 1]);
        EXPECT_EQ(info.Default, kHiddenByDefault.contains(key) ? 0 : 1);
        EXPECT_EQ(mToolbar::GetButtonSetting(index), info.Default);
    }
    // An index outside 1 to 30 yields a blank record with default 0, so a caller can recognise it
    // by the empty Key.
    for (int outside : {0, 31, -1}) {
        ToolbarButtonRec info = mToolbar::GetButtonInfo(outside);
        EXPECT_TRUE(info.Key.isEmpty());
        EXPECT_TRUE(info.Caption.isEmpty());
        EXPECT_EQ(info.Default, 0);
    }
}

TEST_F(ToolbarTest, NewStoreShowsTheDefaultButtonsAndEverySeparator) {
    mToolbar::ApplyToolbar(bar.get());
    QStringList hidden = HiddenKeys();
    hidden.sort();
    QStringList expected = kHiddenByDefault;
    expected.sort();
    EXPECT_EQ(hidden, expected);
    // 33 places stay: 19 customisable buttons, Editor, Wizard and all 12 separators.
    EXPECT_EQ(Visible().size(), 44 - 11);
    EXPECT_TRUE(Act("Editor")->isVisible());
    EXPECT_TRUE(Act("Wizard")->isVisible());
}

TEST_F(ToolbarTest, ApplyHidesExactlyTheButtonsStoredAsHidden) {
    Store(kAllButtons, 1);
    Store({"Save", "Pause", "Contents"}, 0);
    mToolbar::ApplyToolbar(bar.get());
    // Pause is alone in its group, so Sep5 goes with it. Save leaves Open to hold Sep2, and
    // Contents has no separator after it.
    EXPECT_EQ(HiddenKeys(), (QStringList{"Save", "Pause", "Sep5", "Contents"}));

    // A later apply follows the store both ways.
    Store({"Pause"}, 1);
    Store({"New"}, 0);
    mToolbar::ApplyToolbar(bar.get());
    EXPECT_EQ(HiddenKeys(), (QStringList{"New", "Save", "Contents"}));
}

TEST_F(ToolbarTest, ValuesWrittenByOtherToolsCountAsShownOrFallBackToTheDefault) {
    // Contents is hidden by default, so seeing it proves that 2 counts as shown. Undo checks that
    // a negative number is not taken for hidden.
    Store({"Contents"}, 2);
    Store({"Undo"}, -1);
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Toolbar, "Save", "off")); // not a number: the default
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Toolbar, "Hot", ""));     // empty is not missing
    mToolbar::ApplyToolbar(bar.get());
    EXPECT_TRUE(Act("Contents")->isVisible());
    EXPECT_TRUE(Act("Undo")->isVisible());
    EXPECT_TRUE(Act("Save")->isVisible());
    EXPECT_FALSE(Act("Hot")->isVisible());
}

// A settings file kept from an earlier run: its choices are found under the same keys.
TEST_F(ToolbarTest, AStoredChoiceOfButtonsLoadsFromTheSettingsFile) {
    const QString ini = home->ConfigHome() + "/Quenmoor Technologies/Loomwell 6.0.ini";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).absolutePath()));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Toolbar]\r\nNew=0\r\nSelect=0\r\nRestart=0\r\nUndoAll=1\r\nHighScore=1\r\nContents=1\r\n"
            "Options=0\r\n");
    f.close();
    mToolbar::ApplyToolbar(bar.get());
    // Options was the last shown button of its group: Editor and Wizard keep no separator.
    EXPECT_EQ(
        Visible().join(' ').toStdString(),
        "Open Save Sep2 UndoAll Undo Redo Sep3 AutoPlay Sep4 Pause Sep5 Back Stop Forward Sep6 MovesMan "
        "Sep7 AddFav Sep8 AddPend Sep9 HighScore GameStat Sep10 Background Sep11 Editor Wizard Rules "
        "Contents");
}

TEST_F(ToolbarTest, EachSeparatorFollowsOnlyItsOwnGroup) {
    for (const auto& [sep, group] : kSeparatorGroups) {
        SCOPED_TRACE(sep.toStdString());
        Store(kAllButtons, 1);
        // Leaves the first button alone in its group. For a group of one, such as Sep4, mid(1) is
        // empty and nothing more is stored.
        Store(group.mid(1), 0);
        mToolbar::ApplyToolbar(bar.get());
        EXPECT_TRUE(Act(sep)->isVisible()) << "one button of the group is enough";

        Store(group.mid(0, 1), 0);
        mToolbar::ApplyToolbar(bar.get());
        QStringList hidden = HiddenKeys();
        // With the group's own buttons taken out, the list may hold its separator and nothing
        // else, which shows that no neighbouring separator went too.
        for (const QString& key : group)
            hidden.removeOne(key);
        EXPECT_EQ(hidden, QStringList{sep});
    }
}

TEST_F(ToolbarTest, EditorAndWizardNeverKeepTheLastSeparator) {
    // These five are the whole Sep12 group. Editor and Wizard stand between Options and Sep12 and
    // stay visible, yet the separator goes.
    Store({"Players", "AutoSave", "Hot", "History", "Options"}, 0);
    mToolbar::ApplyToolbar(bar.get());
    EXPECT_FALSE(Act("Sep12")->isVisible());
    EXPECT_TRUE(Act("Editor")->isVisible());
    EXPECT_TRUE(Act("Wizard")->isVisible());
    EXPECT_TRUE(Act("Sep11")->isVisible());

    // Nothing stands after the last two buttons, so hiding them touches no separator.
    Store(kAllButtons, 1);
    Store({"Rules", "Contents"}, 0);
    mToolbar::ApplyToolbar(bar.get());
    EXPECT_EQ(HiddenKeys(), (QStringList{"Rules", "Contents"}));
}

TEST_F(ToolbarTest, UpdateSeparatorsReadsTheButtonsAsTheyAreShownNow) {
    Store(kAllButtons, 1);
    mToolbar::ApplyToolbar(bar.get());
    Act("AutoPlay")->setVisible(false); // not from the store
    // The store still says 1 for AutoPlay, so ApplyToolbar would bring the button back.
    // UpdateSeparators looks at the action's flag instead and hides Sep4, whose group is AutoPlay
    // alone.
    mToolbar::UpdateSeparators(bar.get());
    EXPECT_EQ(HiddenKeys(), (QStringList{"AutoPlay", "Sep4"}));
}

TEST_F(ToolbarTest, WithoutAToolbarNothingHappens) {
    mToolbar::BuildToolbar(nullptr, {}, {});
    mToolbar::ApplyToolbar(nullptr);
    mToolbar::UpdateSeparators(nullptr);
    EXPECT_EQ(mToolbar::Button(nullptr, "New"), nullptr);

    QToolBar plain;
    // An empty command and an empty icon source are both allowed: the buttons are still built, a
    // press does nothing and the icons stay null.
    mToolbar::BuildToolbar(&plain, {}, {});
    mToolbar::Button(&plain, "New")->trigger(); // no command handler: ignored
    EXPECT_TRUE(mToolbar::Button(&plain, "New")->icon().isNull());
}

// The dialog's logic -------------------------------------------------------------------------

TEST_F(ToolbarTest, LogicListsTheThirtyButtonsTickedFromTheStoreAndSoundsOnLoad) {
    QString wav = UserWav("toolbar.wav");
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Toolbar, wav));
    // Three stored values are set against the defaults: New is switched off, Hot on, and 2 in
    // Contents has to show as a tick. The expression for expected below repeats exactly these.
    Store({"New"}, 0);
    Store({"Hot"}, 1);
    Store({"Contents"}, 2);
    int applied = 0;
    frmToolbarLogic logic([&] { ++applied; });
    logic.Load();
    EXPECT_EQ(player.Take(), wav);
    ASSERT_EQ(logic.Rows().size(), 30);
    for (int i = 0; i < 30; ++i) {
        const auto& row = logic.Rows()[i];
        SCOPED_TRACE(row.Key.toStdString());
        EXPECT_EQ(row.Key, kAllButtons[i]);
        EXPECT_EQ(row.Caption, mToolbar::GetButtonInfo(i + 1).Caption);
        bool expected = (!kHiddenByDefault.contains(row.Key) || row.Key == "Hot" || row.Key == "Contents") &&
                        row.Key != "New";
        EXPECT_EQ(row.Checked, expected);
    }
    // Opening shows and changes nothing.
    EXPECT_EQ(applied, 0);
    // Load turns 2 into a tick for display but leaves 2 in the store, and writes no default for
    // Undo.
    EXPECT_EQ(Stored("Contents"), 2);
    EXPECT_EQ(Stored("Undo"), -999);
}

TEST_F(ToolbarTest, LogicStoresEachTickAtOnceAndApplies) {
    int applied = 0;
    // The logic is given no toolbar. Its callback applies the store to the bar, so the bar can
    // only change if the value was stored before the callback ran.
    frmToolbarLogic logic([&] {
        ++applied;
        mToolbar::ApplyToolbar(bar.get());
    });
    logic.Load();
    const int autoPlay = kAllButtons.indexOf("AutoPlay");
    ASSERT_TRUE(logic.ItemCheck(autoPlay, false));
    EXPECT_EQ(Stored("AutoPlay"), 0);
    EXPECT_FALSE(logic.Rows()[autoPlay].Checked);
    EXPECT_FALSE(Act("AutoPlay")->isVisible());
    EXPECT_FALSE(Act("Sep4")->isVisible());
    EXPECT_EQ(applied, 1);

    const int history = kAllButtons.indexOf("History");
    ASSERT_TRUE(logic.ItemCheck(history, true));
    EXPECT_EQ(Stored("History"), 1);
    EXPECT_TRUE(Act("History")->isVisible());
    EXPECT_EQ(applied, 2);

    // Rows count from 0 to 29 here. A row outside that range is refused and does not run the
    // callback.
    EXPECT_FALSE(logic.ItemCheck(30, true));
    EXPECT_FALSE(logic.ItemCheck(-1, true));
    EXPECT_EQ(applied, 2);
}

TEST_F(ToolbarTest, SelectAllAndLoadDefaultsStoreEveryButton) {
    frmToolbarLogic logic([&] { mToolbar::ApplyToolbar(bar.get()); });
    logic.Load();
    ASSERT_TRUE(logic.SelectAll());
    for (const QString& key : kAllButtons)
        EXPECT_EQ(Stored(key), 1) << key.toStdString();
    for (const auto& row : logic.Rows())
        EXPECT_TRUE(row.Checked);
    EXPECT_TRUE(HiddenKeys().isEmpty());

    // The leftover 2 must be overwritten with the default 0. LoadDefaults writes each default as a
    // real value and does not just delete the entry, or Stored would give -999.
    Store({"Contents"}, 2);
    ASSERT_TRUE(logic.LoadDefaults());
    for (int index = 1; index <= 30; ++index) {
        ToolbarButtonRec info = mToolbar::GetButtonInfo(index);
        EXPECT_EQ(Stored(info.Key), info.Default) << info.Key.toStdString();
        EXPECT_EQ(logic.Rows()[index - 1].Checked, info.Default == 1);
    }
    EXPECT_EQ(HiddenKeys().size(), 11);
}

TEST_F(ToolbarTest, LogicReportsAFailedWriteAndShowsWhatIsStored) {
    int applied = 0;
    frmToolbarLogic logic([&] { ++applied; });
    logic.Load();
    // Broken only after Load, so the rows already show good values. Undo has no stored value and
    // defaults to shown; the failed write therefore leaves its row ticked although false was asked
    // for.
    BreakSettingsStore();
    const int undo = kAllButtons.indexOf("Undo");
    EXPECT_FALSE(logic.ItemCheck(undo, false));
    EXPECT_TRUE(logic.Rows()[undo].Checked);
    EXPECT_EQ(messages->texts.size(), 1);

    EXPECT_FALSE(logic.SelectAll());
    EXPECT_FALSE(logic.Rows()[kAllButtons.indexOf("Hot")].Checked);
    EXPECT_EQ(messages->texts.size(), 2); // one message, not one per button
    // The callback has run for both failed calls as well, so it is no sign of success; the return
    // value is.
    EXPECT_EQ(applied, 2);
}

// The dialog ---------------------------------------------------------------------------------

namespace {

// Where a click ticks or unticks a row of the list.
QPoint CheckBoxCentre(QListWidget* list, int row) {
    // The style works out where the check box lies from the features named here. Icon, text and
    // icon size have to match what the list draws, or the computed centre could miss the box. The
    // result is in viewport coordinates, so clicks must go to list->viewport().
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                       QStyleOptionViewItem::HasDisplay;
    option.decorationSize = list->iconSize();
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

} // namespace

TEST_F(ToolbarTest, DialogShowsItsControlsAndTheToolbarsPictures) {
    frmToolbar dlg(bar.get());
    EXPECT_EQ(dlg.windowTitle(), "Customize Toolbar");
    EXPECT_EQ(dlg.cmdDefault->text(), "Load Defaults");
    EXPECT_EQ(dlg.cmdSelectAll->text(), "Select All");
    EXPECT_EQ(dlg.Command1->text(), "Close");
    EXPECT_TRUE(dlg.Command1->isDefault());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);
    ASSERT_EQ(dlg.lvTool->count(), 30);
    for (int i = 0; i < 30; ++i) {
        QListWidgetItem* item = dlg.lvTool->item(i);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(item->text(), mToolbar::GetButtonInfo(i + 1).Caption);
        EXPECT_EQ(item->checkState(),
                  kHiddenByDefault.contains(kAllButtons[i]) ? Qt::Unchecked : Qt::Checked);
        // QIcon has no comparison, so both are rendered at 16 pixels and compared as images.
        EXPECT_EQ(item->icon().pixmap(16).toImage(), Act(kAllButtons[i])->icon().pixmap(16).toImage());
    }
    // Showing the ticks wrote nothing.
    for (const QString& key : kAllButtons)
        EXPECT_EQ(Stored(key), -999) << key.toStdString();
}

TEST_F(ToolbarTest, DialogClicksAndKeysChangeTheToolbarAtOnceAndCloseKeepsThem) {
    mToolbar::ApplyToolbar(bar.get());
    frmToolbar dlg(bar.get());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.lvTool;

    const int newRow = kAllButtons.indexOf("New");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxCentre(list, newRow));
    EXPECT_EQ(list->item(newRow)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Stored("New"), 0);
    EXPECT_FALSE(Act("New")->isVisible());
    EXPECT_TRUE(dlg.isVisible());

    const int hotRow = kAllButtons.indexOf("Hot");
    list->setCurrentRow(hotRow);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->item(hotRow)->checkState(), Qt::Checked);
    EXPECT_EQ(Stored("Hot"), 1);
    EXPECT_TRUE(Act("Hot")->isVisible());

    QTest::mouseClick(dlg.cmdSelectAll, Qt::LeftButton);
    EXPECT_TRUE(HiddenKeys().isEmpty());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);

    QTest::mouseClick(dlg.cmdDefault, Qt::LeftButton);
    EXPECT_EQ(HiddenKeys().size(), 11);
    EXPECT_EQ(list->item(hotRow)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Stored("Hot"), 0);

    // Ticks Hot again after Load Defaults has cleared it, so that a value differing from the
    // default is in place when Escape closes the dialog as Rejected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxCentre(list, hotRow));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Closing undoes nothing: a toolbar built at the next start shows the choice.
    EXPECT_EQ(Stored("Hot"), 1);
    QToolBar next;
    mToolbar::BuildToolbar(&next, {}, {});
    mToolbar::ApplyToolbar(&next);
    EXPECT_TRUE(mToolbar::Button(&next, "Hot")->isVisible());
    EXPECT_TRUE(mToolbar::Button(&next, "Sep12")->isVisible());
}

TEST_F(ToolbarTest, EnterPressesCloseAndACallerCanTakeTheApply) {
    mToolbar::ApplyToolbar(bar.get());
    int applied = 0;
    frmToolbar dlg(bar.get(), [&] { ++applied; });
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.cmdSelectAll, Qt::LeftButton);
    // One call for all thirty ticks. The values are stored, but this callback does not touch the
    // bar, so its eleven buttons remain hidden.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(HiddenKeys().size(), 11) << "the caller's apply replaces the dialog's own";
    dlg.lvTool->setFocus();
    // The list leaves Return to the dialog, whose default button Command1 accepts; Escape in the
    // test above rejected.
    QTest::keyClick(dlg.lvTool, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}
