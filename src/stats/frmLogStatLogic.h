#pragma once

#include "core/ScoreRecords.h"

#include <QStringList>
#include <QVector>

// What the Log Statistics dialog shows: every loaded record, narrowed by a player, a game
// and a period. The choices go by position (the first item means all), so a game named
// "All Games" can be chosen on its own. Cells are formatted when asked for.
class LogStatLogic {
public:
    struct PeriodItem {
        const char* key;
        const char* text;
    };
    static const QVector<PeriodItem>& Periods();
    static const QStringList& Headers();

    void Load();
    void Close();

    const QStringList& PlayerItems() const { return m_playerItems; }
    const QStringList& GameItems() const { return m_gameItems; }
    int PlayerIndex() const { return m_player; }
    int GameIndex() const { return m_game; }
    int PeriodIndex() const { return m_period; }
    void SelectPlayer(int index);
    void SelectGame(int index);
    void SelectPeriod(int index);

    // The records that pass, as indices into the loaded list, in load order.
    const QVector<qint32>& Shown() const { return m_shown; }
    QString Cell(int row, int column) const;

private:
    void Filter();
    bool InPeriod(const ScoreRecords::Entry& r, qint64 today, qint32 thisMonth) const;

    QStringList m_playerItems, m_gameItems;
    int m_player = 0, m_game = 0, m_period = 0;
    QVector<qint32> m_shown;
};
