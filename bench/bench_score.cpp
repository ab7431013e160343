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
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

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
// One player's log of about `bytes`, written a block at a time so making it costs no memory.
// Dates in forms other than the fixed one (and one that is no date at all), by turns.
void MakeLogOfSize(const QString& player, qint64 bytes, bool otherDates) {
    QFile f(mCustomize::PlayerScoreFile(player));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QByteArray block;
    for (qint64 i = 0; f.size() + block.size() < bytes; ++i) {
        QDateTime when(kFirstDay.addDays(i % 1095), QTime(i % 24, i % 60, (i * 7) % 60));
        QString line = ScoreLogFile::Line(when, GameNames()[i % 10], QVariant(qlonglong(100000 + i)),
                                          200 + i % 900, 100 + i % 300, i % 3 == 0 ? 500 + i % 700 : -(i % 50),
                                          i % 3 == 0 ? 1 : 0);
        if (otherDates) {
            static const char* const kForms[] = {"M/d/yyyy H:mm:ss", "yyyy-MM-dd HH:mm:ss", "M/d/yyyy",
                                                 "dd.MM.yyyy HH:mm"};
            const QString fixed = DateText::FileDate(when);
            line.replace(fixed, QLocale::c().toString(when, QLatin1String(kForms[i % 4])));
        }
        block += line.toUtf8();
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
}

// Kilobytes of the process's resident memory now, or at its peak ("VmRSS", "VmHWM").
qint64 StatusKb(const char* field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
} // namespace

// A 10 MB log whose dates are not in the fixed form, read and shown in High Scores.
static void BM_OpenHighScoreOtherDates10MB(benchmark::State& state) {
    MakeLogs();
    const QString saved = mCustomize::PlayerScoreFile("Player2") + ".saved";
    QFile::remove(saved);
    QFile::rename(mCustomize::PlayerScoreFile("Player2"), saved);
    MakeLogOfSize("Player2", 10 << 20, true);
    for (auto _ : state) {
        frmHighScore dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
    QFile::remove(mCustomize::PlayerScoreFile("Player2"));
    QFile::rename(saved, mCustomize::PlayerScoreFile("Player2"));
}
BENCHMARK(BM_OpenHighScoreOtherDates10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The peak memory of a large log open in Game Statistics and exported, above the figure before
// it was read: bench_score --peak-memory MB (run on its own, so no other benchmark's peak counts).
static int PeakMemory(int megabytes) {
    mCustomize::InitPlayers();
    MakeLogOfSize("Player1", qint64(megabytes) << 20, false);
    QTemporaryDir out;
    Hooks().Message = ([](const QString&, auto, auto, const QString&) { return UserMessages::Answer::Ok; });
    // The peak so far is forgotten, so only what follows counts.
    if (QFile clear("/proc/self/clear_refs"); clear.open(QIODevice::WriteOnly)) clear.write("5");
    const qint64 idle = StatusKb("VmRSS:");
    {
        frmGameStat dlg;
        dlg.show();
        QCoreApplication::processEvents();
        gScore->ExportStat([&] { return out.path() + "/Scoreboard"; });
    }
    const qint64 peak = StatusKb("VmHWM:");
    std::printf("log %d MB (%lld bytes, %lld bytes of report): idle %.1f MB, peak %.1f MB, %.1f MB above idle\n",
                megabytes, QFileInfo(mCustomize::PlayerScoreFile("Player1")).size(),
                QFileInfo(out.path() + "/Scoreboard").size(), idle / 1024.0, peak / 1024.0, (peak - idle) / 1024.0);
    Hooks().Message = {};
    return 0;
}

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--peak-memory") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QTemporaryDir home;
            UseTemporaryHome(home);
            QApplication app(argc, argv);
            CreateSharedObjects();
            mStudio::InitEdition();
            const int status = PeakMemory(std::atoi(argv[i + 1]));
            ReleaseSharedObjects();
            return status;
        }
    return RunBenchmarks<QApplication>(argc, argv);
}
