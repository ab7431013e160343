#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmMain.h"

#include "MainWindowBench.h"
#include "RandomPlay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

// What a player waits for on the real main window: a new deal until its last card is at rest,
// the stock filled at speed 0, and a saved game of 300 moves opened. Run it on a real window
// system (xvfb-run -s "-screen 0 1920x1080x24" with QT_QPA_PLATFORM=xcb) for the paced figures;
// offscreen nothing waits for a frame.
namespace {

void BM_NewDeal(benchmark::State& state) {
    qlonglong no = 1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        gGamePlay->PlayNumber("Spider", QVariant(no++));
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewDeal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Every card back onto the stock at speed 0, as the deal fills it.
void BM_StockFill(benchmark::State& state) {
    gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3)));
    Settle();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (qint16 c = 0; c < gPlay->TotalCards(); ++c)
            gPlay->PlaceCard(c, ccStock, 0, qint16(gPlay->GetTop(ccStock, 0) + 1), 0, false, true);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        Settle();
        gGamePlay->ClearArea();
        gGamePlay->PlayNumber("Spider", QVariant(qlonglong(3)));
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StockFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// From Open to the board of a game of 300 moves.
void BM_OpenSavedGame(benchmark::State& state) {
    gGamePlay->PlayNumber("Spider", QVariant(qlonglong(77)));
    RandomPlay play(11);
    play.PlayUntil(300);
    const QString path = QDir::homePath() + "/three-hundred.lw0";
    gEngine->SavetoFile(path);
    state.counters["moves"] = gEngine->GetTransID();
    gGamePlay->ClearArea();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        gGamePlay->PlayFile(path, false);
        QCoreApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        Settle();
        gGamePlay->ClearArea();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSavedGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace

int main(int argc, char** argv) {
    return RunOnMainWindow(argc, argv, [](frmMain&) {});
}
