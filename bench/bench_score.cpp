/*
 * Times the score log and the statistics dialogs on 100,000 games. MakeLogs writes the players'
 * files on its first call, and every benchmark but BM_OpenSesStat calls it before its loop.
 * Benchmarks that sort or total the records load them into gScore with OpenAllScore ahead of the
 * loop and end with CloseScore, while BM_OpenAllScore times the loading itself. The dialog
 * benchmarks either build a new dialog in each iteration or keep one open and change its filters.
 */
#include "core/CoreHooks.h"
#include "core/DateText.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "platform/TextFile.h"
#include "stats/frmGameStat.h"
#include "stats/frmHighScore.h"
#include "stats/frmLogStat.h"
#include "stats/frmSesStat.h"

#include "BenchMain.h"

#include <QApplication>
#include <QComboBox>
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
        // Player1 takes the even numbers and Player2 the odd ones, 50,000 lines each. As i % 10
        // also picks the game, each player has five of the ten games and shares none: "Scarab", at
        // index 3, is found only in Player2's file.
        for (int i = p; i < kGames; i += 2) {
            QDateTime when(kFirstDay.addDays(qint64(i) * 1095 / kGames), QTime(10 + i % 10, i % 60, i % 60));
            // One game in three is won. For i = 3 the line has a score of 503 and a 1 for the win;
            // for i = 4 it has -4 and 0.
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
    // Reads the records of the last load, so it must come before CloseScore.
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
        // One iteration is three sorts and a FinSort, so the figure is the sum of all four and not
        // the cost of one list.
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
    // Covers all ten names, so one game costs about a tenth of the figure.
    for (auto _ : state)
        for (const QString& g : GameNames())
            benchmark::DoNotOptimize(gScore->GameWiseStat(g));
    gScore->CloseScore();
}
BENCHMARK(BM_GameWiseTotals)->Unit(benchmark::kMillisecond);

static void BM_DateWiseTotals30Months(benchmark::State& state) {
    MakeLogs();
    gScore->OpenAllScore();
    // The months run from January 2021 to June 2023, all within the dates of the log.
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
    // Answers at once, so a message from the export does not hold up the loop. The hook is emptied
    // again after the loop, as it is shared by the whole process.
    Hooks().Message = ([](const QString&, auto, auto, const QString&) { return UserMessages::Answer::Ok; });
    for (auto _ : state)
        gScore->ExportStat([&] { return path; });
    state.counters["bytes"] = double(QFileInfo(path).size());
    Hooks().Message = {};
}
BENCHMARK(BM_ExportStat)->Unit(benchmark::kMillisecond);

// ---- the statistics dialogs on the same log, widgets offscreen ----

static void BM_OpenHighScore(benchmark::State& state) {
    MakeLogs();
    for (auto _ : state) {
        frmHighScore dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenHighScore)->Unit(benchmark::kMillisecond);

static void BM_OpenGameStat(benchmark::State& state) {
    MakeLogs();
    for (auto _ : state) {
        frmGameStat dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenGameStat)->Unit(benchmark::kMillisecond);

static void BM_GameStatSpanChange(benchmark::State& state) {
    MakeLogs();
    // Built and shown once outside the loop, so only the change of span is timed.
    frmGameStat dlg;
    dlg.show();
    int span = 0;
    for (auto _ : state) {
        span = span == 2 ? 4 : 2; // 30 days and 10 months by turns
        dlg.imcDate->setCurrentIndex(span);
        // QComboBox sends activated only when a user picks an entry, not on setCurrentIndex, so
        // the signal is sent by hand to reach what the dialog has connected to it.
        Q_EMIT dlg.imcDate->activated(span);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GameStatSpanChange)->Unit(benchmark::kMillisecond);

static void BM_OpenLogStat(benchmark::State& state) {
    MakeLogs();
    for (auto _ : state) {
        frmLogStat dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenLogStat)->Unit(benchmark::kMillisecond);

static void BM_LogStatFilterChange(benchmark::State& state) {
    MakeLogs();
    frmLogStat dlg;
    dlg.show();
    bool all = false;
    for (auto _ : state) {
        // "Show All" and one game by turns.
        all = !all;
        QComboBox* combo = all ? dlg.imcDate : dlg.imcGames;
        const int index = all ? 6 : 4;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        QCoreApplication::processEvents();
        // Puts the games list back to its first entry, so that picking index 4 in the next
        // iteration is a real change. This second change is timed too.
        if (all) {
            dlg.imcGames->setCurrentIndex(0);
            Q_EMIT dlg.imcGames->activated(0);
        }
    }
    // Depends on the last iteration: an odd number of iterations ends on "Show All", an even
    // number on one game.
    state.counters["shown"] = double(dlg.Logic().Shown().size());
}
BENCHMARK(BM_LogStatFilterChange)->Unit(benchmark::kMillisecond);

static void BM_OpenSesStat(benchmark::State& state) {
    for (auto _ : state) {
        frmSesStat dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenSesStat)->Unit(benchmark::kMillisecond);

// The dialogs are widgets, which need a QApplication.
int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv);
}
