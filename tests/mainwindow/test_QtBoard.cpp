#include "HeadlessDeal.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"
#include "mainwindow/QtBoard.h"
#include "platform/ArtProvider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// ExpectSameBoxes walks this list, so a kind that is missing here would never be compared.
constexpr BoxKind kKinds[] = {BoxKind::Card, BoxKind::Home,  BoxKind::Right,
                              BoxKind::Res,  BoxKind::Stock, BoxKind::Waste};

// Owns a fresh 1200 by 800 board per test and turns scene positions into mouse events on its
// viewport. The board starts out hidden; tests that paint or use the mouse call Show first.
class BoardTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        board = std::make_unique<QtBoard>();
        board->resize(1200, 800);
    }
    void TearDown() override {
        // The engine may still hold the address of this board from a deal, so it is detached
        // before the board goes, and the core is torn down last.
        gPlay->SetBoard(nullptr);
        board.reset();
        CoreTest::TearDown();
    }

    void Show() {
        board->show();
        // Showing a widget only queues its first events. Running them here lets the board take its
        // real size before a caller maps twips to pixels.
        QApplication::processEvents();
    }
    // A card box with a face, shown at (left, top) and brought to the front.
    void PutCard(int id, double left, double top, int face = 1) {
        board->Load(BoxKind::Card, id);
        board->SetPicture(BoxKind::Card, id, {BoxPicture::Face, face});
        board->Move(BoxKind::Card, id, left, top);
        board->SetVisible(BoxKind::Card, id, true);
        board->BringToFront(BoxKind::Card, id);
    }
    // The result is rounded to whole pixels, so Twips(Pixel(p)) can lie up to about a pixel away
    // from p. Tests that need exact figures start from the pixel and convert it with Twips.
    QPoint Pixel(QPointF sceneTwips) const { return board->mapFromScene(sceneTwips); }
    QPointF Twips(QPoint pixel) const { return board->mapToScene(pixel); }
    // The first button is the one that changed, the second set those still held after the event.
    // The event goes to the viewport, where a graphics view receives its mouse input, and
    // sendEvent returns only after it was handled, so the spies can be read at once.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent ev(type, QPointF(at), QPointF(board->viewport()->mapToGlobal(at)), button, buttons,
                       Qt::NoModifier);
        QApplication::sendEvent(board->viewport(), &ev);
    }
    void Press(QPoint at, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, at, b, b); }
    void MoveTo(QPoint at, Qt::MouseButtons bs = Qt::LeftButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, bs);
    }
    // Reports that no button is held any more. Letting go of one button while another stays down
    // has to go through Send.
    void Release(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, at, b, {});
    }
    // What the engine does with a drag: keeps the point of the card it grabbed under the pointer.
    void FollowThePointer() {
        // The move handler shifts the card by how far the pointer has strayed from the grabbed
        // point. With the card at x 1000 grabbed at 500, a move reported at 700 in the box puts
        // the card at 1200, which brings the pointer back to 500 in it. Position and Move use the
        // same coordinates, so this also works for a card that carries others.
        QObject::connect(board.get(), &QtBoard::CardMouseDown,
                         [this](int, Qt::MouseButton, QPointF inBox) { grabbed = inBox; });
        QObject::connect(board.get(), &QtBoard::CardMouseMove,
                         [this](int id, Qt::MouseButtons, QPointF inBox) {
                             const QPointF at = board->Position(BoxKind::Card, id);
                             board->Move(BoxKind::Card, id, at.x() + inBox.x() - grabbed.x(),
                                         at.y() + inBox.y() - grabbed.y());
                         });
    }

    std::unique_ptr<QtBoard> board;
    QPointF grabbed;
};

// ---- the board surface behaves as the headless one ----

void ExpectSameBoxes(const QtBoard& qt, const HeadlessBoard& headless, const char* step) {
    for (BoxKind kind : kKinds) {
        // A failed ASSERT leaves only this function, not the calling test. Stopping here matters,
        // as the loop below would otherwise ask one board for boxes it does not have.
        ASSERT_EQ(qt.Count(kind), headless.Count(kind)) << step;
        for (int i = 0; i < qt.Count(kind); ++i) {
            const HeadlessBoard::Box* want = headless.Find(kind, i);
            const QGraphicsItem* item = qt.Item(kind, i);
            ASSERT_TRUE(want && item) << step;
            SCOPED_TRACE(testing::Message() << step << ", kind " << int(kind) << " box " << i);
            EXPECT_EQ(qt.Position(kind, i), want->pos);
            EXPECT_EQ(qt.Size(kind, i), want->size);
            EXPECT_EQ(qt.Picture(kind, i), want->picture);
            // Compares the box's own visibility. Plain isVisible would also be false for a shown
            // card whose container is hidden, and would then disagree with the headless flag.
            EXPECT_EQ(item->isVisibleTo(item->parentItem()), want->visible);
            if (kind == BoxKind::Card) {
                // A negative container means that the card lies directly on the board, which for
                // the item is having no parent.
                EXPECT_EQ(item->parentItem(),
                          want->container >= 0 ? qt.Item(kind, want->container) : nullptr);
            }
        }
    }
}

