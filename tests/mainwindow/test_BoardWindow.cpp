#include "MainWindowTest.h"
#include "TableBuilder.h"

#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/m_Main.h"
#include "platform/ArtProvider.h"

#include <QGraphicsItem>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <cstring>
#include <random>

// The real main window played on at random for a few thousand actions, its viewport taken
// after each one as the window system shows it (what the partial repaints left), and compared
// pixel for pixel with the same table drawn by a board that was never played on.
namespace {

class BoardWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Animation steps that wait out their time only make the run longer: what each frame
        // paints is the same.
        Board()->SetPaced(false);
        window->resize(kSizes[0]);
        Rest();
    }

    QtBoard* Board() const { return window->Board(); }
    QWidget* Viewport() const { return Board()->viewport(); }

    // Until every move has ended and what changed is painted: each due frame is shown as soon
    // as it is due to be asked for, without waiting for its time.
    void Rest() {
        for (int round = 0; round < 50; ++round) {
            QCoreApplication::processEvents();
            if (gPlay->Busy()) continue;
            if (!DragOK) Board()->FitTable();
            if (!Board()->FrameDue()) break;
            Board()->ShowFrameNow();
        }
        // The paint asked for; an X server shows what it was sent by the time it answers the grab.
        QCoreApplication::processEvents();
    }

    // The viewport as the window system shows it now.
    QImage Shown() const {
        QWindow* handle = window->windowHandle();
        const QPoint at = Viewport()->mapTo(window.get(), QPoint());
        return handle->screen()
            ->grabWindow(handle->winId(), at.x(), at.y(), Viewport()->width(), Viewport()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A board never played on, at the live viewport's size, table height and background, with
    // the markers as the live board has them (or none).
    std::unique_ptr<QtBoard> NewBoard(bool markers = true) const {
        auto fresh = std::make_unique<QtBoard>();
        fresh->setAttribute(Qt::WA_DontShowOnScreen);
        fresh->resize(Viewport()->size());
        fresh->show();
        fresh->SetTableHeight(Board()->TableHeight());
        fresh->SetBackFade(Board()->BackColour(), Board()->BackBottom());
        fresh->SetBackground(Board()->Background());
        if (fresh->Scale() != Board()->Scale()) ADD_FAILURE() << "the fresh board's scale " << fresh->Scale();
        for (int k = 0; k < kBoxKinds; ++k) {
            const auto kind = BoxKind(k);
            for (int i = 1; i < Board()->Count(kind); ++i)
                fresh->Load(kind, i);
            if (kind == BoxKind::Card || !markers) continue;
            for (int i = 0; i < Board()->Count(kind); ++i)
                CopyBox(*fresh, kind, i, Board()->Position(kind, i));
        }
        return fresh;
    }
    void CopyBox(QtBoard& fresh, BoxKind kind, int i, QPointF at) const {
        fresh.SetPicture(kind, i, Board()->Picture(kind, i));
        const QSizeF size = Board()->Size(kind, i);
        fresh.SetSize(kind, i, size.width(), size.height());
        fresh.Move(kind, i, at.x(), at.y());
        fresh.SetVisible(kind, i, Board()->Item(kind, i)->isVisible());
        fresh.BringToFront(kind, i);
    }
    static QImage Frame(QtBoard& board) {
        return board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The table as the engine holds it, each pile in its order, the cards where the layout
    // puts them; the cards in `leftOut` are not drawn.
    QImage Table(const QList<int>& leftOut = {}) const {
        std::unique_ptr<QtBoard> fresh = NewBoard();
        for (qint16 cell = 0; cell < 5; ++cell)
            for (qint16 pile = 0; pile < 21; ++pile)
                for (qint16 pos = 0; pos <= gPlay->GetTop(cell, pile); ++pos) {
                    const qint16 id = gPlay->GetPicID(cell, pile, pos);
                    if (leftOut.contains(id)) continue;
                    EXPECT_EQ(Board()->Picture(BoxKind::Card, id).kind == BoxPicture::Face,
                              gPlay->FaceMode(id))
                        << "card " << id;
                    CopyBox(*fresh, BoxKind::Card, id, gPlay->Place(cell, pile, pos));
                }
        return Frame(*fresh);
    }

    // The cards the pointer carries: the pressed card and those it holds.
    QList<int> Carried(int pressed) const {
        QList<int> ids{pressed};
        for (const QGraphicsItem* child : Board()->Item(BoxKind::Card, pressed)->childItems())
            for (int id = 0; id < Board()->Count(BoxKind::Card); ++id)
                if (Board()->Item(BoxKind::Card, id) == child) ids.append(id);
        return ids;
    }

    // Mid-drag: the table without the carried cards, and the carried cards over it where
    // they are, as a second board that holds only them draws them.
    QImage TableWithCarried(int pressed) const {
        const QList<int> carried = Carried(pressed);
        const QImage table = Table(carried);
        std::unique_ptr<QtBoard> over = NewBoard(false);
        over->SetBackground(QPixmap::fromImage(table));
        CopyBox(*over, BoxKind::Card, pressed, Board()->Position(BoxKind::Card, pressed));
        for (qsizetype i = 1; i < carried.size(); ++i) {
            CopyBox(*over, BoxKind::Card, carried[i], QPointF());
            over->SetContainer(carried[i], pressed);
            const QPointF at = Board()->Position(BoxKind::Card, carried[i]);
            over->Move(BoxKind::Card, carried[i], at.x(), at.y());
        }
        return Frame(*over);
    }

    // Pixels that differ; both pictures are kept for a look when any do.
    int Compare(const QImage& shown, const QImage& want, const QString& what) {
        if (shown.size() != want.size()) return shown.width() * shown.height() + 1;
        int n = 0;
        const auto rowBytes = size_t(shown.width()) * sizeof(QRgb);
        for (int y = 0; y < shown.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
            if (std::memcmp(a, b, rowBytes) == 0) continue;
            for (int x = 0; x < shown.width(); ++x)
                n += a[x] != b[x];
        }
        if (n > 0 && !saved) {
            saved = true;
            const QString base = QDir::tempPath() + "/loomwell-board-" + QGuiApplication::platformName();
            shown.save(base + "-shown.png");
            want.save(base + "-fresh.png");
            ADD_FAILURE() << what.toStdString() << ": " << n << " pixels differ; see " << base.toStdString()
                          << "-shown.png and -fresh.png";
        }
        return n;
    }
    bool AtRestAsFresh(const QString& what) {
        Rest();
        return Compare(Shown(), Table(), what) == 0;
    }
    bool MidDragAsFresh(int pressed, const QString& what) {
        Rest();
        return Compare(Shown(), TableWithCarried(pressed), what) == 0;
    }

    // ---- what a player does ----

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent ev(type, QPointF(at), QPointF(Viewport()->mapToGlobal(at)), button, buttons,
                       Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &ev);
    }
    QPoint Pixel(QPointF twips) const { return Board()->mapFromScene(twips); }
    // A point of a card's strip that shows, at `down` twips from its top when it is a pile's top.
    QPoint OnCard(qint16 id, double down = 300) const {
        const qint16 cell = gPlay->Cell(id), pile = gPlay->Pile(id), pos = gPlay->Pos(id);
        const QPointF at = gPlay->Place(cell, pile, pos);
        if (pos < gPlay->GetTop(cell, pile))
            down = (gPlay->Place(cell, pile, qint16(pos + 1)).y() - at.y()) / 2;
        return Pixel(at + QPointF(kCardWidth / 2, down));
    }
    // Where a card carried to a pile lies once dropped there.
    QPointF DropPlace(qint16 pile) const {
        return gPlay->Place(ccHome, pile, qint16(gPlay->GetTop(ccHome, pile) + 1));
    }

    // Press, a dozen moves to `to` (the pressed card's top left, twips), release; the frames
    // of the first move and of one other are compared mid-drag.
    bool Drag(qint16 id, QPointF to, const QString& what) {
        const QPoint from = OnCard(id);
        const QPointF grabbed = Board()->mapToScene(from) - Board()->Position(BoxKind::Card, id);
        const QPoint end = Pixel(to + grabbed);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const bool lifted = DragOK;
        const int look = 2 + int(rng() % 11);
        for (int i = 1; i <= 12; ++i) {
            Send(QEvent::MouseMove, from + (end - from) * i / 12, Qt::NoButton, Qt::LeftButton);
            if (lifted && (i == 1 || (i == look && rng() % 3 == 0)) &&
                !MidDragAsFresh(id, QString("%1, move %2 of the drag").arg(what).arg(i)))
                return false;
        }
        Send(QEvent::MouseButtonRelease, end, Qt::LeftButton, {});
        return true;
    }
    void Click(QPoint at) {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
    }
    void DoubleClick(QPoint at) {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
    }

    qint16 Piles() const { return gGames->Piles(ccHome); }
    // A face-up card that may be picked up, with the cards on it; -1 when there is none.
    qint16 MovableCard() {
        QVector<qint16> cards;
        for (qint16 p = 0; p < Piles(); ++p) {
            const qint16 top = gPlay->GetTop(ccHome, p);
            for (qint16 pos = top; pos >= 0; --pos) {
                const qint16 id = gPlay->GetPicID(ccHome, p, pos);
                if (!gPlay->FaceMode(id) || !gPlay->IsRunMovable(id, qint16(top - pos))) break;
                cards.append(id);
            }
        }
        return cards.isEmpty() ? -1 : cards[int(rng() % cards.size())];
    }
    qint16 AnyTableauCard() {
        const auto p = qint16(rng() % Piles());
        const qint16 top = gPlay->GetTop(ccHome, p);
        return top < 0 ? -1 : gPlay->GetPicID(ccHome, p, qint16(rng() % (top + 1)));
    }

    // One random action; what it was goes to `what`. False when a frame of a drag was not
    // the table a fresh board draws with the carried cards over it.
    bool Act(QString& what) {
        const int roll = int(rng() % 1000);
        if (roll < 420) {
            const bool legal = roll < 300;
            const qint16 id = legal ? MovableCard() : AnyTableauCard();
            if (id < 0) return Act(what);
            QVector<qint16> takers;
            for (qint16 p = 0; p < Piles(); ++p)
                if (p != gPlay->Pile(id) && gPlay->PileTakes(p, id)) takers.append(p);
            const qint16 pile =
                legal && !takers.isEmpty() ? takers[int(rng() % takers.size())] : qint16(rng() % Piles());
            what = QString("drag of card %1 (pile %2, position %3) to pile %4")
                       .arg(id)
                       .arg(gPlay->Pile(id))
                       .arg(gPlay->Pos(id))
                       .arg(pile);
            // Now and then dropped off any pile's place, so it goes back.
            const QPointF to = roll % 7 == 0 ? DropPlace(pile) + QPointF(400, 3000) : DropPlace(pile);
            return Drag(id, to, what);
        }
        if (roll < 500) {
            const qint16 id = gPlay->GetTopPicID(ccStock, 0);
            what = "a click on the stock";
            if (id >= 0) Click(OnCard(id, 700));
        } else if (roll < 580) {
            // An Ace on top of a pile when there is one.
            qint16 id = gPlay->GetTopPicID(ccHome, qint16(rng() % Piles()));
            for (qint16 p = 0; p < Piles(); ++p) {
                const qint16 top = gPlay->GetTopPicID(ccHome, p);
                if (top >= 0 && gPlay->FaceMode(top) && gPlay->Num(top) == gPlay->BaseRank()) id = top;
            }
            what = QString("a double click on card %1").arg(id);
            if (id >= 0) DoubleClick(OnCard(id));
        } else if (roll < 860) {
            // Undo and Redo often, Undo All and Redo All now and then.
            what = roll < 720 ? "Undo" : roll < 830 ? "Redo" : roll < 845 ? "UndoAll" : "RedoAll";
            m_Main::DoCommand(what);
        } else if (roll < 870) {
            what = "a replay back and forward";
            m_Main::DoCommand("Back");
            const int steps = 1 + int(rng() % 8);
            for (int i = 0; i < steps; ++i)
                window->tmrBackward_Timer();
            m_Main::DoCommand("Forward");
            for (int i = 0; i < steps; ++i)
                window->tmrForward_Timer();
            m_Main::DoCommand("Stop");
        } else if (roll < 874) {
            what = "a new size";
            window->resize(kSizes[++sizeIndex % 2]);
        } else if (roll < 880) {
            what = "a new back colour and deck";
            mCustomize::DrawColor(qint16(1 + rng() % gArtProvider->ColorCount()));
            mCustomize::SetDeckIndex(qint16(1 + rng() % 6));
            gPlay->ChangeDecks();
        } else {
            // The most common case by far: a single top card moved where it may go.
            return ActTopCard(what);
        }
        return true;
    }
    bool ActTopCard(QString& what) {
        const auto from = qint16(rng() % Piles());
        const qint16 id = gPlay->GetTopPicID(ccHome, from);
        if (id < 0 || !gPlay->FaceMode(id)) return Act(what);
        const auto to = qint16(rng() % Piles());
        what = QString("drag of top card %1 from pile %2 to pile %3").arg(id).arg(from).arg(to);
        return Drag(id, DropPlace(to), what);
    }

    // Plays `actions` random actions; stops at the first one after which the window differs.
    void Play(int actions, const char* game) {
        for (int i = 0; i < actions; ++i) {
            QString what;
            ASSERT_TRUE(Act(what) && AtRestAsFresh(what))
                << game << ", action " << i << ": " << what.toStdString();
        }
    }

    static constexpr QSize kSizes[2] = {QSize(720, 500), QSize(600, 480)};
    int sizeIndex = 0;
    std::mt19937 rng;
    bool saved = false;
};

// Every sort of action, for a few hundred actions each, over three games and a table one
// drop away from a completed run.
TEST_F(BoardWindowTest, WhatTheWindowShowsAfterEveryActionIsTheTableAFreshBoardDraws) {
    const struct {
        const char* game;
        qlonglong number;
        unsigned seed;
        int actions;
    } games[] = {
        {"Spider", 3, 11, 700},
        {"Spider Two Suit", 42, 29, 600},
        {"Spider Single Suit", 7, 5, 600},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        rng.seed(g.seed);
        ASSERT_TRUE(gGamePlay->PlayNumber(g.game, QVariant(g.number)));
        ASSERT_TRUE(AtRestAsFresh("the deal"));
        Play(g.actions, g.game);
        if (HasFatalFailure()) return;
    }

    // Kings down to Twos on the first pile and the Ace on the second: a drop completes the run,
    // which goes home card by card.
    SCOPED_TRACE("a completed run");
    rng.seed(3);
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider Single Suit", QVariant(qlonglong(9))));
    Rest();
    TableBuilder::GatherAll();
    qint16 filler = 13;
    for (qint16 p = 1; p < 10; ++p)
        for (int i = 0; i < 3; ++i)
            TableBuilder::Put(filler++, ccHome, p, i == 2);
    for (qint16 v = 12; v >= 1; --v)
        TableBuilder::Put(v, ccHome, 0, true);
    const qint16 ace = TableBuilder::Put(0, ccHome, 1, true);
    ASSERT_TRUE(AtRestAsFresh("the table laid"));
    ASSERT_TRUE(Drag(ace, DropPlace(0), "the Ace dropped on the run") && AtRestAsFresh("the run home"));
    ASSERT_EQ(gPlay->GetTop(ccGoal, gPlay->Suitpile(ace)), 12) << "the run went home";
    Play(300, "after a completed run");
}

// The same on a real X server, when there is one: the test runs again in a process of its own
// on the xcb platform.
TEST(BoardOnX, WhatTheWindowShowsIsTheTableAFreshBoardDraws) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LOOMWELL_TEST_PLATFORM", "xcb");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=BoardWindowTest.WhatTheWindowShowsAfterEveryActionIsTheTableAFreshBoardDraws"});
    ASSERT_TRUE(run.waitForFinished(300'000));
    const QByteArray out = run.readAll();
    if (out.contains("could not connect to display")) GTEST_SKIP() << "the X display does not answer";
    EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
}

} // namespace
