#include "stats/frmHighScoreLogic.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mFunc.h"
#include "core/mCustomize.h"

namespace {
enum class Column { Game, Player, Score, Time, Moves, Status, Date, GameNo };

QString Cell(const ScoreRec& r, Column c) {
    switch (c) {
    case Column::Game:
        return r.GName;
    case Column::Player:
        return r.Player;
    case Column::Score:
        return QString::number(r.Score);
    case Column::Time:
        return mFunc::FormatSeconds(r.Time);
    case Column::Moves:
        return QString::number(r.Moves);
    case Column::Status:
        return WonLostText(r.Status);
    case Column::Date:
        return StatText::Date(r);
    case Column::GameNo:
        return StatText::GameNo(r.GameNo);
    }
    return QString();
}

// The entries of the top list as rows: ranked when `ranked`, the given columns after it,
// the accent on the column `accent`.
QVector<StatRow> Rows(bool ranked, std::initializer_list<Column> columns, Column accent,
                      bool (*listed)(const ScoreRec&)) {
    // Reads whatever order the last sort left in gScore, so the caller has to sort immediately
    // before.
    QVector<StatRow> rows;
    for (qint16 i = 1; i <= ScoreRecords::kTopSize; ++i) {
        const ScoreRec r = gScore->GetTopEntry(i);
        if (!listed(r)) continue;
        StatRow row;
        // The rank counts the rows kept, not the entries read, so a skipped entry leaves no gap in
        // the numbering.
        if (ranked) row.cells.append(QString::number(rows.size() + 1));
        for (Column c : columns) {
            // Taken before the cell is appended, so it is that cell's index, with the rank counted
            // in. Rank, player, score gives 2; in the finished games moves give 5 and time 4.
            if (c == accent) row.accent = static_cast<int>(row.cells.size());
            row.cells.append(Cell(r, c));
        }
        rows.append(row);
    }
    return rows;
}

bool ScoreAbove0(const ScoreRec& r) {
    return r.Score > 0;
}
bool Dated(const ScoreRec& r) {
    return r.Day.isValid() || !r.Date.isEmpty();
}
} // namespace

const QStringList& HighScoreLogic::FinItems() {
    static const QStringList items = {QStringLiteral("Score"), QStringLiteral("Moves"),
                                      QStringLiteral("Time")};
    return items;
}

void HighScoreLogic::Load() {
    gScore->OpenAllScoreAndTell();
    using C = Column;
    gScore->Sort(QString(), QString(), 0);
    m_top = Rows(false, {C::Game, C::Player, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo},
                 C::Score, ScoreAbove0);

    m_gameItems.clear();
    for (qint16 id = 1; id <= gData->TotalGames(); ++id)
        m_gameItems.append(gData->GetGName(id));
    const int session = static_cast<int>(m_gameItems.indexOf(gGamePlay->GameName));
    SelectGame(session >= 0 ? session : 0);

    m_playerItems = mCustomize::GetPlayerNames();
    const int current = static_cast<int>(m_playerItems.indexOf(mCustomize::GetCurPlayer()));
    SelectPlayer(current >= 0 ? current : 0);

    SelectFin(0);
}

void HighScoreLogic::Close() {
    gScore->CloseScore();
}

void HighScoreLogic::SelectGame(int index) {
    m_gameIndex = index >= 0 && index < m_gameItems.size() ? index : -1;
    m_games.clear();
    // Leaves the list empty and must return before the sort: an empty name would mean every game,
    // not none.
    if (m_gameIndex < 0) return;
    using C = Column;
    gScore->Sort(m_gameItems[m_gameIndex], QString(), 0);
    m_games = Rows(true, {C::Player, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo}, C::Score,
                   ScoreAbove0);
}

void HighScoreLogic::SelectPlayer(int index) {
    m_playerIndex = index >= 0 && index < m_playerItems.size() ? index : -1;
    m_players.clear();
    // As for the games, an unknown player shows no rows instead of everybody's.
    if (m_playerIndex < 0) return;
    using C = Column;
    gScore->Sort(QString(), m_playerItems[m_playerIndex], 0);
    m_players = Rows(true, {C::Game, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo}, C::Score,
                     ScoreAbove0);
}

void HighScoreLogic::SelectFin(int index) {
    // Unlike the other two choices, an index out of range falls back to the first entry, so some
    // sort always runs.
    m_finIndex = index >= 0 && index < FinItems().size() ? index : 0;
    using C = Column;
    // The accent follows the sort key: the column the list is ordered by is the one drawn bold.
    C key = C::Score;
    if (m_finIndex == 0) {
        gScore->Sort(QString(), QString(), 1);
    } else if (m_finIndex == 1) {
        gScore->FinSort(false, true);
        key = C::Moves;
    } else {
        gScore->FinSort(true, false);
        key = C::Time;
    }
    m_fin = Rows(true, {C::Game, C::Player, C::Score, C::Time, C::Moves, C::Date, C::GameNo}, key, Dated);
}
