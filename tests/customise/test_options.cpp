#include "MenuHost.h"
#include "SoundRecorder.h"
#include "TestEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cFunc.h"
#include "core/cSound.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "customise/frmOptions.h"
#include "library/mRecent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Holds a getter and setter as plain function pointers, so one loop can put every option through
// the same checks. The def member is the value expected while nothing usable is stored.
struct Option {
    const char* name;
    qint16 (*get)();
    bool (*set)(qint16);
    qint16 def;
};

// The round-trip test tells flags from the range by def == 1, so a new row with another default
// must accept 3 as a value.
const Option kOptions[] = {
    {RegKeys::GameSave, mOptions::GetGameSave, mOptions::SetGameSave, 1},
    {RegKeys::EnableInc, mOptions::GetEnableInc, mOptions::SetEnableInc, 1},
    {RegKeys::EnableFin, mOptions::GetEnableFin, mOptions::SetEnableFin, 1},
    {RegKeys::ShowTime, mOptions::GetShowTime, mOptions::SetShowTime, 1},
    {RegKeys::ShowScore, mOptions::GetShowScore, mOptions::SetShowScore, 1},
    {RegKeys::ShowMoves, mOptions::GetShowMoves, mOptions::SetShowMoves, 1},
    {RegKeys::ShowCardsLeft, mOptions::GetShowCardsLeft, mOptions::SetShowCardsLeft, 1},
    {RegKeys::ShowToolbar, mOptions::GetShowToolbar, mOptions::SetShowToolbar, 1},
    {RegKeys::AutoPlay, mOptions::GetAutoPlay, mOptions::SetAutoPlay, 1},
    {RegKeys::RangeIndex, mOptions::GetRangeIndex, mOptions::SetRangeIndex, 6},
};

// Reads the registry without going through mOptions. The fallback -1 is neither a flag (0 or 1)
// nor a range index (1 to 15), so it stands for "nothing stored".
qint16 Stored(const char* name) {
    return mRegistry::GetRegInt(RegKeys::Options, name, -1);
}

using OptionsTest = CoreTest;

TEST_F(OptionsTest, FirstRunReadsEveryDefaultAndStoresNothing) {
    for (const Option& o : kOptions) {
        EXPECT_EQ(o.get(), o.def) << o.name;
        // Reading a default must not write it back.
        EXPECT_EQ(Stored(o.name), -1) << o.name;
    }
}

// Each setter must write its own value and only that one.
TEST_F(OptionsTest, EachValueRoundTripsUnderItsOwnName) {
    for (const Option& o : kOptions) {
        // Picks a valid value that differs from the default: a flag goes from 1 to 0, the range
        // index from 6 to 3.
        qint16 changed = o.def == 1 ? 0 : 3;
        ASSERT_TRUE(o.set(changed)) << o.name;
        EXPECT_EQ(o.get(), changed) << o.name;
        EXPECT_EQ(Stored(o.name), changed) << o.name;
        for (const Option& other : kOptions) {
            if (&other != &o) {
                EXPECT_EQ(other.get(), other.def) << o.name << " changed " << other.name;
            }
        }
        // Later rows expect all other options at their defaults, so the changed one has to be put
        // back before the next pass.
        ASSERT_TRUE(o.set(o.def));
    }
}

