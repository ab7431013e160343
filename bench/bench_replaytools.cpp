/*
 * Times the history window, the moves manager, the history export and a jump to the start, all on
 * a game with a full move list. Each benchmark fills the list on its own board before the loop and
 * finishes with Done, which reports the record count and takes the board off gPlay before it goes
 * out of scope.
 */
#include "HeadlessDeal.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "mainwindow/frmHistory.h"
#include "mainwindow/frmHistoryLogic.h"
#include "mainwindow/frmQuickMove.h"

#include "BenchMain.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {
// Meets the interface the moves manager asks for without starting anything, so no replay runs
// through it during the timing.
struct NoTimers : ReplayTimers {
    void StartForward() override {}
    void StartBack() override {}
    bool Running() const override { return false; }
};

// A game whose move list is full: one card moved back and forth between two piles until the
// list holds its 32,700 records, every position applied.
void FillTheMoveList(HeadlessBoard& board) {
    gPlay->SetBoard(&board);
    DealForPlay("Spider", QVariant(qlonglong(42)));
    gGamePlay->GameName = QStringLiteral("Spider");
    gGamePlay->GameNo = QVariant(qlonglong(42));
    const qint16 card = gPlay->GetTopPicID(ccHome, 0);
    qint16 to = 1;
    // The loop ends on the record count alone, so it relies on MoveCard adding records. The card
    // starts on pile 0 and its targets run 1, 0, 1, 0, so it is never sent to the pile it lies on.
    while (gEngine->GetTransTop() < cEngine::kMaxTrans) {
        qint32 kind = tmMove;
        // GetTop gives the index of the last card, so with a top of 5 the card is placed at 6.
        gPlay->MoveCard(card, ccHome, to, qint16(gPlay->GetTop(ccHome, to) + 1), kind, 0, 0, true);
        to = to == 1 ? 0 : 1;
    }
}

void Done(benchmark::State& state) {
    state.counters["records"] = gEngine->GetTransTop();
    gPlay->SetBoard(nullptr);
}
} // namespace

static void BM_OpenGameHistory(benchmark::State& state) {
    HeadlessBoard board;
    FillTheMoveList(board);
    for (auto _ : state) {
        frmHistory dlg;
        dlg.show();
        // Showing a window leaves work such as painting to queued events; handling them here
        // brings that work into the timed part.
        QCoreApplication::processEvents();
    }
    Done(state);
}
BENCHMARK(BM_OpenGameHistory)->Unit(benchmark::kMillisecond);

static void BM_OpenMovesManager(benchmark::State& state) {
    HeadlessBoard board;
    FillTheMoveList(board);
    NoTimers timers;
    for (auto _ : state) {
        frmQuickMove dlg(timers);
        dlg.show();
        QCoreApplication::processEvents();
    }
    Done(state);
}
BENCHMARK(BM_OpenMovesManager)->Unit(benchmark::kMillisecond);

static void BM_ExportGameHistory(benchmark::State& state) {
    HeadlessBoard board;
    FillTheMoveList(board);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(frmHistoryLogic::ExportHistory(path));
    Done(state);
}
BENCHMARK(BM_ExportGameHistory)->Unit(benchmark::kMillisecond);

static void BM_JumpFromTheLastPositionToStart(benchmark::State& state) {
    HeadlessBoard board;
    FillTheMoveList(board);
    for (auto _ : state) {
        gEngine->MoveTo(0);
        state.PauseTiming();
        // Goes back to the last record with the clock stopped, so each timed jump covers the whole
        // list.
        gEngine->MoveTo(gEngine->GetTransTop());
        state.ResumeTiming();
    }
    Done(state);
}
BENCHMARK(BM_JumpFromTheLastPositionToStart)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv);
}
