/*
 * Checks the animation dialog, first through its logic object and then through real widgets, keys
 * and clicks. A slider shows 50 minus the stored speed, so further right is faster and stores a
 * smaller number. Loading fills the four sliders, moving them changes only the dialog, and OK
 * writes all four speeds while Cancel writes none.
 */
#include "CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "customise/frmAnimation.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using AnimationTest = CustomiseTest;

// The four stored speeds, -999 for a missing one.
std::array<qint16, 4> Stored() {
    std::array<qint16, 4> v{};
    // The order is that of sliders 1 to 4, so slider n is found at index n - 1.
    const char* names[] = {RegKeys::CardSpeed, RegKeys::UndoSpeed, RegKeys::UndoallSpeed,
                           RegKeys::ReplaySpeed};
    for (int i = 0; i < 4; ++i)
        v[i] = mRegistry::GetRegInt(RegKeys::Animation, names[i], -999);
    return v;
}

using Speeds = std::array<qint16, 4>;

} // namespace

TEST_F(AnimationTest, DefaultsShowAsSliderPositionsAndOkStoresThemAll) {
    frmAnimationLogic logic;
    logic.Load();
    // The default speeds 5, 5, 2 and 7 give 50 - 5 = 45, 45, 48 and 43.
    EXPECT_EQ(logic.Position(1), 45);
    EXPECT_EQ(logic.Position(2), 45);
    EXPECT_EQ(logic.Position(3), 48);
    EXPECT_EQ(logic.Position(4), 43);
    EXPECT_EQ(logic.Caption(1), "Card Moving Speed : 45");
    EXPECT_EQ(logic.Caption(2), "Undo/Redo Speed : 45");
    EXPECT_EQ(logic.Caption(3), "Undoall/Redoall Speed : 48");
    EXPECT_EQ(logic.Caption(4), "Replay Speed : 43");
    ASSERT_TRUE(logic.OK());
    EXPECT_EQ(Stored(), (Speeds{5, 5, 2, 7}));
}

TEST_F(AnimationTest, SliderEndsStoreTheExtremeSpeeds) {
    frmAnimationLogic logic;
    logic.Load();
    logic.Scroll(2, 50); // fastest: undo places cards at once
    logic.Scroll(4, 0);
    logic.Scroll(3, 70); // outside the slider: held at its end
    ASSERT_TRUE(logic.OK());
    // Slider 1 was not touched and stores its default 5. Sliders 2 and 3 stand at 50 and store 0;
    // slider 4 at 0 stores 50.
    EXPECT_EQ(Stored(), (Speeds{5, 0, 0, 50}));
    EXPECT_EQ(mCustomize::GetUndoSpeed(), 0);
}

// A speed of 80 would be position -30 and shows as 0; a speed of -4 would be 54 and shows as 50.
TEST_F(AnimationTest, StoredSpeedOutsideTheSliderShowsAtItsNearerEnd) {
    ASSERT_TRUE(mCustomize::SetCardSpeed(80));
    ASSERT_TRUE(mCustomize::SetUndoSpeed(-4));
    frmAnimation dlg;
    EXPECT_EQ(dlg.Slider(1)->value(), 0);
    EXPECT_EQ(dlg.Slider(2)->value(), 50);
    EXPECT_EQ(dlg.Frame(1)->title(), "Card Moving Speed : 0");
    EXPECT_EQ(dlg.Frame(2)->title(), "Undo/Redo Speed : 50");
}

TEST_F(AnimationTest, DialogShowsTheStoredSpeedsAndSoundsOnLoad) {
    ASSERT_TRUE(mCustomize::SetReplaySpeed(12));
    QString wav = UserWav("anim.wav");
    // The sound has to be set before the dialog is built, since it is played during construction.
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Animation, wav));
    frmAnimation dlg;
    EXPECT_EQ(player.Take(), wav);
    EXPECT_EQ(dlg.windowTitle(), "Animation");
    EXPECT_EQ(dlg.Slider(4)->value(), 38);
    EXPECT_EQ(dlg.Frame(4)->title(), "Replay Speed : 38");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(dlg.Slider(n)->minimum(), 0);
        EXPECT_EQ(dlg.Slider(n)->maximum(), 50);
        EXPECT_EQ(dlg.Slider(n)->pageStep(), 5);
    }
    EXPECT_TRUE(dlg.cmdOK->isDefault());
}

// The keys take slider 2 from 45 to 46, then a page of 5 would reach 51 and stops at 50, and one
// step back gives 49. OK stores 50 - 49 = 1, together with the defaults of the three untouched
// sliders.
TEST_F(AnimationTest, KeysMoveASliderAndOkStoresIt) {
    frmAnimation dlg;
    dlg.show();
    // Focus and key events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QSlider* undo = dlg.Slider(2);
    undo->setFocus();
    QTest::keyClick(undo, Qt::Key_Right);
    QTest::keyClick(undo, Qt::Key_PageUp); // a large step, further right
    EXPECT_EQ(undo->value(), 50) << "45, one step, then a large step held at the end";
    EXPECT_EQ(dlg.Frame(2)->title(), "Undo/Redo Speed : 50");
    QTest::keyClick(undo, Qt::Key_Left);
    EXPECT_EQ(dlg.Frame(2)->title(), "Undo/Redo Speed : 49");
    EXPECT_EQ(Stored()[1], -999) << "nothing stored before OK";
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(), (Speeds{5, 1, 2, 7}));
}

TEST_F(AnimationTest, ReturnPressesOk) {
    frmAnimation dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.Slider(4)->setValue(20);
    // The key goes to the dialog and not to a button; it works because OK is the default button.
    // Position 20 stores 30.
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(mCustomize::GetReplaySpeed(), 30);
}

TEST_F(AnimationTest, CancelAndEscapeStoreNothing) {
    // Each way out gets a new dialog, so the second run does not start from the first one's state.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        frmAnimation dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.Slider(1)->setValue(10);
        dlg.Slider(3)->setValue(10);
        if (escape)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // Not even the defaults are written: all four values are still missing.
        EXPECT_EQ(Stored(), (Speeds{-999, -999, -999, -999}));
    }
}

TEST_F(AnimationTest, FailedWriteOnOkIsShownAndKeepsTheDialogOpen) {
    frmAnimation dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The store is broken only after the dialog has loaded, so the write on OK is what fails.
    BreakSettingsStore();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    // One message naming the first speed is expected, not one for each of the four.
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains("CardSpeed")) << messages->texts[0].toStdString();
}