TEST_F(OptionsTest, UnusableStoredValuesReadAsTheDefault) {
    struct Case {
        const char* name;
        QString stored;
        qint16 expected;
    };
    // The accepted values 0, 15 and 1 differ from their option's default or sit on a limit, which
    // shows that stored text is really used. 70000 does not even fit a qint16.
    const Case cases[] = {
        {RegKeys::ShowTime, "2", 1},     {RegKeys::ShowScore, "-1", 1}, {RegKeys::AutoPlay, "on", 1},
        {RegKeys::ShowMoves, "0", 0},    {RegKeys::RangeIndex, "0", 6}, {RegKeys::RangeIndex, "16", 6},
        {RegKeys::RangeIndex, "-3", 6},  {RegKeys::RangeIndex, "x", 6}, {RegKeys::RangeIndex, "70000", 6},
        {RegKeys::RangeIndex, "15", 15}, {RegKeys::RangeIndex, "1", 1},
    };
    for (const Case& c : cases) {
        // Saved as raw text because the setters would refuse or normalise such values.
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Options, c.name, c.stored));
        const Option* o = nullptr;
        for (const Option& each : kOptions) {
            if (QLatin1String(each.name) == QLatin1String(c.name)) o = &each;
        }
        // Stops the test before the pointer is used if a case names an option that is absent from
        // the table.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->get(), c.expected) << c.name << " stored as " << c.stored.toStdString();
    }
}

TEST_F(OptionsTest, RangeIndexOutsideItsDigitsIsNotStored) {
    // Starting from 9 instead of the default 6 shows that a refused call keeps the old value and
    // does not reset it.
    ASSERT_TRUE(mOptions::SetRangeIndex(9));
    for (qint16 bad : {qint16(0), qint16(16), qint16(-1), qint16(32767)}) {
        EXPECT_FALSE(mOptions::SetRangeIndex(bad)) << bad;
        EXPECT_EQ(Stored(RegKeys::RangeIndex), 9) << bad;
    }
}

TEST_F(OptionsTest, FlagsStoreOnlyZeroOrOne) {
    mOptions::SetShowTime(5);
    EXPECT_EQ(Stored(RegKeys::ShowTime), 1);
}

// Item i reads 10^(i+1) - 1, so item 0 is 9 and item 5 is 999,999. The stored range index is the
// item's position plus one.
TEST(OptionsRanges, ItemsAreTenToThePowerMinusOneGrouped) {
    QStringList texts = mOptions::OptionsLogic::RangeTexts();
    ASSERT_EQ(texts.size(), 15);
    EXPECT_EQ(texts[0], "9");
    EXPECT_EQ(texts[3], "9,999");
    EXPECT_EQ(texts[5], "999,999");
    EXPECT_EQ(texts[9], "9,999,999,999"); // beyond 32 bits
    EXPECT_EQ(texts[14], "999,999,999,999,999");
}

// ---- the dialog ----

class OptionsDialogTest : public CoreTest {
protected:
    // The recording player is a local of the test body and is already destroyed here, so the sound
    // module must let go of it before the base class cleans up.
    void TearDown() override {
        mSound::SetPlayer(nullptr);
        CoreTest::TearDown();
    }

    // Uses EXPECT because gtest's ASSERT macros only work in functions returning void.
    template <class T> static T* Find(QWidget& dialog, const char* name) {
        T* w = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Brings the control's tab to the front, as a user would before clicking it.
    static void ShowTabOf(QWidget& dialog, QWidget* control) {
        auto* tabs = Find<QTabWidget>(dialog, "SSTab1");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
        }
    }

