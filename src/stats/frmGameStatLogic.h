#pragma once

#include "stats/ChartTable.h"
#include "stats/StatRows.h"

// What the Game Statistics dialog shows, over the records gScore loads when it opens: the
// thirteen summary lines, one row per game and per player, one row per period of a span,
// and the charts' tables. The lists are built once; a choice changes the charts only.
class GameStatLogic {
public:
    struct Span {
        const char* key;
        const char* text;
        Period period;
        int periods;
        const char* header;
    };
    static const QVector<Span>& Spans();

    void Load();
    void Close();

    const QStringList& GeneralLines() const { return m_general; }
    const ChartTable& GenChart() const { return m_chGen; }
    const ChartTable& GenChart1() const { return m_chGen1; }

    const QVector<StatRow>& GameRows() const { return m_gameRows; }
    const QStringList& GameItems() const { return m_gameItems; }
    int GameIndex() const { return m_gameIndex; }
    void SelectGame(int index);
    const ChartTable& GamesChart() const { return m_chGames; }
    const ChartTable& GamesChart1() const { return m_chGames1; }

    int SpanIndex() const { return m_spanIndex; }
    void SelectSpan(int index);
    QString DateHeader() const { return QLatin1String(Spans()[m_spanIndex].header); }
    const QVector<StatRow>& DateRows() const { return m_dateRows; }
    const ChartTable& DateChart() const { return m_chDate; }
    const ChartTable& DateChart1() const { return m_chDate1; }

    const QVector<StatRow>& PlayerRows() const { return m_playerRows; }
    const QStringList& PlayerItems() const { return m_playerItems; }
    int PlayerIndex() const { return m_playerIndex; }
    void SelectPlayer(int index);
    const ChartTable& PlayerChart() const { return m_chPlayer; }
    const ChartTable& PlayerChart1() const { return m_chPlayer1; }

    // The buttons: neither refreshes what is shown.
    void ClearStatistics();
    void ExportStatistics(const std::function<QString()>& askFileName);

private:
    QStringList m_general;
    ChartTable m_chGen, m_chGen1, m_chGames, m_chGames1, m_chDate, m_chDate1, m_chPlayer, m_chPlayer1;
    QVector<StatRow> m_gameRows, m_dateRows, m_playerRows;
    QStringList m_gameItems, m_playerItems;
    int m_gameIndex = -1, m_spanIndex = 0, m_playerIndex = -1;
};

// Won against lost, labelled "Won : n" and "Lost : n".
ChartTable WonLostChart(qint64 won, qint64 lost);
