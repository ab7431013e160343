#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"

#include "MainWindowBench.h"
#include "TableBuilder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

// A run of thirteen dragged with the mouse over a table in mid-game, on the real main window:
// each step is one mouse move handled and the frame it makes shown at once, the part of the
// board it changed painted as the next frame paints it. Counters give the median, p90 and worst step.
// Software rendering: offscreen by default, or a real X server (xvfb-run with QT_QPA_PLATFORM=xcb).
// LOOMWELL_BENCH_SIZE=WxH sizes the window (1920x1080); LOOMWELL_BENCH_SHOT=file.png saves it in the middle
// of the drag.
namespace {

// Ten piles as a game in progress: five face down and one open on nine of them, and on the
// first four face down under an open run from King to Ace; the rest stays in the stock.
qint16 LayTable() {
    gGamePlay->PlayNumber("Spider", QVariant(qlonglong(1)));
    Settle();
    TableBuilder::GatherAll();
    // Values of the second suit on, so the run's own values stay in the stock.
    qint16 filler = 13;
    auto next = [&] { return filler++; };
    for (qint16 p = 1; p < 10; ++p) {
        for (int i = 0; i < 5; ++i)
            TableBuilder::Put(next(), ccHome, p, false);
        TableBuilder::Put(next(), ccHome, p, true);
    }
    for (int i = 0; i < 4; ++i)
        TableBuilder::Put(next(), ccHome, 0, false);
    qint16 king = -1;
    for (qint16 v = 12; v >= 0; --v) {
        const qint16 id = TableBuilder::Put(v, ccHome, 0, true);
        if (v == 12) king = id;
    }
    Settle();
    return king;
}

// Counts the paints of the widget it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void SendMove(QWidget* viewport, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

void BM_DragRunOfThirteen(benchmark::State& state, frmMain* window) {
    QtBoard* board = window->Board();
    QWidget* viewport = board->viewport();
    const qint16 king = LayTable();
    const QGraphicsItem* item = board->Item(BoxKind::Card, king);
    const QPoint from = board->mapFromScene(item->scenePos() + QPointF(532, 120));
    // Across the table to the last pile, down and back: over every pile and the stock row.
    std::vector<QPoint> path;
    const QPoint right(board->mapFromScene(QPointF(gGames->GetCordX(ccHome, 9, 0) + 532, 0)).x(), from.y());
    const int steps = 60;
    for (int i = 1; i <= steps; ++i)
        path.push_back(from + (right - from) * i / steps);
    for (int i = 1; i <= steps; ++i)
        path.push_back(right +
                       QPoint((from.x() - right.x()) * i / steps, viewport->height() / 3 * i / steps));
    std::vector<double> ms;
    int unpainted = 0;
    PaintCounter painted;
    viewport->installEventFilter(&painted);
    const QString shot = qEnvironmentVariable("LOOMWELL_BENCH_SHOT");
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        Settle();
        QElapsedTimer all;
        qint64 spent = 0;
        MarkTimedPart(true);
        for (const QPoint& at : path) {
            QCoreApplication::processEvents();
            all.start();
            SendMove(viewport, at, Qt::LeftButton);
            // The frame the move makes, as the board asks for it, painted and shown now.
            board->ShowFrameNow();
            const int paints = painted.paints;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            const qint64 ns = all.nsecsElapsed();
            if (painted.paints == paints) ++unpainted;
            spent += ns;
            ms.push_back(double(ns) / 1e6);
            if (&at == &path[steps + steps / 2] && !shot.isEmpty()) window->grab().save(shot);
        }
        MarkTimedPart(false);
        state.SetIterationTime(double(spent) / 1e9);
        state.PauseTiming();
        QMouseEvent release(QEvent::MouseButtonRelease, from, viewport->mapToGlobal(from), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        Settle();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[size_t(q * double(ms.size() - 1))]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["max_ms"] = at(1.0);
    state.counters["steps"] = double(ms.size());
    // Steps whose frame was not painted within the step: none, or the figures mean nothing.
    state.counters["unpainted"] = unpainted;
    state.counters["viewport_w"] = viewport->width();
    state.counters["viewport_h"] = viewport->height();
}
// The command-state refresh that runs ten times a second, during a drag too.
void BM_CommandStateTick(benchmark::State& state, frmMain* window) {
    for (auto _ : state)
        window->UpdateMenus();
}
} // namespace

int main(int argc, char** argv) {
    return RunOnMainWindow(argc, argv, [](frmMain& window) {
        benchmark::RegisterBenchmark("BM_DragRunOfThirteen", BM_DragRunOfThirteen, &window)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark("BM_CommandStateTick", BM_CommandStateTick, &window)
            ->Unit(benchmark::kMicrosecond);
    });
}