    // A check box is stretched to the page's width; a user clicks its box, at the left.
    static void Click(QWidget& dialog, QAbstractButton* button) {
        ShowTabOf(dialog, button);
        QPoint at =
            qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
};

// Pairs each check box with the registry value it should edit. The range has a combo box instead,
// and AutoPlay and ShowToolbar are covered by the Esc test.
const std::pair<const char*, const char*> kBoxes[] = {
    {"chkTime", RegKeys::ShowTime},     {"chkScore", RegKeys::ShowScore},
    {"chkMoves", RegKeys::ShowMoves},   {"chkCardsLeft", RegKeys::ShowCardsLeft},
    {"chkGameSave", RegKeys::GameSave}, {"chkInc", RegKeys::EnableInc},
    {"chkFin", RegKeys::EnableFin},
};

TEST_F(OptionsDialogTest, FirstOpeningShowsDefaultsStoresNothingAndPlaysItsSound) {
    RecordingPlayer player;
    mSound::SetPlayer(&player);
    const QString wav = WriteFile(home->Path() + "/options.wav", TinyWav());
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Options, wav));
    frmOptions dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(player.played, QStringList{wav});
    EXPECT_EQ(Find<QTabWidget>(dialog, "SSTab1")->currentIndex(), 0);
    for (auto [box, name] : kBoxes) {
        EXPECT_TRUE(Find<QCheckBox>(dialog, box)->isChecked()) << box;
        EXPECT_EQ(Stored(name), -1) << box;
    }
    auto* range = Find<QComboBox>(dialog, "imcRange");
    EXPECT_EQ(range->count(), 15);
    EXPECT_EQ(range->currentText(), "999,999");
    EXPECT_FALSE(range->itemIcon(0).isNull());
    EXPECT_EQ(Stored(RegKeys::RangeIndex), -1);
    // No recent lists yet: nothing to clear.
    for (const char* b : {"cmdrSave", "cmdrOpen", "cmdrPlay"})
        EXPECT_FALSE(Find<QPushButton>(dialog, b)->isEnabled());
}

TEST_F(OptionsDialogTest, EachBoxShowsItsOwnStoredValue) {
    for (auto [box, name] : kBoxes) {
        for (auto [other, otherName] : kBoxes)
            mRegistry::SaveRegInt(RegKeys::Options, otherName, 1);
        // Has to follow the inner loop, which also writes 1 under this name.
        mRegistry::SaveRegInt(RegKeys::Options, name, 0);
        frmOptions dialog;
        for (auto [other, otherName] : kBoxes) {
            // Comparing pointers is enough here: both come from the same table, and different
            // names are different literals.
            EXPECT_EQ(Find<QCheckBox>(dialog, other)->isChecked(), other != box)
                << "stored " << box << " off";
        }
    }
}

TEST_F(OptionsDialogTest, ClickingABoxStoresItAtOnce) {
    frmOptions dialog;
    dialog.show();
    for (auto [box, name] : kBoxes) {
        auto* check = Find<QCheckBox>(dialog, box);
        // The box starts checked by default, so the first click must store 0 and the second an
        // explicit 1.
        Click(dialog, check);
        EXPECT_EQ(Stored(name), 0) << box;
        Click(dialog, check);
        EXPECT_EQ(Stored(name), 1) << box;
    }
}

TEST_F(OptionsDialogTest, SpaceOnABoxStoresItToo) {
    frmOptions dialog;
    dialog.show();
    auto* check = Find<QCheckBox>(dialog, "chkGameSave");
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(mOptions::GetGameSave(), 0);
}

TEST_F(OptionsDialogTest, ChoosingTheFirstRangeStoresOneDigit) {
    frmOptions dialog;
    dialog.show();
    auto* range = Find<QComboBox>(dialog, "imcRange");
    ShowTabOf(dialog, range);
    // Home and End change a closed combo box directly, without opening its popup. Item 0 must
    // store 1 and item 14 must store 15.
    QTest::keyClick(range, Qt::Key_Home);
    EXPECT_EQ(range->currentText(), "9");
    EXPECT_EQ(Stored(RegKeys::RangeIndex), 1);
    QTest::keyClick(range, Qt::Key_End);
    EXPECT_EQ(Stored(RegKeys::RangeIndex), 15);
}

TEST_F(OptionsDialogTest, StoredRangeSelectsItsItemAndAnUnusableOneTheDefault) {
    mOptions::SetRangeIndex(10);
    {
        frmOptions dialog;
        EXPECT_EQ(Find<QComboBox>(dialog, "imcRange")->currentText(), "9,999,999,999");
    }
    // Written straight to the registry, because SetRangeIndex refuses 40.
    mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, 40);
    frmOptions dialog;
    EXPECT_EQ(Find<QComboBox>(dialog, "imcRange")->currentText(), "999,999");
}

