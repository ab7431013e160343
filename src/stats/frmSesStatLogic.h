#pragma once

#include "stats/ChartTable.h"
#include "stats/StatRows.h"

#include <QMap>

// What the Session Statistics dialog shows: the game on the table, the totals and the list
// of the games ended during this run with the running game added, and two charts. A tick
// keeps the elapsed times and the running game's time and score current.
class SesStatLogic {
public:
    void Load();
    // The timer: elapsed times, and the running row's time and score (never its moves).
    void Tick();
    // The running game's figures into the chart's last row; nothing when no game runs.
    void RefreshChart();

    // Label texts by the label's name ("lblGameScore", "lblSesPlayed", ...).
    QString Label(const QString& name) const { return m_labels.value(name); }
    const QVector<StatRow>& SessionRows() const { return m_session; }
    const QVector<StatRow>& ChartRows() const { return m_chartRows; }
    // The index of the running game's row in both lists, or -1.
    int RunningRow() const { return m_running; }
    const ChartTable& SummaryChart() const { return m_summary; }
    const ChartTable& GameChart() const { return m_chart; }

    static const QStringList& GameLabels();
    static const QStringList& SessionLabels();

private:
    void ShowThisGame();
    QString Elapsed() const;

    QMap<QString, QString> m_labels;
    QVector<StatRow> m_session, m_chartRows;
    int m_running = -1;
    ChartTable m_summary, m_chart;
};
