#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>

// One played game as the score log holds it. Date is the text as written; Day and At are
// that text read once at load (Day invalid when it does not read, so the record still counts
// but belongs to no period). Session entries have no date.
struct ScoreRec {
    QString Date;
    QDate Day;
    QTime At;
    // year × 12 + month of Day, kept so period totals over many records compare integers.
    qint32 MonthKey = 0;
    QString GName;
    QVariant GameNo;
    qint32 Time = 0;
    qint32 Moves = 0;
    qint32 Score = 0;
    qint16 Status = 0;
    QString Player;

    bool Won() const { return Status == 1; }
};

// Totals are 64-bit: a sum of 100,000 game times must not wrap.
struct StatRec {
    qint64 Played = 0;
    qint64 Won = 0;
    qint64 Lost = 0;
    qint64 Score = 0;
    qint64 Moves = 0;
    qint64 Time = 0;
};

struct DateStatRec {
    qint64 Played = 0;
    qint64 Won = 0;
    qint64 Lost = 0;
    QString Label;
    qint64 Score = 0;
    qint64 Moves = 0;
    qint64 Time = 0;
};

enum class Period { Day, Month, Year };

// "Won" for status 1, "Lost" for anything else.
QString WonLostText(qint16 status);

// Played, won, lost and the sums over the records the filter keeps.
template <class Range, class Keep> StatRec Totals(const Range& records, Keep keep) {
    StatRec s;
    for (const ScoreRec& r : records) {
        if (!keep(r)) continue;
        ++s.Played;
        if (r.Won()) ++s.Won;
        s.Score += r.Score;
        s.Moves += r.Moves;
        s.Time += r.Time;
    }
    s.Lost = s.Played - s.Won;
    return s;
}

// year × 12 + month.
inline qint32 MonthKeyOf(const QDate& d) {
    return d.year() * 12 + d.month();
}

// A list of loaded score records and the queries over it: the top list and the totals. The
// statistics dialogs share the one in gScore; the score board report loads one of its own.
// Indices are 1-based, as the callers count.
class ScoreRecords {
public:
    static constexpr int kTopSize = 20;

    // Appends the records of the player's score log; nothing when the player has none.
    void OpenScore(const QString& player);
    // Every player's records, in slot order, replacing what was loaded.
    void OpenAllScore();
    void CloseScore();

    qint32 ScoreTop() const { return static_cast<qint32>(m_list.size()); }
    // An empty record outside 1..ScoreTop.
    ScoreRec GetScore(qint32 index) const;
    const QVector<ScoreRec>& Records() const { return m_list; }
    // The n-th loaded record of the game, in load order; an empty record when there are fewer.
    ScoreRec GetGameScore(const QString& gName, qint32 n) const;

    // The top list by score: "" means every game or player; won = 1 keeps won games only.
    void Sort(const QString& gName, const QString& player, qint16 won);
    // The top list of won games by time or by moves (moves when both are set).
    void FinSort(bool time, bool moves);
    // An empty record for an entry never filled or outside 1..20.
    ScoreRec GetTopEntry(qint16 index) const;

    StatRec GenStat() const;
    StatRec GameWiseStat(const QString& gName) const;
    StatRec PlayerWiseStat(const QString& player) const;
    DateStatRec DateWiseStat(const QDate& date, Period period) const;

    // Lines left out by the last loads (not seven items, a number that does not read), and
    // files that could not be read at all.
    qint32 SkippedLines() const { return m_skippedLines; }
    QStringList UnreadFiles() const { return m_unreadFiles; }

    // For tests and the benchmark: a record as if loaded.
    void Append(ScoreRec rec);

private:
    // Puts the record at the first entry `before` accepts, moving the later entries down.
    template <class Before> void Insert(qint32 index, Before before);

    QVector<ScoreRec> m_list;
    std::array<qint32, kTopSize> m_top = EmptyTop();
    qint32 m_skippedLines = 0;
    QStringList m_unreadFiles;

    static std::array<qint32, kTopSize> EmptyTop();
};
