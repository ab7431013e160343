#include "platform/ArtProvider.h"

#include "BenchMain.h"

// The 52 faces at the size a large window shows them (142 x 192 pixels).
static const QSize kFaceSize(142, 192);

// Cold: a provider that has rendered nothing yet; the deck's file is loaded once first, so the
// figure is the rendering itself.
static void BM_FacesCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ArtProvider art;
        art.CardFace(1, QSize(10, 14));
        state.ResumeTiming();
        for (int card = 1; card <= 52; ++card)
            benchmark::DoNotOptimize(art.CardFace(card, kFaceSize));
    }
}
BENCHMARK(BM_FacesCold)->Unit(benchmark::kMillisecond);

// Cached: the same faces again, a lookup each.
static void BM_FacesCached(benchmark::State& state) {
    ArtProvider art;
    for (int card = 1; card <= 52; ++card)
        art.CardFace(card, kFaceSize);
    for (auto _ : state)
        for (int card = 1; card <= 52; ++card)
            benchmark::DoNotOptimize(art.CardFace(card, kFaceSize));
}
BENCHMARK(BM_FacesCached)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
