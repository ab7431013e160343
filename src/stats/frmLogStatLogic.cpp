#include "stats/frmLogStatLogic.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cScore.h"
#include "core/mFunc.h"
#include "core/mCustomize.h"
#include "stats/StatRows.h"

namespace {
// Position of "Show All" in Periods(). The cases in InPeriod are positions in that list too, so
// reordering it means changing both.
constexpr int kShowAll = 6;
} // namespace

const QVector<LogStatLogic::PeriodItem>& LogStatLogic::Periods() {
    static const QVector<PeriodItem> periods = {
        {"t", "Show Today"},     {"3d", "Last 3 Days"},   {"7d", "Last 7 Days"}, {"30d", "Last 30 Days"},
        {"3m", "Last 3 Months"}, {"5m", "Last 5 Months"}, {"", "Show All"},
    };
    return periods;
}

const QStringList& LogStatLogic::Headers() {
    static const QStringList headers = {"Date", "Player", "Game",   "Score",
                                        "Time", "Moves",  "Status", "Game Number"};
    return headers;
}

void LogStatLogic::Load() {
    gScore->OpenAllScoreAndTell();
    m_playerItems = QStringList{QStringLiteral("All Players")} + mCustomize::GetPlayerNames();
    m_gameItems = {QStringLiteral("All Games")};
    for (qint16 id = 1; id <= gData->TotalGames(); ++id)
        m_gameItems.append(gData->GetGName(id));
    m_player = 0;
    m_game = 0;
    m_period = kShowAll;
    Filter();
}

void LogStatLogic::Close() {
    m_shown.clear();
    gScore->CloseScore();
}

void LogStatLogic::SelectPlayer(int index) {
    // An index outside the list, such as the -1 of an empty combo box, falls back to 0, which
    // means all.
    m_player = index >= 0 && index < m_playerItems.size() ? index : 0;
    Filter();
}

void LogStatLogic::SelectGame(int index) {
    m_game = index >= 0 && index < m_gameItems.size() ? index : 0;
    Filter();
}

void LogStatLogic::SelectPeriod(int index) {
    m_period = index >= 0 && index < Periods().size() ? index : kShowAll;
    Filter();
}

bool LogStatLogic::InPeriod(const ScoreRecords::Entry& r, qint64 today, qint32 thisMonth) const {
    // A date that does not read belongs to no period; a future one to none either.
    if (!r.Dated()) return false;
    const qint64 days = today - r.day;
    if (days < 0) return false;
    switch (m_period) {
    case 0:
        return days == 0;
    case 1:
        return days <= 3;
    case 2:
        return days <= 7;
    case 3:
        return days <= 30;
    case 4:
        return thisMonth - r.month <= 3;
    case 5:
        return thisMonth - r.month <= 5;
    }
    return true;
}

void LogStatLogic::Filter() {
    m_shown.clear();
    // Names no record has match nothing; the others compare as indices.
    const qint32 player = m_player > 0 ? gScore->NameIndex(m_playerItems[m_player]) : -1;
    const qint32 game = m_game > 0 ? gScore->NameIndex(m_gameItems[m_game]) : -1;
    if ((m_player > 0 && player < 0) || (m_game > 0 && game < 0)) return;
    const QDate today = Clock::Now().date();
    const qint64 day = today.toJulianDay();
    const qint32 month = MonthKeyOf(today);
    const QVector<ScoreRecords::Entry>& records = gScore->Entries();
    for (qint32 i = 0; i < records.size(); ++i) {
        const ScoreRecords::Entry& r = records[i];
        if (m_player > 0 && r.player != player) continue;
        if (m_game > 0 && r.game != game) continue;
        if (m_period != kShowAll && !InPeriod(r, day, month)) continue;
        m_shown.append(i);
    }
}

QString LogStatLogic::Cell(int row, int column) const {
    if (row < 0 || row >= m_shown.size() || m_shown[row] >= gScore->ScoreTop()) return QString();
    const ScoreRec r = gScore->GetScore(m_shown[row] + 1);
    switch (column) {
    case 0:
        return StatText::Date(r);
    case 1:
        return r.Player;
    case 2:
        return r.GName;
    case 3:
        return QString::number(r.Score);
    case 4:
        return mFunc::FormatSeconds(r.Time);
    case 5:
        return QString::number(r.Moves);
    case 6:
        return WonLostText(r.Status);
    case 7:
        return StatText::GameNo(r.GameNo);
    }
    return QString();
}