TEST_F(OptionsDialogTest, EscClosesWithoutStoringAndLeavesTheMenuOnlyValues) {
    // Zero differs from the default 1, so a dialog that rewrote defaults on closing would be
    // caught.
    mOptions::SetAutoPlay(0);
    mOptions::SetShowToolbar(0);
    frmOptions dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored(RegKeys::AutoPlay), 0);
    EXPECT_EQ(Stored(RegKeys::ShowToolbar), 0);
    EXPECT_EQ(Stored(RegKeys::ShowTime), -1);
}

TEST_F(OptionsDialogTest, CloseButtonCloses) {
    frmOptions dialog;
    dialog.show();
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// Each recent list (played, saved, opened) holds the given number of entries. None names a
// file or game that exists, so the sub-menus leave them out and show no "None" either.
void FillRecent(std::array<int, 3> counts) {
    for (int list = 0; list < 3; ++list) {
        gFunc->ClearMRU(list);
        for (int i = 0; i < counts.at(std::size_t(list)); ++i)
            gFunc->AddtoMRU(list, QStringLiteral("gone %1").arg(i));
    }
}

// The "None" a recent sub-menu shows once it is rebuilt from an empty list.
bool ShowsNone(const MenuHost& host, int list) {
    const qint32 codes[] = {mRecent::kPlayedCode, mRecent::kSavedCode, mRecent::kOpenedCode};
    return host.menu->ItemID(QString::number(codes[list]) + "None") != 0;
}

TEST_F(OptionsDialogTest, ClearButtonsFollowTheirOwnList) {
    FillRecent({2, 0, 1});
    frmOptions dialog;
    EXPECT_TRUE(Find<QPushButton>(dialog, "cmdrPlay")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "cmdrSave")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(dialog, "cmdrOpen")->isEnabled());
}

TEST_F(OptionsDialogTest, AnsweringNoClearsNothing) {
    FillRecent({1, 1, 1});
    MenuHost host;
    messages->answer = UserMessages::Answer::No;
    frmOptions dialog;
    dialog.show();
    Click(dialog, Find<QPushButton>(dialog, "cmdrSave"));
    EXPECT_EQ(messages->texts, QStringList{"Are you sure you want to clear this recent list ?"});
    for (int list = 0; list < 3; ++list) {
        EXPECT_EQ(mRecent::GetRecentCount(list), 1) << list;
        EXPECT_FALSE(ShowsNone(host, list)) << list;
    }
    EXPECT_TRUE(Find<QPushButton>(dialog, "cmdrSave")->isEnabled());
}

TEST_F(OptionsDialogTest, YesClearsOnlyThatListThenRefreshesTheMenus) {
    struct Case {
        const char* button;
        int list;
    };
    for (Case c : {Case{"cmdrPlay", 0}, Case{"cmdrSave", 1}, Case{"cmdrOpen", 2}}) {
        FillRecent({3, 3, 3});
        MenuHost host;
        messages->texts.clear();
        messages->answer = UserMessages::Answer::Yes;
        frmOptions dialog;
        dialog.show();
        Click(dialog, Find<QPushButton>(dialog, c.button));
        EXPECT_EQ(messages->texts,
                  (QStringList{"Are you sure you want to clear this recent list ?", "Successfully Cleared"}));
        for (int list = 0; list < 3; ++list) {
            EXPECT_EQ(mRecent::GetRecentCount(list), list == c.list ? 0 : 3) << c.button << " list " << list;
            EXPECT_EQ(ShowsNone(host, list), list == c.list) << c.button << ": the menus are rebuilt";
        }
        for (const char* b : {"cmdrPlay", "cmdrSave", "cmdrOpen"}) {
            EXPECT_EQ(Find<QPushButton>(dialog, b)->isEnabled(), QLatin1String(b) != QLatin1String(c.button))
                << c.button << " then " << b;
        }
    }
}

} // namespace