// Runs one list of operations on both boards and compares all kinds of boxes after each step, so
// the first failure names the step at which the boards parted.
TEST_F(BoardTest, OperationsLeaveTheBoxesAsTheHeadlessBoardDoes) {
    using K = BoxKind;
    struct Step {
        const char* what;
        // Takes the interface that both boards implement, so the very same calls reach both of
        // them.
        std::function<void(BoardSurface&)> run;
    };
    // The steps build on each other: the boards are not reset in between, and a later step uses
    // the cards, places and containers left by earlier ones. Inserting or reordering steps changes
    // what the following ones test.
    const Step steps[] = {
        {"load cards up to 3", [](BoardSurface& b) { b.Load(K::Card, 3); }},
        {"load an index already there", [](BoardSurface& b) { b.Load(K::Card, 2); }},
        {"new boxes take the size of element 0",
         [](BoardSurface& b) {
             // Element 0 is 2190 high only while card 5 is loaded and goes back to 1440
             // afterwards. A new box that keeps the size it took at loading can thus be told from
             // one that follows element 0 later.
             b.SetSize(K::Card, 0, 1065, 2190);
             b.Load(K::Card, 5);
             b.SetSize(K::Card, 0, 1065, 1440);
         }},
        {"pictures",
         [](BoardSurface& b) {
             b.SetPicture(K::Card, 2, {BoxPicture::Face, 14});
             b.SetPicture(K::Card, 3, {BoxPicture::Back, 7});
             b.SetPicture(K::Home, 0, {BoxPicture::Marker, 14});
         }},
        {"moves to fractional twips",
         [](BoardSurface& b) {
             b.Move(K::Card, 1, 100.5, 2200.25);
             b.Move(K::Card, 2, 1000, 2450);
             b.Move(K::Stock, 0, 533, 560);
         }},
        {"show and hide",
         [](BoardSurface& b) {
             b.SetVisible(K::Card, 1, true);
             b.SetVisible(K::Card, 2, true);
             b.SetVisible(K::Card, 3, true);
             b.SetVisible(K::Card, 3, false);
             b.SetVisible(K::Stock, 0, true);
         }},
        {"front",
         [](BoardSurface& b) {
             b.BringToFront(K::Card, 2);
             b.BringToFront(K::Card, 1);
         }},
        {"carried card placed in its container",
         [](BoardSurface& b) {
             // Once card 2 is inside card 1, its position counts from the corner of card 1. It is
             // put 250 lower, and the container grows by the same amount, 1440 + 250 = 1690, so
             // that it encloses the carried card.
             b.SetContainer(2, 1);
             b.Move(K::Card, 2, 0, 250);
             b.SetSize(K::Card, 1, 1065, 1690);
         }},
        {"the container moves, the carried card keeps its offset",
         [](BoardSurface& b) { b.Move(K::Card, 1, 500, 600); }},
        {"carried card back on the board",
         [](BoardSurface& b) {
             // The container stands at (500, 600) and the offset was (0, 250), so (500, 850) is
             // the spot where the card was already seen.
             b.SetContainer(2, -1);
             b.Move(K::Card, 2, 500, 850);
             b.SetSize(K::Card, 1, 1065, 1440);
         }},
        {"only the last element unloads, never element 0",
         [](BoardSurface& b) {
             b.Unload(K::Card, 2);
             b.Unload(K::Card, 0);
             b.Unload(K::Home, 0);
             b.Unload(K::Card, 5);
         }},
        {"markers load and unload",
         [](BoardSurface& b) {
             b.Load(K::Right, 8);
             b.Unload(K::Right, 8);
         }},
        {"boxes that are not there are left alone",
         [](BoardSurface& b) {
             b.Move(K::Card, 99, 1, 1);
             b.SetPicture(K::Res, 4, {BoxPicture::Face, 1});
             b.SetVisible(K::Waste, 3, true);
             b.SetSize(K::Card, -1, 5, 5);
             b.BringToFront(K::Home, 7);
             b.SetContainer(99, 1);
             b.Unload(K::Card, 99);
         }},
    };
    HeadlessBoard headless;
    for (const Step& step : steps) {
        step.run(*board);
        step.run(headless);
        ExpectSameBoxes(*board, headless, step.what);
    }
}

// Checks that putting a card in a container or taking it out changes what its position is relative
// to, but not where it appears. A loop of containers must be refused, and hiding or unloading a
// container has its own rules for the card inside.
TEST_F(BoardTest, ContainersCarryCardsWithoutMovingThemOnTheScreen) {
    PutCard(1, 1000, 2000);
    PutCard(2, 3000, 4000);
    PutCard(3, 6000, 2000);
    // Card 2 stays at (3000, 4000) in the scene, while its position becomes the difference to card
    // 1: (3000 - 1000, 4000 - 2000) = (2000, 2000).
    board->SetContainer(2, 1);
    EXPECT_EQ(board->Item(BoxKind::Card, 2)->scenePos(), QPointF(3000, 4000));
    EXPECT_EQ(board->Position(BoxKind::Card, 2), QPointF(2000, 2000)) << "relative to its container";

    board->Move(BoxKind::Card, 2, 0, 250);
    // The carried card follows with its offset: (1500 + 0, 2500 + 250) = (1500, 2750).
    board->Move(BoxKind::Card, 1, 1500, 2500);
    EXPECT_EQ(board->Item(BoxKind::Card, 2)->scenePos(), QPointF(1500, 2750));

    board->SetContainer(1, 2);
    EXPECT_EQ(board->Item(BoxKind::Card, 1)->parentItem(), nullptr)
        << "a box cannot go inside its own carried card";

    board->SetVisible(BoxKind::Card, 1, false);
    // Here isVisible is the right question: the card's own flag was not touched, and it disappears
    // only because its parent did.
    EXPECT_FALSE(board->Item(BoxKind::Card, 2)->isVisible()) << "hidden with its container";
    board->SetVisible(BoxKind::Card, 1, true);

    board->SetContainer(2, -1);
    EXPECT_EQ(board->Position(BoxKind::Card, 2), QPointF(1500, 2750));
    EXPECT_EQ(board->Item(BoxKind::Card, 2)->parentItem(), nullptr);

    // Unloading a container leaves the card it carries on the board where it was.
    board->SetContainer(2, 3);
    board->Move(BoxKind::Card, 2, 0, 250);
    // Qt deletes the children of a graphics item together with it, so the board has to free card 2
    // before it removes card 3. The three boxes left are elements 0, 1 and 2, and card 2 lands at
    // (6000, 2000 + 250).
    board->Unload(BoxKind::Card, 3);
    ASSERT_EQ(board->Count(BoxKind::Card), 3);
    EXPECT_EQ(board->Item(BoxKind::Card, 2)->parentItem(), nullptr);
    EXPECT_EQ(board->Position(BoxKind::Card, 2), QPointF(6000, 2250));
    EXPECT_TRUE(board->Item(BoxKind::Card, 2)->isVisible());
}

