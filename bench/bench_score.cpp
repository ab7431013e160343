#include "core/DateText.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mPlayers.h"
#include "platform/TextFile.h"

#include "BenchMain.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {
constexpr int kGames = 100000;
const QDate kFirstDay(2021, 1, 1);

const QStringList& GameNames() {
    static const QStringList names = {"Spider", "Spider Single Suit", "Spider Two Suit", "Scarab",  "Plaza",
                                      "Coral",  "Spider Plus",        "Weaver",          "Lantern", "Tower"};
    return names;
}

// Two players, ten games, three years of dates: 100,000 lines in all, written once.
void MakeLogs() {
    static bool made = false;
    if (made) return;
    made = true;
    mCustomize::InitPlayers();
    mCustomize::AddPlayer("Player2");
    const QStringList players = {"Player1", "Player2"};
    for (int p = 0; p < 2; ++p) {
        QString text;
        for (int i = p; i < kGames; i += 2) {
            QDateTime when(kFirstDay.addDays(qint64(i) * 1095 / kGames), QTime(10 + i % 10, i % 60, i % 60));
            bool won = i % 3 == 0;
            text +=
                ScoreLogFile::Line(when, GameNames()[i % 10], QVariant(qlonglong(100000 + i)), 200 + i % 900,
                                   100 + i % 300, won ? 500 + i % 700 : -(i % 50), won ? 1 : 0);
        }
        TextFile::Write(mCustomize::PlayerScoreFile(players[p]), text);
    }
}
} // namespace

static void BM_OpenAllScore(benchmark::State& state) {
    MakeLogs();
    for (auto _ : state) {
        gScore->OpenAllScore();
        benchmark::DoNotOptimize(gScore->ScoreTop());
    }
    state.counters["records"] = gScore->ScoreTop();
    gScore->CloseScore();
}
BENCHMARK(BM_OpenAllScore)->Unit(benchmark::kMillisecond);

static void BM_AddScore(benchmark::State& state) {
    MakeLogs();
    gGamePlay->GameName = "Scarab";
    gGamePlay->GameNo = QVariant(qlonglong(123456));
    gGamePlay->SetTime(754);
    for (auto _ : state)
        gScore->AddScore(0);
}
BENCHMARK(BM_AddScore)->Unit(benchmark::kMicrosecond);

static void BM_TopLists(benchmark::State& state) {
    MakeLogs();
    gScore->OpenAllScore();
    for (auto _ : state) {
        gScore->Sort("", "", 0);
        gScore->Sort("Scarab", "", 0);
        gScore->Sort("", "Player2", 0);
        gScore->FinSort(false, true);
        benchmark::DoNotOptimize(gScore->GetTopEntry(1));
    }
    gScore->CloseScore();
}
BENCHMARK(BM_TopLists)->Unit(benchmark::kMillisecond);

static void BM_GameWiseTotals(benchmark::State& state) {
    MakeLogs();
    gScore->OpenAllScore();
    for (auto _ : state)
        for (const QString& g : GameNames())
            benchmark::DoNotOptimize(gScore->GameWiseStat(g));
    gScore->CloseScore();
}
BENCHMARK(BM_GameWiseTotals)->Unit(benchmark::kMillisecond);

static void BM_DateWiseTotals30Months(benchmark::State& state) {
    MakeLogs();
    gScore->OpenAllScore();
    for (auto _ : state)
        for (int m = 0; m < 30; ++m)
            benchmark::DoNotOptimize(gScore->DateWiseStat(kFirstDay.addMonths(m), Period::Month));
    gScore->CloseScore();
}
BENCHMARK(BM_DateWiseTotals30Months)->Unit(benchmark::kMillisecond);

static void BM_ExportStat(benchmark::State& state) {
    MakeLogs();
    QTemporaryDir out;
    const QString path = out.path() + "/Scoreboard";
    UserMessages::SetHandler(
        [](const QString&, auto, auto, const QString&) { return UserMessages::Answer::Ok; });
    for (auto _ : state)
        gScore->ExportStat([&] { return path; });
    state.counters["bytes"] = double(QFileInfo(path).size());
    UserMessages::SetHandler({});
}
BENCHMARK(BM_ExportStat)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
