/*
 * Times undo and redo over a long random game on a board without a window. PlayLongGame fills the
 * engine's list first, and each iteration ends with a redo, so the next undo again starts from the
 * end of the list.
 */
#include "HeadlessDeal.h"
#include "RandomPlay.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include "BenchMain.h"

namespace {
// Deals a game and plays random legal moves until the list holds at least 1,000 records.
void PlayLongGame(HeadlessBoard& board) {
    gPlay->SetBoard(&board);
    gGamePlay->Game_Status = gsPlaying;
    gGamePlay->Game_Running = true;
    // The deal number also seeds the random play. A game that ends short of 1,000 records is
    // dropped and the next number is tried.
    for (qlonglong no = 1;; ++no) {
        DealForPlay("Spider Single Suit", QVariant(no));
        RandomPlay play{std::uint32_t(no)};
        play.PlayUntil(1000);
        if (gEngine->GetTransTop() >= 1000) return;
    }
}
} // namespace

static void BM_UndoAllRedoAll(benchmark::State& state) {
    HeadlessBoard board;
    PlayLongGame(board);
    state.counters["records"] = gEngine->GetTransTop();
    MarkTimedPart(true);
    for (auto _ : state) {
        gEngine->UndoAll(0);
        gEngine->RedoAll(0);
    }
    MarkTimedPart(false);
    // The board is a local, so gPlay must let go of it before it is destroyed.
    gPlay->SetBoard(nullptr);
}
BENCHMARK(BM_UndoAllRedoAll)->Unit(benchmark::kMicrosecond);

static void BM_UndoAll(benchmark::State& state) {
    HeadlessBoard board;
    PlayLongGame(board);
    for (auto _ : state) {
        gEngine->UndoAll(0);
        state.PauseTiming();
        gEngine->RedoAll(0);
        state.ResumeTiming();
    }
    gPlay->SetBoard(nullptr);
}
BENCHMARK(BM_UndoAll)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
