#include "TestEnv.h"

#include "core/BackgroundCanvas.h"
#include "core/ColorScheme.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"
#include "platform/ArtProvider.h"
#include "platform/RgbValue.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace mc = mCustomize;

namespace {
class BoardBackgroundTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A fixed seed makes the random picks the same on each run, which the tests that count
        // changes rely on.
        mc::SeedBackgroundRandom(3);
    }
    void TearDown() override {
        // The window goes first, before the base class takes down what the window works with.
        window.reset();
        // Passing no value ends the fixed seed, so it does not carry over into other tests.
        mc::SeedBackgroundRandom(std::nullopt);
        CoreTest::TearDown();
    }
    // Settings have to be stored before this call, as InitApplication paints from them. A failed
    // assertion in here leaves only this helper, not the test that called it.
    void Open() {
        window = std::make_unique<frmMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        m_Main::InitApplication();
        QCoreApplication::processEvents();
    }
    // What the board view shows at a place of its viewport, cards aside.
    QColor Shown(QPoint at) {
        QtBoard* board = window->Board();
        // The grabbed image is measured in device pixels and the point in logical ones: at a ratio
        // of 2, the point 5,5 is read at 10,10.
        return board->viewport()->grab().toImage().pixelColor(at * board->viewport()->devicePixelRatioF());
    }
    std::unique_ptr<frmMain> window;
};
} // namespace

TEST_F(BoardBackgroundTest, TheStoredSchemeIsBehindTheCardsAndFollowsTheSize) {
    ASSERT_TRUE((ColorScheme{250, 0, 0, 250, 0, 0}).WriteFile(gData->SchemeFolder() + "/Red"));
    ASSERT_TRUE(mc::SetSchemeFile(gData->SchemeFolder() + "/Red"));
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColorSchemes));
    Open();
    QtBoard* board = window->Board();
    const QSize view = board->viewport()->size();
    EXPECT_EQ(Shown(QPoint(view.width() - 2, view.height() - 2)), QColor(250, 0, 0));
    EXPECT_EQ(mc::BackgroundWindow()->Size(), view);

    window->resize(window->width() + 150, window->height() + 90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return board->viewport()->size() != view; }, 5000));
    EXPECT_EQ(mc::BackgroundWindow()->Size(), board->viewport()->size());
    const QSize bigger = board->viewport()->size();
    EXPECT_EQ(Shown(QPoint(bigger.width() - 2, bigger.height() - 2)), QColor(250, 0, 0));

    // Gone with its window: painting afterwards has nowhere to go.
    window.reset();
    EXPECT_EQ(mc::BackgroundWindow(), nullptr);
    mc::ApplyBackground();
    mc::RandomBackground();
}

TEST_F(BoardBackgroundTest, TimerGameAndSessionChangeTheBackground) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    // With fade index 0 the chosen colour stands unchanged at the sampled point, so it can be
    // compared exactly.
    ASSERT_TRUE(mc::SetFadeIndex(0));
    ASSERT_TRUE(mc::SetColorIndex(1));
    ASSERT_TRUE(mc::SetWPTimerValue(mc::wpSession));
    Open();
    // Once at start: the stored colour at once replaced by a random one (this seed picks another).
    EXPECT_FALSE(window->tmrWallPaper->isActive());
    const QColor atStart = Shown(QPoint(5, 5));
    EXPECT_NE(atStart, RgbValue::ToColor(gArtProvider->ColorValue(1)));

    // Each tick of the timer paints another pick.
    ASSERT_TRUE(mc::SetWPTimerValue(mc::wp5Seconds));
    // Storing the interval does not start the timer; this call reads the setting and does.
    mc::SetWallpaperTimer();
    EXPECT_TRUE(window->tmrWallPaper->isActive());
    EXPECT_EQ(window->tmrWallPaper->interval(), 5000);
    // Random picks may repeat, so the start and six ticks need to show only three different
    // colours between them.
    QSet<QRgb> seen{atStart.rgb()};
    for (int i = 0; i < 6; ++i) {
        // Fires the timer by hand instead of waiting half a minute. The direct connection means
        // the slot has run before the colour is read.
        QMetaObject::invokeMethod(window->tmrWallPaper, "timeout", Qt::DirectConnection);
        seen.insert(Shown(QPoint(5, 5)).rgb());
    }
    EXPECT_GE(seen.size(), 3);

    // A game start paints one when the background goes with each game.
    ASSERT_TRUE(mc::SetWPTimerValue(mc::wpGame));
    // Applying the background also stops the timer, as the setting now asks for a change with each
    // game.
    mc::ApplyBackground();
    EXPECT_FALSE(window->tmrWallPaper->isActive());
    const QColor before = Shown(QPoint(5, 5));
    int changed = 0;
    // A pick may happen to match the old colour, so three games are started and one change is
    // enough.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(5 + i))));
        if (Shown(QPoint(5, 5)) != before) ++changed;
    }
    EXPECT_GE(changed, 1);
}

