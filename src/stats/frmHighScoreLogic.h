#pragma once

#include "stats/StatRows.h"

// What the High Score dialog shows, over the records gScore loads when it opens: the best
// scores of all games and players, of one game, of one player, and the best won games by
// score, moves or time. At most 20 rows each.
class HighScoreLogic {
public:
    // Loads every player's records and fills every list; the session's game and the current
    // player are preselected.
    void Load();
    // Frees the loaded records.
    void Close();

    const QVector<StatRow>& TopRows() const { return m_top; }
    const QVector<StatRow>& GameRows() const { return m_games; }
    const QVector<StatRow>& PlayerRows() const { return m_players; }
    const QVector<StatRow>& FinRows() const { return m_fin; }

    const QStringList& GameItems() const { return m_gameItems; }
    const QStringList& PlayerItems() const { return m_playerItems; }
    static const QStringList& FinItems();
    int GameIndex() const { return m_gameIndex; }
    int PlayerIndex() const { return m_playerIndex; }
    int FinIndex() const { return m_finIndex; }

    void SelectGame(int index);
    void SelectPlayer(int index);
    void SelectFin(int index);

private:
    QVector<StatRow> m_top, m_games, m_players, m_fin;
    QStringList m_gameItems, m_playerItems;
    int m_gameIndex = -1, m_playerIndex = -1, m_finIndex = 0;
};
