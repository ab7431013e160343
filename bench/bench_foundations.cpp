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

// Random games with double clicks: no foundation may ever hold more than one run of 13.
// Run once (it plays 10,000 games); the counters give the largest foundation seen and the
// number of games where one held more than 13 cards.
static void BM_RandomGamesWithDoubleClicks(benchmark::State& state) {
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    const char* games[] = {"Spider Single Suit", "Spider Two Suit", "Spider", "Scarab"};
    const int count = int(state.range(0));
    qint16 largest = -1;
    int over = 0, runsHome = 0;
    for (auto _ : state) {
        for (int g = 0; g < count; ++g) {
            DealForPlay(games[g % 4], QVariant(qlonglong(g + 1)));
            RandomPlay(std::uint32_t(g + 1)).PlayWithDoubleClicks(2000);
            qint16 gameLargest = -1;
            for (qint16 e = 0; e < gGames->Piles(ccGoal); ++e) {
                gameLargest = qMax<qint16>(gameLargest, qint16(gPlay->GetTop(ccGoal, e) + 1));
                if (gPlay->GetTop(ccGoal, e) == 12) ++runsHome;
            }
            largest = qMax(largest, gameLargest);
            if (gameLargest > 13) ++over;
        }
    }
    state.counters["games"] = count;
    state.counters["largest_foundation"] = largest;
    state.counters["games_over_13"] = over;
    state.counters["full_foundations"] = runsHome;
    gPlay->SetBoard(nullptr);
}
BENCHMARK(BM_RandomGamesWithDoubleClicks)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