TEST_F(BoardBackgroundTest, TheBackgroundCommandOpensTheDialogModally) {
    Open();
    EXPECT_TRUE(mMenu::CommandEnabled("Background"));
    QString title;
    // DoCommand does not return while the dialog is open, so this is queued beforehand and runs
    // inside the dialog's own event loop. It notes the title and closes the dialog, which lets
    // DoCommand return. If no dialog opens, the title stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* dlg = QApplication::activeModalWidget()) {
            title = dlg->windowTitle();
            dlg->close();
        }
    });
    m_Main::DoCommand("Background");
    EXPECT_EQ(title, "Customize Background");
}

// A ground of colours is painted by the board itself, at every size, with no picture kept;
// a picture over it is kept and shown over the same ground.
TEST_F(BoardBackgroundTest, AColourGroundKeepsNoPictureAndTheBoardPaintsItsFade) {
    ASSERT_TRUE((ColorScheme{240, 0, 0, 0, 0, 240}).WriteFile(gData->SchemeFolder() + "/Fade"));
    ASSERT_TRUE(mc::SetSchemeFile(gData->SchemeFolder() + "/Fade"));
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColorSchemes));
    Open();
    BackgroundCanvas* canvas = mc::BackgroundWindow();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->HasPicture());
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
               std::abs(a.blue() - b.blue()) <= 4;
    };
    auto check = [&] {
        const QSize view = window->Board()->viewport()->size();
        EXPECT_TRUE(near(Shown(QPoint(view.width() - 2, 0)), QColor(240, 0, 0)));
        EXPECT_TRUE(near(Shown(QPoint(1, view.height() - 1)), QColor(0, 0, 240)));
        // The same pixels as the picture the canvas paints when asked for one.
        const QPoint mid(view.width() / 2, view.height() / 2);
        EXPECT_EQ(Shown(mid), canvas->Pixmap().toImage().pixelColor(mid));
    };
    check();
    const QSize before = window->Board()->viewport()->size();
    window->resize(window->width() + 150, window->height() + 90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Board()->viewport()->size() != before; }, 5000));
    EXPECT_FALSE(canvas->HasPicture());
    check();

    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    ASSERT_TRUE(mc::SetFadeIndex(0));
    ASSERT_TRUE(mc::SetColorIndex(2));
    mc::ApplyBackground();
    EXPECT_FALSE(canvas->HasPicture());
    EXPECT_EQ(Shown(QPoint(5, 5)), RgbValue::ToColor(gArtProvider->ColorValue(2)));

    ASSERT_TRUE(mc::SetEnableTile(0));
    QPixmap dot(QSize(4, 4));
    dot.fill(Qt::yellow);
    mc::DrawPicture(dot);
    EXPECT_TRUE(canvas->HasPicture()) << "a picture over the ground is kept";
    const QSize view = window->Board()->viewport()->size();
    EXPECT_EQ(Shown(QPoint(5, 5)), RgbValue::ToColor(gArtProvider->ColorValue(2)));
    EXPECT_EQ(Shown(QPoint(view.width() / 2, view.height() / 2)), QColor(Qt::yellow));
    mc::ApplyBackground();
    EXPECT_FALSE(canvas->HasPicture());
}
