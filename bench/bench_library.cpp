/*
 * Times the auto-save list and the "Incomplete AutoSave" tree on a folder of 1,000 saved games.
 * Both benchmarks call FillAutoSaveFolder before their loop; it saves one real game, lengthens it
 * and copies it, and later calls return at once.
 */
#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "library/frmAutoSave.h"
#include "library/frmSelectLogic.h"

#include "BenchMain.h"

#include <QDir>
#include <QFile>

namespace {
// 1,000 auto-saved games of 1,000 move lines each, as a long-used folder holds them.
void FillAutoSaveFolder() {
    // The library may call a benchmark function several times to settle the number of iterations,
    // and both benchmarks share the folder, so the files are made once per process.
    static bool filled = false;
    if (filled) return;
    filled = true;
    mCustomize::InitPlayers();
    HeadlessBoard board;
    gPlay->SetBoard(&board);
    gGamePlay->PlayNumber(QStringLiteral("Spider"), QVariant(qlonglong(123456)));
    const QString folder = gData->AutoSaveFolder();
    const QString first = folder + QStringLiteral("/Spider-123456.lw0");
    gEngine->SavetoFile(first);
    gGamePlay->ClearArea();
    gPlay->SetBoard(nullptr);
    QByteArray move;
    // Nine fields padded to 14 characters make 126, and the ending adds 5, so a line is 131 bytes
    // and 1,000 lines add 131,000 bytes to the file.
    for (const char* v : {" 51", " 0", " 5", " 3", " 0", " 0", " 5", " 0", " 3"})
        move += QByteArray(v).leftJustified(14);
    move += " 0 \r\n";
    QFile f(first);
    f.open(QIODevice::Append);
    f.write(move.repeated(1000));
    f.close();
    // The first file counts too, so copies 1 to 999 bring the folder to 1,000.
    for (int i = 1; i < 1000; ++i)
        QFile::copy(first, folder + QStringLiteral("/Spider-123456-(%1).lw0").arg(i));
}
} // namespace

static void BM_AutoSaveListOf1000Games(benchmark::State& state) {
    FillAutoSaveFolder();
    AutoSaveLogic logic;
    for (auto _ : state) {
        logic.RefreshLists();
        benchmark::DoNotOptimize(logic.Rows(0).size());
    }
    state.counters["rows"] = double(logic.Rows(0).size());
    // Is 1 if the last row has a Time, and 0 if that is empty or there are no rows.
    state.counters["headers"] =
        double(logic.Rows(0).isEmpty() || logic.Rows(0).back().Time.isEmpty() ? 0 : 1);
}
BENCHMARK(BM_AutoSaveListOf1000Games)->Unit(benchmark::kMillisecond);

// Opening "Incomplete AutoSave" in the Select a Game window: the tree built from the folder.
static void BM_SelectIncompleteAutoSaveOf1000Files(benchmark::State& state) {
    FillAutoSaveFolder();
    SelectLogic logic;
    for (auto _ : state) {
        logic.OpenCategory(QStringLiteral("Inc"));
        benchmark::DoNotOptimize(logic.Tree().Nodes.size());
    }
    state.counters["entries"] = double(logic.Tree().Nodes.size() - 1);
}
BENCHMARK(BM_SelectIncompleteAutoSaveOf1000Files)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