// ---- the scale ----

TEST_F(BoardTest, TheTableFillsTheWindowKeepingItsProportions) {
    // Mixes windows wider and taller than the table. The 800 by 600 entry has to stay ahead of the
    // 1600 by 1200 one, because the card width measured at the first is what the second is
    // compared with.
    const QSize sizes[] = {{800, 600}, {1600, 1200}, {1920, 1000}, {700, 1300}, {3000, 500}, {3840, 2100}};
    QSignalSpy resized(board.get(), &QtBoard::Resized);
    Show();
    PutCard(1, 0, 0);
    double cardWidthAt800 = 0;
    for (QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resized.clear();
        board->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(board->viewport()->size(), size);
        EXPECT_GE(resized.count(), 1);
        // ScreenWidth is the viewport's width in twips, and the table is centred in it.
        EXPECT_NEAR(board->mapFromScene(QPointF(ScreenWidth, 0)).x(), size.width(), 1);
        // The layout is 11550 twips wide and sits in the middle of ScreenWidth. If ScreenWidth
        // were 15550, for instance, the left edge would be at 2000, with another 2000 free on the
        // right.
        const double left = (ScreenWidth - 11550) / 2.0;
        const QRect table = board->mapFromScene(QRectF(left, 0, 11550, board->TableHeight())).boundingRect();
        EXPECT_GE(table.left(), 0);
        EXPECT_LE(table.right(), size.width());
        EXPECT_LE(table.bottom(), size.height());
        // QRect::right is the last pixel inside the rectangle, hence the 1. In a window 800 wide,
        // a table on pixels 50 to 749 leaves 50 on the left and 800 - 1 - 749 = 50 on the right.
        EXPECT_NEAR(table.left(), size.width() - 1 - table.right(), 1) << "centred";
        const QRectF tableBox =
            board->mapFromScene(QRectF(0, 0, QtBoard::kTableWidth, board->TableHeight())).boundingRect();
        // One of the two directions has to fill the window, whichever runs out first. The 2 pixels
        // allow for corners rounded to whole pixels.
        EXPECT_TRUE(std::abs(tableBox.width() - size.width()) <= 2 ||
                    std::abs(tableBox.height() - size.height()) <= 2)
            << "as large as fits";
        // Mapping through the transform keeps fractions, where mapFromScene would round. That is
        // why the proportions can be checked to 1e-9.
        const QRectF card = board->viewportTransform().mapRect(QRectF(0, 0, 1065, 1440));
        EXPECT_NEAR(card.width() / card.height(), 1065.0 / 1440.0, 1e-9);
        if (size == QSize(800, 600)) cardWidthAt800 = card.width();
        if (size == QSize(1600, 1200)) {
            EXPECT_NEAR(card.width(), 2 * cardWidthAt800, 1e-9);
        }
        EXPECT_EQ(board->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(board->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(BoardTest, PicturesAreRenderedAtTheSizeTheyAreShown) {
    Show();
    // Fractional twips put the box between pixels; the picture is still drawn on whole ones.
    PutCard(1, 2000.3, 1000.7, 40);
    board->Load(BoxKind::Home, 1);
    board->SetPicture(BoxKind::Home, 1, {BoxPicture::Marker, 14});
    QSize seen[2];
    const QSize windows[] = {{900, 700}, {1800, 1400}};
    for (int w = 0; w < 2; ++w) {
        board->resize(windows[w]);
        QApplication::processEvents();
        // This is the card's size in logical pixels. A picture has device pixels, so the checks
        // multiply by the device pixel ratio, and on a screen with ratio 2 the picture is twice as
        // wide as this rectangle.
        const QRectF shown = board->viewportTransform().mapRect(QRectF(0, 0, 1065, 1440));
        const QPixmap face = board->ShownPicture(BoxKind::Card, 1);
        const qreal dpr = board->devicePixelRatioF();
        EXPECT_NEAR(face.width(), shown.width() * dpr, 1);
        EXPECT_NEAR(face.height(), shown.height() * dpr, 1);
        EXPECT_EQ(board->ShownPicture(BoxKind::Home, 1).size(), face.size()) << "markers too";
        seen[w] = face.size();

        // Drawn one to one: the screen shows the very pixels of the picture.
        const QImage screen = board->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = face.toImage().convertToFormat(QImage::Format_RGB32);
        // Repeats the rounding expected of the board: the card's corner is taken to device pixels,
        // then to the nearest whole one. An error of a single pixel here would shift the whole
        // comparison.
        const QPointF shownAt = board->viewportTransform().map(QPointF(2000.3, 1000.7)) * dpr;
        const QPoint at(qRound(shownAt.x()), qRound(shownAt.y()));
        int differ = 0;
        // Only the middle three fifths in each direction are compared, rows 20 to 79 of a picture
        // 100 high, which keeps the card's edges and corners, where the table can show through,
        // out of the count.
        for (int y = picture.height() / 5; y < picture.height() * 4 / 5; ++y)
            for (int x = picture.width() / 5; x < picture.width() * 4 / 5; ++x)
                if (screen.pixel(at + QPoint(x, y)) != picture.pixel(x, y)) ++differ;
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(QColor(screen.pixel(5, 5)), QtBoard::kBackColour);
    }
    // The second window is twice the first in both directions, so the picture must be made anew at
    // double the width. The margin of 2 covers the rounding of both sizes.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NEAR(seen[1].width(), seen[0].width() * 2, 2);
}

// ---- the mouse ----

class BoardMouseTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Show();
        PutCard(1, 1000, 2200);
        PutCard(2, 1000, 2450); // over the lower part of 1
        PutCard(3, 5000, 2200);
        PutCard(4, 5000, 2200);
        board->SetVisible(BoxKind::Card, 4, false); // hidden on top of 3
        board->SetPicture(BoxKind::Stock, 0, {BoxPicture::Marker, 15});
        board->Move(BoxKind::Stock, 0, 533, 560);
        board->SetVisible(BoxKind::Stock, 0, true);
        board->SetPicture(BoxKind::Home, 0, {BoxPicture::Marker, 14});
        board->Move(BoxKind::Home, 0, 8000, 2200);
        board->SetVisible(BoxKind::Home, 0, true);
        QApplication::processEvents();
        downs = std::make_unique<QSignalSpy>(board.get(), &QtBoard::CardMouseDown);
        moves = std::make_unique<QSignalSpy>(board.get(), &QtBoard::CardMouseMove);
        ups = std::make_unique<QSignalSpy>(board.get(), &QtBoard::CardMouseUp);
        doubles = std::make_unique<QSignalSpy>(board.get(), &QtBoard::CardDoubleClick);
    }
    void TearDown() override {
        downs.reset();
        moves.reset();
        ups.reset();
        doubles.reset();
        BoardTest::TearDown();
    }
    std::unique_ptr<QSignalSpy> downs, moves, ups, doubles;
};

TEST_F(BoardMouseTest, PressGoesToTheTopmostShownBoxWithThePositionInItInTwips) {
    struct Case {
        const char* what;
        QPointF at; // scene twips
        int card;   // -1: no card event
        QPointF inBox;
    } cases[] = {
        {"uncovered top of card 1", {1300, 2300}, 1, {300, 100}},
        {"card 2 over card 1", {1500, 2600}, 2, {500, 150}},
        {"bottom of card 2", {1064, 3880}, 2, {64, 1430}},
        {"card 3 under a hidden card", {5600, 3000}, 3, {600, 800}},
        {"an empty place marker", {8500, 3000}, -1, {}},
        {"the table", {3500, 6000}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        downs->clear();
        ups->clear();
        const QPoint pixel = Pixel(c.at);
        Press(pixel, Qt::RightButton);
        Release(pixel, Qt::RightButton);
        if (c.card < 0) {
            EXPECT_EQ(downs->count(), 0);
            EXPECT_EQ(ups->count(), 0);
            continue;
        }
        ASSERT_EQ(downs->count(), 1);
        EXPECT_EQ((*downs)[0][0].toInt(), c.card);
        EXPECT_EQ((*downs)[0][1].value<Qt::MouseButton>(), Qt::RightButton);
        const QPointF inBox = (*downs)[0][2].toPointF();
        const double pixelTwips = 1 / board->Scale();
        EXPECT_NEAR(inBox.x(), c.inBox.x(), pixelTwips);
        EXPECT_NEAR(inBox.y(), c.inBox.y(), pixelTwips);
        // Exactly where the pixel lies in the box.
        const QPointF exact = Twips(pixel) - board->Item(BoxKind::Card, c.card)->scenePos();
        EXPECT_NEAR(inBox.x(), exact.x(), 1e-6);
        EXPECT_NEAR(inBox.y(), exact.y(), 1e-6);
        ASSERT_EQ(ups->count(), 1);
        EXPECT_EQ((*ups)[0][0].toInt(), c.card);
    }
}

// Follows one grab from the first press to the last release: both buttons, the moves and both
// releases must reach card 1 although the pointer is over card 3 or the bare table.
TEST_F(BoardMouseTest, ThePressedCardKeepsTheMouseUntilTheLastButtonIsUp) {
    Press(Pixel({1300, 2300}));
    MoveTo(Pixel({5500, 3000})); // over card 3
    Press(Pixel({5500, 3000}), Qt::RightButton);
    // The left button is named as still held. Release would report no buttons, and the grab could
    // then rightly end here.
    Send(QEvent::MouseButtonRelease, Pixel({5500, 3000}), Qt::RightButton, Qt::LeftButton);
    MoveTo(Pixel({9000, 7000}));
    Release(Pixel({5500, 3000}));
    ASSERT_EQ(downs->count(), 2);
    EXPECT_EQ((*downs)[1][0].toInt(), 1) << "a second button while the first is down";
    ASSERT_EQ(moves->count(), 2);
    EXPECT_EQ((*moves)[0][0].toInt(), 1);
    EXPECT_EQ((*moves)[0][1].value<Qt::MouseButtons>(), Qt::LeftButton);
    // The pointer is at 5500 and card 1 still starts at 1000, as nothing in this test moves it, so
    // the position is 4500, far beyond the card's width of 1065.
    EXPECT_NEAR((*moves)[0][2].toPointF().x(), 4500, 1 / board->Scale()) << "outside the box";
    EXPECT_EQ((*moves)[1][0].toInt(), 1);
    ASSERT_EQ(ups->count(), 2);
    EXPECT_EQ((*ups)[0][0].toInt(), 1);
    EXPECT_EQ((*ups)[1][0].toInt(), 1);
    EXPECT_EQ((*ups)[1][1].value<Qt::MouseButton>(), Qt::LeftButton);

    // The grab is over: a move without a press reaches no card, the next press goes where it is.
    MoveTo(Pixel({1300, 2300}), {});
    EXPECT_EQ(moves->count(), 2);
    Press(Pixel({5500, 3000}));
    Release(Pixel({5500, 3000}));
    EXPECT_EQ(downs->last()[0].toInt(), 3);
}

TEST_F(BoardMouseTest, ADraggedCardFollowsThePointer) {
    FollowThePointer();
    const QPoint start = Pixel({1500, 2600});
    Press(start);
    // Includes a jump, a turn back upwards and a last step of a single pixel. The grabbed point
    // must be under the pointer after each one, so errors may not add up along the way.
    for (QPoint step : {QPoint(10, 3), QPoint(150, 90), QPoint(400, -120), QPoint(401, -120)}) {
        MoveTo(start + step);
        const QPointF under = Twips(start + step) - board->Item(BoxKind::Card, 2)->scenePos();
        EXPECT_NEAR(under.x(), grabbed.x(), 1e-6);
        EXPECT_NEAR(under.y(), grabbed.y(), 1e-6);
    }
    Release(start + QPoint(401, -120));
    EXPECT_EQ(ups->count(), 1);
}

TEST_F(BoardMouseTest, DoubleClickAndTheReleaseAfterIt) {
    const QPoint at = Pixel({5500, 3000});
    Press(at);
    Release(at);
    // Qt delivers the second press of a double click as this event instead of a press. So there is
    // one down and one double click, but two ups, as both releases are reported.
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Release(at);
    EXPECT_EQ(downs->count(), 1);
    ASSERT_EQ(doubles->count(), 1);
    EXPECT_EQ((*doubles)[0][0].toInt(), 3);
    ASSERT_EQ(ups->count(), 2);
    EXPECT_EQ((*ups)[1][0].toInt(), 3);
}

TEST_F(BoardMouseTest, TheStockMarkerTakesNoClickButACardOnItDoes) {
    const QPoint onStock = Pixel({1000, 1200});
    Press(onStock);
    Release(onStock);
    Send(QEvent::MouseButtonDblClick, onStock, Qt::LeftButton, Qt::LeftButton);
    Release(onStock);
    EXPECT_EQ(downs->count(), 0);
    EXPECT_EQ(ups->count(), 0);
    EXPECT_EQ(doubles->count(), 0);
    // A card lying on the stock takes the press.
    PutCard(5, 533, 560);
    Press(onStock);
    Release(onStock);
    ASSERT_EQ(downs->count(), 1);
    EXPECT_EQ(downs->last()[0].toInt(), 5);
    EXPECT_EQ(ups->count(), 1);
}

// ---- animation frames ----

// Counts the viewport's paints and where a card was at each.
struct PaintRecorder : QObject {
    const QGraphicsItem* card = nullptr;
    QList<QPointF> painted;
    // Notes the position just before the paint is carried out and returns false so that the paint
    // still happens. Without a card it stores an empty point, which keeps the length of the list
    // equal to the number of paints.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted.append(card ? card->pos() : QPointF());
        return false;
    }
};

TEST_F(BoardTest, AnimationStepsArePacedInTimeAndPaintedAtMostOnceAFrame) {
    Show();
    board->SetPaced(true);
    PutCard(1, 1000, 2200);
    board->ProcessEvents();
    PaintRecorder recorder;
    recorder.card = board->Item(BoxKind::Card, 1);
    board->viewport()->installEventFilter(&recorder);
    // As the engine animates a move of speed 20: twenty steps, the place, then events run.
    constexpr int kSteps = 20;
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kSteps; ++i)
        board->Move(BoxKind::Card, 1, 1000 + 300.0 * i, 2200);
    board->Move(BoxKind::Card, 1, 1000 + 300.0 * kSteps, 2200);
    board->ProcessEvents();
    const qint64 ms = t.elapsed();
    const QPointF rest(1000 + 300.0 * kSteps, 2200);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !recorder.painted.isEmpty() && recorder.painted.last() == rest; }, 5000));
    board->viewport()->removeEventFilter(&recorder);
    EXPECT_GE(ms, kSteps * 8 - 2) << "each step lasts 8 ms";
    // Painted at most once a display frame (16 ms), and the player sees the card on its way.
    EXPECT_LE(recorder.painted.size(), int(ms / 16) + 3);
    QList<QPointF> between;
    for (QPointF p : recorder.painted)
        if (p.x() > 1000 && p.x() < 1000 + 300.0 * kSteps && !between.contains(p)) between.append(p);
    EXPECT_GE(between.size(), 3);
    EXPECT_EQ(recorder.painted.last(), rest) << "the card at rest is shown";
}

