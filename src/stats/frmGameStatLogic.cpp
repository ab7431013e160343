#include "stats/frmGameStatLogic.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mFunc.h"
#include "core/mCustomize.h"
#include "stats/StatFormulas.h"

namespace {
using namespace StatFormulas;

QString N(qint64 v) {
    return QString::number(v);
}

// Lost is derived, not read from the record: 12 played and 5 won give 7. The percentage comes in
// as finished text because the callers differ: 5 of 12 is "41.67%" for a game and "42%" for a
// player.
StatRow TotalsRow(const QString& name, const StatRec& s, const QString& perc) {
    return StatRow{{name, N(s.Played), N(s.Won), N(s.Played - s.Won), mFunc::FormatSeconds(s.Time),
                    N(s.Moves), N(s.Score), perc}};
}

ChartTable ScoreMovesTime(const StatRec& s) {
    ChartTable t(1, 3, {"Score", "Moves", "Time"});
    // A negative total is charted as it is, below the axis, like the date-wise scores.
    t.SetRow(1, {double(s.Score), double(s.Moves), double(s.Time)});
    return t;
}
} // namespace

ChartTable WonLostChart(qint64 won, qint64 lost) {
    ChartTable t(1, 2, {QStringLiteral("Won : ") + N(won), QStringLiteral("Lost : ") + N(lost)});
    t.SetRow(1, {double(won), double(lost)});
    return t;
}

// The position in this table is the index used by SelectSpan and DateHeader, and entry 0 is the
// one Load selects. Being static, the table outlives the references handed out.
const QVector<GameStatLogic::Span>& GameStatLogic::Spans() {
    static const QVector<Span> spans = {
        {"5d", "Last 5 Days", Period::Day, 5, "Day"},
        {"10d", "Last 10 Days", Period::Day, 10, "Day"},
        {"30d", "Last 30 Days", Period::Day, 30, "Day"},
        {"5m", "Last 5 Months", Period::Month, 5, "Month"},
        {"10m", "Last 10 Months", Period::Month, 10, "Month"},
        {"5y", "Last 5 Years", Period::Year, 5, "Year"},
    };
    return spans;
}

void GameStatLogic::Load() {
    gScore->OpenAllScoreAndTell();
    const StatRec t = gScore->GenStat();
    m_general = {
        "Games Played : " + N(t.Played),
        "Games Won : " + N(t.Won),
        "Games Lost : " + N(t.Lost),
        "Total Moves : " + N(t.Moves),
        "Total Score : " + N(t.Score),
        "Total Time : " + mFunc::FormatSeconds(t.Time),
        "Moves Per Game : " + N(PerGame(t.Moves, t.Played)),
        "Score Per Game : " + N(PerGame(t.Score, t.Played)),
        "Time Per Game : " + mFunc::FormatSeconds(TimePerGame(t.Time, t.Played)),
        "Games Per Hour : " + N(PerHour(t.Played, t.Time)),
        "Moves Per Hour : " + N(PerHour(t.Moves, t.Time)),
        "Score Per Hour : " + N(PerHour(t.Score, t.Time)),
        "Winning Percentage : " + Percent(t.Won, t.Played),
    };
    m_chGen = WonLostChart(t.Won, t.Lost);
    m_chGen1 = ScoreMovesTime(t);

    m_gameItems.clear();
    m_gameRows.clear();
    for (qint16 id = 1; id <= gData->TotalGames(); ++id) {
        const QString name = gData->GetGName(id);
        const StatRec g = gScore->GameWiseStat(name);
        m_gameItems.append(name);
        m_gameRows.append(TotalsRow(name, g, Percent(g.Won, g.Played)));
    }
    const int session = static_cast<int>(m_gameItems.indexOf(gGamePlay->GameName));
    SelectGame(session >= 0 ? session : 0);

    SelectSpan(0);

    m_playerItems = mCustomize::GetPlayerNames();
    m_playerRows.clear();
    for (const QString& name : m_playerItems) {
        const StatRec p = gScore->PlayerWiseStat(name);
        m_playerRows.append(TotalsRow(name, p, WholePercent(p.Won, p.Played)));
    }
    const int current = static_cast<int>(m_playerItems.indexOf(mCustomize::GetCurPlayer()));
    SelectPlayer(current >= 0 ? current : 0);
}

void GameStatLogic::Close() {
    gScore->CloseScore();
}

void GameStatLogic::SelectGame(int index) {
    // An index outside the list is stored as -1 and the query runs with an empty name, so the
    // charts are replaced in that case too.
    m_gameIndex = index >= 0 && index < m_gameItems.size() ? index : -1;
    const QString name = m_gameIndex >= 0 ? m_gameItems[m_gameIndex] : QString();
    const StatRec g = gScore->GameWiseStat(name);
    m_chGames = WonLostChart(g.Won, g.Played - g.Won);
    // At most 50 games are charted: 73 played give 50 rows, 8 give 8. The limit is applied in 64
    // bits, before the cast to int.
    const int n = static_cast<int>(std::min<qint64>(g.Played, 50));
    m_chGames1 = ChartTable(n, 3, {"Score", "Moves", "Time"});
    for (int i = 1; i <= n; ++i) {
        const ScoreRec r = gScore->GetGameScore(name, i);
        m_chGames1.SetRow(i, {double(r.Score), double(r.Moves), double(r.Time)});
    }
}

void GameStatLogic::SelectSpan(int index) {
    m_spanIndex = index >= 0 && index < Spans().size() ? index : 0;
    const Span& span = Spans()[m_spanIndex];
    const int n = span.periods;
    m_chDate = ChartTable(n, 2, {"Played", "Won"});
    m_chDate1 = ChartTable(n, 3, {"Score", "Moves", "Time"});
    m_dateRows.clear();
    // Read once, so that all periods count back from the same day even if midnight passes during
    // the loop.
    const QDate today = Clock::Now().date();
    // Runs from the oldest period to the current one. For 5 periods k goes from -4 to 0 and n + k
    // from 1 to 5, so today's period is the last row.
    for (int k = -(n - 1); k <= 0; ++k) {
        // Each date is counted from today, not from the previous one. Qt moves a missing day to
        // the last of the month, so 31 March less one month is still in February, and no month is
        // skipped.
        const QDate day = span.period == Period::Day     ? today.addDays(k)
                          : span.period == Period::Month ? today.addMonths(k)
                                                         : today.addYears(k);
        const DateStatRec d = gScore->DateWiseStat(day, span.period);
        m_chDate.SetRow(n + k, {double(d.Played), double(d.Won)});
        m_chDate1.SetRow(n + k, {double(d.Score), double(d.Moves), double(d.Time)});
        m_dateRows.append(StatRow{{d.Label, N(d.Played), N(d.Won)}});
    }
}

void GameStatLogic::SelectPlayer(int index) {
    m_playerIndex = index >= 0 && index < m_playerItems.size() ? index : -1;
    const StatRec p = gScore->PlayerWiseStat(m_playerIndex >= 0 ? m_playerItems[m_playerIndex] : QString());
    m_chPlayer = WonLostChart(p.Won, p.Played - p.Won);
    m_chPlayer1 = ScoreMovesTime(p);
}

void GameStatLogic::ClearStatistics() {
    gScore->ClearStat();
}

void GameStatLogic::ExportStatistics(const std::function<QString()>& askFileName) {
    gScore->ExportStat(askFileName);
}
