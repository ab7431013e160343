#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include "BenchMain.h"

// A shuffle and the whole deal (104 cards to the stock, 44 to the tableau) on a board without
// a window, as a game start does it.
static void BM_ShuffleAndDeal(benchmark::State& state) {
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    gCustom->Init("Spider");
    mStudio::SetupLayout();
    qlonglong no = 1;
    for (auto _ : state) {
        gPlay->Init(QVariant(no++));
        gPlay->ClearAll();
    }
    gPlay->SetBoard(nullptr);
}
BENCHMARK(BM_ShuffleAndDeal)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
