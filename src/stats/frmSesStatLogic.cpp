/*
 * Gathers the texts, rows and chart tables of the session statistics from the score object, the
 * session data and the game in play. Load builds everything anew: the ended games first, then the
 * running game as one more row at the end of both lists. Tick and RefreshChart afterwards
 * overwrite parts of that last row and of the chart, so they depend on the column order and row
 * count Load has set. The labels are kept in a map under their widget names.
 */
#include "stats/frmSesStatLogic.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mFunc.h"
#include "core/mCustomize.h"
#include "stats/frmGameStatLogic.h"

namespace {
QString N(qint64 v) {
    return QString::number(v);
}
bool Running() {
    return gGamePlay->Game_Running;
}
} // namespace

const QStringList& SesStatLogic::GameLabels() {
    static const QStringList names = {"lblGameStarted", "lblGameName",  "lblGameNo",  "lblPlayer",
                                      "lblGameScore",   "lblGameMoves", "lblGameTime"};
    return names;
}

const QStringList& SesStatLogic::SessionLabels() {
    static const QStringList names = {"lblSesStarted", "lblSesPlayed", "lblSesWon",        "lblSesLost",
                                      "lblsesScore",   "lblSesMoves",  "lblSesElapsedTime"};
    return names;
}

QString SesStatLogic::Elapsed() const {
    const QDateTime start = gData->SesStart();
    // A start time that is not valid counts as 0 seconds, and so does one that lies ahead of the
    // clock, as after the clock is set back.
    const qint64 seconds = start.isValid() ? std::max<qint64>(0, start.secsTo(Clock::Now())) : 0;
    return mFunc::FormatSeconds(seconds);
}

void SesStatLogic::Load() {
    const StatRec s = gScore->SesStat();
    m_labels[QStringLiteral("lblSesStarted")] = "Started : " + gData->SesStartTime();
    m_labels[QStringLiteral("lblSesPlayed")] = "Games Played : " + N(gScore->SesTop());
    m_labels[QStringLiteral("lblSesWon")] = "Games Won : " + N(s.Won);
    m_labels[QStringLiteral("lblSesLost")] = "Games Lost : " + N(s.Lost);
    m_labels[QStringLiteral("lblsesScore")] = "Total Score : " + N(s.Score);
    m_labels[QStringLiteral("lblSesMoves")] = "Total Moves : " + N(s.Moves);
    m_labels[QStringLiteral("lblSesElapsedTime")] = "Time Elapsed : " + Elapsed();

    m_session.clear();
    m_chartRows.clear();
    const qint16 top = gScore->SesTop();
    // One row more than there are ended games, kept for the running one. With 2 ended games the
    // table has 3 rows: SetRow fills 1 and 2 in the loop and RefreshChart fills 3.
    m_chart = ChartTable(top + 1, 3, {"Score", "Moves", "Time"});
    for (qint16 i = 1; i <= top; ++i) {
        const ScoreRec r = gScore->GetSesGame(i);
        const QString time = mFunc::FormatSeconds(r.Time);
        m_session.append(StatRow{{r.GName, StatText::GameNo(r.GameNo), r.Player, time, N(r.Moves),
                                  WonLostText(r.Status), N(r.Score)}});
        m_chartRows.append(StatRow{{N(i), time, N(r.Moves), N(r.Score)}});
        // The chart order is Score, Moves, Time, unlike the list row above, which runs Time,
        // Moves, Score.
        m_chart.SetRow(i, {double(r.Score), double(r.Moves), double(r.Time)});
    }
    // Won and lost come from the session totals, so the running game has no share in this chart.
    m_summary = WonLostChart(s.Won, s.Lost);
    m_running = -1;
    if (Running()) {
        const QString time = gGamePlay->TimeString();
        StatRow row{{gGamePlay->GameName, StatText::GameNo(gGamePlay->GameNo), mCustomize::GetCurPlayer(),
                     time, N(gGamePlay->Moves()), QStringLiteral("Running"), N(gGamePlay->Score())}};
        row.running = true;
        m_session.append(row);
        StatRow chartRow{{N(top + 1), time, N(gGamePlay->Moves()), N(gGamePlay->Score())}};
        chartRow.running = true;
        m_chartRows.append(chartRow);
        // The lists count from 0 and the games from 1: after 2 ended games the running row has
        // index 2 and shows number 3.
        m_running = top;
        // Needs m_chart at its full size, since it writes to the last row.
        RefreshChart();
    }
    ShowThisGame();
}

void SesStatLogic::ShowThisGame() {
    m_labels[QStringLiteral("lblGameStarted")] = "Game Started : " + gGamePlay->Game_StartTime();
    m_labels[QStringLiteral("lblGameName")] = "Game : " + gGamePlay->GameName;
    m_labels[QStringLiteral("lblGameNo")] = "Game Number : " + StatText::GameNo(gGamePlay->GameNo);
    m_labels[QStringLiteral("lblGameScore")] = "Score : " + N(gGamePlay->Score());
    m_labels[QStringLiteral("lblGameMoves")] = "Moves : " + N(gGamePlay->Moves());
    m_labels[QStringLiteral("lblGameTime")] = "Time Elapsed : " + gGamePlay->TimeString();
    m_labels[QStringLiteral("lblPlayer")] = "Player Name : " + mCustomize::GetCurPlayer();
}

void SesStatLogic::Tick() {
    // Set before the check below, so the session time moves on even when no game is running.
    m_labels[QStringLiteral("lblSesElapsedTime")] = "Time Elapsed : " + Elapsed();
    // The running row is looked up: a game that was not running at opening has none.
    if (!Running() || m_running < 0 || m_running >= m_session.size() || m_running >= m_chartRows.size())
        return;
    const QString time = gGamePlay->TimeString(), score = N(gGamePlay->Score());
    // The positions follow the rows built in Load: Time and Score are cells 3 and 6 of a session
    // row, 1 and 3 of a chart row. Once the game has ended these cells keep their last values.
    m_session[m_running].cells[3] = time;
    m_session[m_running].cells[6] = score;
    m_chartRows[m_running].cells[1] = time;
    m_chartRows[m_running].cells[3] = score;
    m_labels[QStringLiteral("lblGameScore")] = "Score : " + score;
    m_labels[QStringLiteral("lblGameTime")] = "Time Elapsed : " + time;
}

void SesStatLogic::RefreshChart() {
    if (!Running()) return;
    m_chart.SetRow(m_chart.Rows(),
                   {double(gGamePlay->Score()), double(gGamePlay->Moves()), double(gGamePlay->Time())});
}
