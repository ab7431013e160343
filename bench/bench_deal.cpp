#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mStudio.h"

#include "BenchMain.h"

#include <QThread>

// A shuffle and the whole deal (104 cards to the stock, 44 to the tableau) on a board without
// a window, as a game start does it.
static void BM_ShuffleAndDeal(benchmark::State& state) {
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    gCustom->Init("Spider");
    mStudio::SetupLayout();
    // A settings file as a player has one, written well before the game starts.
    mCustomize::SetDeckIndex(mCustomize::kDefaultDeckIndex);
    QThread::msleep(200);
    gPlay->Init(QVariant(0));
    gPlay->ClearAll();
    qlonglong no = 1;
    MarkTimedPart(true);
    for (auto _ : state) {
        gPlay->Init(QVariant(no++));
        gPlay->ClearAll();
    }
    MarkTimedPart(false);
    gPlay->SetBoard(nullptr);
}
BENCHMARK(BM_ShuffleAndDeal)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