TEST_F(BoardTest, PlacementsAtSpeedZeroPaintNothingByThemselves) {
    Show();
    board->SetPaced(true);
    for (int id = 1; id <= 104; ++id)
        PutCard(id, 100, 100);
    PaintRecorder recorder;
    board->viewport()->installEventFilter(&recorder);
    // The cards laid out are shown first, so their paint is not counted below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 5000));
    recorder.painted.clear();
    QElapsedTimer t;
    t.start();
    // As the stock is filled: one card at a time, each followed by letting events run.
    for (int id = 1; id <= 104; ++id) {
        board->Move(BoxKind::Card, id, 2437.0 - id % 7, 560);
        board->BringToFront(BoxKind::Card, id);
        board->ProcessEvents();
    }
    const qint64 ms = t.elapsed();
    EXPECT_LE(recorder.painted.size(), int(ms / 16) + 2) << "no paint of its own per card";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 5000))
        << "the cards are shown where they came to rest";
    // Held, nothing paints and nothing waits; released, the board is shown once.
    recorder.painted.clear();
    board->HoldPainting(true);
    t.start();
    for (int i = 1; i <= 50; ++i)
        board->Move(BoxKind::Card, 1, 100.0 * i, 560);
    board->ProcessEvents();
    QTest::qWait(40); // time for a paint that must not come
    EXPECT_LT(t.elapsed(), 40 + 30) << "a held board waits out no step";
    EXPECT_TRUE(recorder.painted.isEmpty());
    board->HoldPainting(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 5000));
    board->viewport()->removeEventFilter(&recorder);
}

