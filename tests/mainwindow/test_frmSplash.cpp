/*
 * Checks how the splash window hands over to the loading of the main window: once, whichever
 * trigger ends the splash, hidden while the loading runs and released afterwards. Show installs a
 * callback that notes the state of the splash at the hand-over, and the tests read that log. The
 * last test builds the window directly and looks at its contents.
 */
#include "TestEnv.h"

#include "mainwindow/frmSplash.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

enum class Trigger { Timer, Click, Key };

std::ostream& operator<<(std::ostream& os, Trigger t) {
    return os << (t == Trigger::Timer ? "timer" : t == Trigger::Click ? "click" : "key");
}

// What the hand-over saw of the splash while it ran.
struct HandOverLog {
    int calls = 0;
    // Both flags start at the failing values, so a hand-over that did not run cannot pass the
    // checks.
    bool splashAlive = false;
    bool splashVisible = true;
};

class SplashTest : public CoreTest, public ::testing::WithParamInterface<Trigger> {
protected:
    // Shows a splash whose hand-over logs into `log`, then runs `during` inside it.
    QPointer<frmSplash> Show(int showMs, std::function<void()> during = {}) {
        auto* s = frmSplash::ShowSplash(
            [this, during] {
                ++log.calls;
                log.splashAlive = !splash.isNull();
                log.splashVisible = splash && splash->isVisible();
                if (during) during();
            },
            showMs);
        splash = s;
        return splash;
    }

    static void Fire(frmSplash* s, Trigger t) {
        if (t == Trigger::Click) QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(40, 40));
        if (t == Trigger::Key) QTest::keyClick(s, Qt::Key_Space);
    }

    HandOverLog log;
    // Turns null by itself when the splash is deleted, which is how the tests see the release.
    QPointer<frmSplash> splash;
};

TEST_P(SplashTest, HandsOverOnceWithTheSplashHiddenThenReleasesIt) {
    const Trigger trigger = GetParam();
    // For a click or key the timer gets 60 s, well beyond the 5 s waited below, so it cannot be
    // what hands over.
    Show(trigger == Trigger::Timer ? 10 : 60000);
    ASSERT_TRUE(splash->isVisible());
    Fire(splash, trigger);
    QTRY_COMPARE_WITH_TIMEOUT(log.calls, 1, 5000);

    EXPECT_TRUE(log.splashAlive) << "released before the main window had loaded";
    EXPECT_FALSE(log.splashVisible) << "still in front of the main window while it loads";
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
    EXPECT_EQ(log.calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Triggers, SplashTest,
                         ::testing::Values(Trigger::Timer, Trigger::Click, Trigger::Key));

// The main window's loading may sit in a modal window for a long time; neither the timer
// nor input reaching the splash then may start the loading a second time.
TEST_F(SplashTest, AnEarlyClickStopsTheTimerAndNothingHandsOverAgain) {
    Show(30, [this] {
        // This wait is five times the splash time of 30 ms, so a timer left running would fire
        // within it.
        QTest::qWait(150);
        if (splash) {
            Fire(splash, Trigger::Click);
            Fire(splash, Trigger::Key);
            splash->UnloadSplash();
        }
    });
    // The hand-over runs inside the click, so the callback and its wait are over when Fire
    // returns.
    Fire(splash, Trigger::Click);
    EXPECT_EQ(log.calls, 1);
    QTest::qWait(100);
    EXPECT_EQ(log.calls, 1);
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
}

TEST_F(SplashTest, ShowsTheTitlePictureAndVersionOnAFramelessWhiteWindow) {
    frmSplash s({}, 60000);
    auto* version = s.findChild<QLabel*>(QStringLiteral("lblVersion"));
    auto* words = s.findChild<QLabel*>(QStringLiteral("imgWords"));
    ASSERT_TRUE(version && words);
    EXPECT_EQ(version->text(), "Version : 6.0");
    EXPECT_FALSE(words->pixmap().isNull());
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    EXPECT_EQ(s.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(s.HandedOver());
}

} // namespace
