#include "core/mOptions.h"
#include "core/mRegistry.h"

#include "BenchMain.h"

#include <QThread>

// The timers of the main window read options several times a second: a read of an unchanged
// settings file costs a stat, not an open and a parse.
static void BM_ReadOptionOfUnchangedFile(benchmark::State& state) {
    for (int i = 0; i < 40; ++i)
        mRegistry::SaveRegString("Players", QString::number(i), QStringLiteral("Player %1").arg(i));
    mOptions::SetShowTime(1);
    // Past the moment a fresh write is re-read to be safe.
    QThread::msleep(250);
    for (auto _ : state)
        benchmark::DoNotOptimize(mOptions::GetShowTime());
}
BENCHMARK(BM_ReadOptionOfUnchangedFile)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