// ---- what a frame paints ----

// Cards laid out as on a table: a fanned pile of backs and faces, one back under a single face,
// a stack of backs on one place and a card across two piles.
class BoardFrameTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Show();
        int id = 1;
        auto back = [&](double x, double y) {
            PutCard(id, x, y);
            board->SetPicture(BoxKind::Card, id, {BoxPicture::Back, 1});
            return id++;
        };
        auto face = [&](double x, double y, int f) {
            PutCard(id, x, y, f);
            return id++;
        };
        for (int i = 0; i < 4; ++i)
            pile.push_back(back(1000, 2200 + 60.0 * i));
        for (int i = 0; i < 3; ++i)
            pile.push_back(face(1000, 2440 + 250.0 * i, 20 + i));
        pair[0] = back(3000, 2200);
        pair[1] = face(3000, 2260, 5);
        for (int i = 0; i < 5; ++i)
            stack.push_back(back(500, 500));
        across = face(3600, 2700, 9);
        onBack[0] = back(8000, 2200);
        onBack[1] = face(8000, 2200, 30);
        runTop = face(6000, 2200, 13);
        runNext = face(6000, 2450, 12);
        QApplication::processEvents();
    }
    // The board as it is with every card painted whole, as a render of it draws it.
    QImage Reference() const {
        QImage image(board->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        board->QGraphicsView::render(&painter, QRectF(QPointF(), QSizeF(image.size())),
                                     board->viewport()->rect());
        return image;
    }
    // What the window system shows of the viewport: what the frames painted, not a new render.
    QImage Shown() const {
        QWindow* window = board->windowHandle();
        const QPoint at = board->viewport()->mapTo(board.get(), QPoint());
        const QSize size = board->viewport()->size();
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // What the viewport paints now.
    QImage Frame() const {
        return board->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Pixels that differ, but for the outline of the stack of cards on one place, whose edge
    // pixels blend with the cards under them when those are painted.
    int Differences(const QImage& a, const QImage& b) const {
        if (a.size() != b.size()) return a.width() * a.height();
        const QRect stacked = board
                                  ->mapFromScene(QRectF(board->Position(BoxKind::Card, stack.front()),
                                                        QSizeF(kCardWidth, kCardHeight)))
                                  .boundingRect();
        const int corner = int(std::ceil(kCardWidth / 8 * board->Scale())) + 2;
        const QRect outer = stacked.adjusted(-2, -2, 2, 2), inner = stacked.adjusted(2, 2, -2, -2);
        auto onStackOutline = [&](int x, int y) {
            if (!outer.contains(x, y)) return false;
            if (!inner.contains(x, y)) return true;
            const bool nearX = x - stacked.left() <= corner || stacked.right() - x <= corner;
            const bool nearY = y - stacked.top() <= corner || stacked.bottom() - y <= corner;
            return nearX && nearY;
        };
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && !onStackOutline(x, y)) ++n;
        return n;
    }
    std::vector<int> pile, stack;
    int pair[2] = {}, onBack[2] = {};
    int across = 0, runTop = 0, runNext = 0;
};

TEST_F(BoardFrameTest, CardsUnderOthersArePaintedOnlyWhereTheyShow) {
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    const double cardHeight = kCardHeight;
    for (size_t i = 0; i + 1 < stack.size(); ++i)
        EXPECT_EQ(board->PaintedHeight(BoxKind::Card, stack[i]), 0) << "stacked card " << i;
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, stack.back()), cardHeight);
    // A face-down card of the pile shows its strip and its corners; the one under the lone
    // face is painted whole, as the face's bottom corners show its own.
    EXPECT_LT(board->PaintedHeight(BoxKind::Card, pile[0]), cardHeight / 3);
    EXPECT_LT(board->PaintedHeight(BoxKind::Card, pile[4]), cardHeight / 2);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, pile.back()), cardHeight);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, pair[0]), cardHeight);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, across), cardHeight);
    // A face exactly on a back: the back's corners may show round the face's.
    EXPECT_GT(board->PaintedHeight(BoxKind::Card, onBack[0]), 0);

    // What changes on the table changes what is covered.
    board->Move(BoxKind::Card, stack.back(), 500, 4000);
    board->Move(BoxKind::Card, pile.back(), 1300, 2940);
    QApplication::processEvents();
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, stack[stack.size() - 3]), 0);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, stack[stack.size() - 2]), cardHeight);
    EXPECT_EQ(board->PaintedHeight(BoxKind::Card, pile[pile.size() - 2]), cardHeight);

    // The corners' allowance holds two whole pixels at any scale: the first face-down card
    // shows down to the third above it (180 twips lower), its corners and two pixels.
    for (int width : {1200, 600}) {
        board->resize(width, 800);
        QApplication::processEvents();
        // Repaints at once instead of queuing it, so that the height read next belongs to the new
        // scale. At a scale of 0.05, for example, two pixels are 40 twips and the height comes to
        // about 180 + 133 + 40 = 353.
        board->viewport()->repaint();
        EXPECT_DOUBLE_EQ(board->PaintedHeight(BoxKind::Card, pile[0]),
                         180 + kCardWidth / 8.0 + 2 / board->Scale())
            << width;
    }
}

TEST_F(BoardFrameTest, AFaceNothingLiesOnShowsItsDecksOwnIndex) {
    ASSERT_FALSE(gArtProvider->FaceDeckName().isEmpty()) << "an installed deck";
    // The two cards lie 250 apart already, so the offset set below leaves the carried card where
    // it was.
    board->SetContainer(runNext, runTop);
    board->Move(BoxKind::Card, runNext, 0, 250);
    QApplication::processEvents();
    board->viewport()->repaint();
    const qreal dpr = board->viewport()->devicePixelRatioF();
    auto shows = [&](int id, int face, bool uncovered) {
        const QPixmap shown = board->ShownPicture(BoxKind::Card, id);
        // Equal cache keys mean that both pixmaps share the same data. This checks that the board
        // shows the provider's own picture for that face, size and index, not merely one that
        // looks alike.
        return shown.cacheKey() ==
               gArtProvider->CardFace(face, (shown.deviceIndependentSize()).toSize(), dpr, uncovered)
                   .cacheKey();
    };
    const struct {
        const char* what;
        int id, face;
        bool uncovered;
    } cases[] = {
        {"the pile's top", pile.back(), 22, true},          {"a face under another", pile[4], 20, false},
        {"a face across two piles", across, 9, true},       {"a face on a back", onBack[1], 30, true},
        {"the card that carries a run", runTop, 13, false}, {"the last card carried", runNext, 12, true},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(shows(c.id, c.face, c.uncovered)) << c.what;
    // Once a card lies on it, the pile's top shows the compact index.
    PutCard(board->Count(BoxKind::Card), 1000, 2440 + 750, 7);
    board->viewport()->repaint();
    EXPECT_TRUE(shows(pile.back(), 22, false));
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
}

TEST_F(BoardFrameTest, ADragPaintsTheCarriedCardsOverTheTableAsItWas) {
    // What the engine does with a run: the first card carries the next.
    board->SetContainer(runNext, runTop);
    board->Move(BoxKind::Card, runNext, 0, 250);
    FollowThePointer();
    // This point is at (500, 100) in runTop and above runNext, which begins at 2450, so the press
    // takes hold of the first card and the whole run comes along.
    const QPoint start = Pixel({6500, 2300});
    Press(start);
    EXPECT_FALSE(board->DragsOverPicture()) << "a press alone moves nothing";
    for (QPoint step : {QPoint(-20, 5), QPoint(-150, 40), QPoint(-330, 60)}) {
        MoveTo(start + step);
        ASSERT_TRUE(board->DragsOverPicture());
        // Over the pile and the card across two piles: the table under the run as it is.
        EXPECT_EQ(Differences(Frame(), Reference()), 0) << step.x();
    }
    // Anything else that changes on the table is painted as it is from then on.
    board->SetPicture(BoxKind::Card, across, {BoxPicture::Face, 40});
    EXPECT_FALSE(board->DragsOverPicture());
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    MoveTo(start + QPoint(-340, 70));
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    Release(start + QPoint(-340, 70));
    EXPECT_FALSE(board->DragsOverPicture());

    // A new drag takes a new picture; the release ends it.
    Press(start + QPoint(-340, 70));
    // Takes hold of the run where it was dropped and brings it back under the starting point. The
    // presses at start further down depend on finding it there.
    MoveTo(start);
    EXPECT_TRUE(board->DragsOverPicture());
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    Release(start);
    EXPECT_FALSE(board->DragsOverPicture());
    EXPECT_EQ(Differences(Frame(), Reference()), 0);

    // A new size, a new background, a held board or the carried card taken off the board
    // ends the picture.
    QPixmap picture(200, 100);
    picture.fill(Qt::darkBlue);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"taller", [&] { board->resize(1200, 900); }},
        {"colour", [&] { board->SetBackColour(Qt::darkRed); }},
        {"picture", [&] { board->SetBackground(picture); }},
        {"held", [&] { board->HoldPainting(true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Press(start);
        MoveTo(start + QPoint(-30, 0));
        ASSERT_TRUE(board->DragsOverPicture());
        // The change happens in the middle of a drag, while the picture is in use; each entry has
        // to end it without waiting for the release.
        change();
        QApplication::processEvents();
        EXPECT_FALSE(board->DragsOverPicture());
        // Undoes the last entry, since a held board paints nothing and the comparison needs a
        // frame. For the other entries the board was not held.
        board->HoldPainting(false);
        EXPECT_EQ(Differences(Frame(), Reference()), 0);
        // Puts the run back under the start pixel for the next round. As the grabbed point follows
        // the pointer, this also holds when the resize has altered the scale.
        MoveTo(start);
        Release(start);
    }
    // The new card gets the highest index because Unload removes only the last element.
    const int last = board->Count(BoxKind::Card);
    PutCard(last, 9500, 4000, 33);
    QApplication::processEvents();
    const QPoint onLast = Pixel({9800, 4100});
    Press(onLast);
    MoveTo(onLast + QPoint(-40, -40));
    ASSERT_TRUE(board->DragsOverPicture());
    // The card goes while it is pressed and being dragged. The picture must end with it, and the
    // release below then arrives for a card that no longer exists.
    board->Unload(BoxKind::Card, last);
    EXPECT_FALSE(board->DragsOverPicture());
    EXPECT_EQ(Differences(Frame(), Reference()), 0);
    Release(onLast);
}

TEST_F(BoardFrameTest, ACardWhosePartOrFaceChangesIsPaintedWholeInTheSameFrame) {
    FollowThePointer();
    const QPoint onTop = Pixel(board->Position(BoxKind::Card, pile.back()) + QPointF(500, 300));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the pile's top lifted", [&] { Press(onTop), MoveTo(onTop + QPoint(2, 1)); }},
        {"carried away", [&] { MoveTo(onTop + QPoint(150, 200)); }},
        {"dropped back", [&] { MoveTo(onTop), Release(onTop); }},
        {"a card dropped on the top", [&] { board->Move(BoxKind::Card, across, 1000, 2440 + 750); }},
        {"that card taken off again", [&] { board->Move(BoxKind::Card, across, 3600, 2700); }},
        {"the top turned face down",
         [&] {
             board->SetPicture(BoxKind::Card, pile.back(), {BoxPicture::Back, 1});
         }},
        {"the card on a back brought under it", [&] { board->BringToFront(BoxKind::Card, onBack[0]); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        board->ShowFrameNow();
        QApplication::processEvents();
        EXPECT_FALSE(board->FrameDue()) << what;
        // Pixel for pixel what a repaint of the whole viewport paints now.
        const QImage shown = Shown(), whole = Frame();
        ASSERT_EQ(shown.size(), whole.size());
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += shown.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differ, 0) << what;
    }
}

// ---- the engine on the board ----

class BoardDealTest : public BoardTest {
protected:
    void Deal(BoardSurface& surface, qlonglong number) {
        // The board is handed over first, as the deal places its cards on whichever board the
        // engine holds. A failed ASSERT here leaves only this helper, and the test goes on.
        gPlay->SetBoard(&surface);
        ASSERT_TRUE(DealHeadless("Spider", QVariant(number)));
    }
};

TEST_F(BoardDealTest, CardsLieWhereTheEngineDealtThem) {
    // The window gets its size before either deal: ScreenWidth follows the board's width and the
    // layout is centred in it, so a resize between the deals would put the cards in different
    // places.
    board->resize(1280, 800);
    Show();
    HeadlessBoard headless;
    Deal(headless, 1);
    // The engine changes boards before it clears the game. Clearing while it still held the
    // headless board would remove the very cards that are compared below.
    gPlay->SetBoard(board.get());
    gPlay->ClearAll();
    Deal(*board, 1);
    ExpectSameBoxes(*board, headless, "dealt");
    // The cards placed last, on top of the piles and the stock, lie at the places of the layout.
    auto expectAtPlace = [&](qint16 cell, qint16 pile) {
        const qint16 top = gPlay->GetTop(cell, pile);
        const QGraphicsItem* item = board->Item(BoxKind::Card, gPlay->GetPicID(cell, pile, top));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->scenePos(), gPlay->Place(cell, pile, top)) << cell << " " << pile;
    };
    for (qint16 p = 0; p < 10; ++p)
        expectAtPlace(ccHome, p);
    expectAtPlace(ccStock, 0);
    // The card dealt last on each pile lies on top: a press there reaches it.
    QSignalSpy downs(board.get(), &QtBoard::CardMouseDown);
    for (qint16 p = 0; p < 10; ++p) {
        const qint16 top = gPlay->GetTopPicID(ccHome, p);
        // The scene position is used because a card may lie in a container. The point is 500 right
        // and 100 down from the card's corner, well inside it.
        const QPointF at = board->Item(BoxKind::Card, top)->scenePos() + QPointF(500, 100);
        Press(Pixel(at));
        Release(Pixel(at));
        // The spy is not cleared between piles, so the count goes up by one with each press.
        ASSERT_EQ(downs.count(), p + 1);
        EXPECT_EQ(downs.last()[0].toInt(), top) << p;
    }
    const QString png = QStringLiteral("/tmp/loomwell-board-dealt.png");
    // A failed save fails the test, so it needs a /tmp that can be written to.
    EXPECT_TRUE(board->grab().save(png));

    gPlay->ClearAll();
    // Only element 0 is left, and hidden: it is the one box of a kind that never unloads.
    EXPECT_EQ(board->Count(BoxKind::Card), 1);
    EXPECT_FALSE(board->Item(BoxKind::Card, 0)->isVisible());
}

TEST_F(BoardDealTest, AWiderWindowCentresTheNextLayout) {
    Show();
    QSignalSpy resized(board.get(), &QtBoard::Resized);
    board->resize(1000, 500);
    QApplication::processEvents();
    Deal(*board, 7);
    const double narrowLeft =
        board->mapFromScene(board->Item(BoxKind::Card, gPlay->GetTopPicID(ccHome, 0))->scenePos()).x();
    resized.clear();
    board->resize(2500, 500);
    QApplication::processEvents();
    ASSERT_GE(resized.count(), 1);
    // The game is cleared and dealt again because it is the next layout, made at the new width,
    // whose centring is checked.
    gPlay->ClearAll();
    Deal(*board, 7);
    const QRectF first = board->Item(BoxKind::Card, gPlay->GetTopPicID(ccHome, 0))->sceneBoundingRect();
    const QRectF last = board->Item(BoxKind::Card, gPlay->GetTopPicID(ccHome, 9))->sceneBoundingRect();
    const double leftGap = board->mapFromScene(first.topLeft()).x();
    const double rightGap = 2500 - board->mapFromScene(QPointF(last.right(), 0)).x();
    EXPECT_NEAR(leftGap, rightGap, 3);
    // The window gains 1500 pixels, which at an unchanged scale would add 750 on either side. The
    // 400 is a loose lower limit that cards left at their old distance from the edge could not
    // reach.
    EXPECT_GT(leftGap, narrowLeft + 400);
}

} // namespace
