#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <limits>

// One played game as the score log holds it. Day and At are the date read (Day invalid when
// it does not read, so the record still counts but belongs to no period); Date is its text:
// the file form of a date that read, the text as written of one that did not. Session
// entries have no date.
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

    // One more game; any status but 1 counts as lost.
    void Add(qint16 status, qint64 score, qint64 moves, qint64 time) {
        ++Played;
        if (status == 1) ++Won;
        Lost = Played - Won;
        Score += score;
        Moves += moves;
        Time += time;
    }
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
    for (const ScoreRec& r : records)
        if (keep(r)) s.Add(r.Status, r.Score, r.Moves, r.Time);
    return s;
}

// year × 12 + month.
inline qint32 MonthKeyOf(const QDate& d) {
    return d.year() * 12 + d.month();
}

// A list of loaded score records and the queries over it: the top list and the totals. The
// statistics dialogs share the one in gScore. Indices are 1-based, as the callers count.
// Each record is kept compactly (numbers as numbers, the date as a day number, names once in
// a list of their own), so a large log costs a few dozen bytes a game.
class ScoreRecords {
public:
    static constexpr int kTopSize = 20;
    static constexpr qint32 kNoDay = std::numeric_limits<qint32>::min();

    // One loaded record as kept.
    struct Entry {
        // The game number: the integer, the bits of the real, or the index of its text.
        qint64 number = 0;
        // Julian day of the date, kNoDay when it did not read.
        qint32 day = kNoDay;
        // Seconds into the day; for a date that did not read, the index of its text (-1: none).
        qint32 secs = -1;
        // year × 12 + month of the date, so period totals compare integers.
        qint32 month = 0;
        qint32 game = 0;   // index of the game name
        qint32 player = 0; // index of the player name
        qint32 time = 0;
        qint32 moves = 0;
        qint32 score = 0;
        qint16 status = 0;
        quint8 numberKind = 0; // ScoreLogFile::GameNumber::Kind

        bool Dated() const { return day != kNoDay; }
    };
    // A few dozen bytes a game: a 50 MB log is about a million of them.
    static_assert(sizeof(Entry) <= 48);

    // Appends the records of the player's score log; nothing when the player has none.
    void OpenScore(const QString& player);
    // Every player's records, in slot order, replacing what was loaded. Logs of more than a
    // few thousand lines in all are read under the wait cursor.
    void OpenAllScore();
    static constexpr qint64 kWaitBytes = 200000; // about 4,000 lines
    // The size of every player's score log together.
    static qint64 LogBytes();
    void CloseScore();

    qint32 ScoreTop() const { return static_cast<qint32>(m_list.size()); }
    // An empty record outside 1..ScoreTop.
    ScoreRec GetScore(qint32 index) const;
    // The n-th loaded record of the game, in load order; an empty record when there are fewer.
    ScoreRec GetGameScore(const QString& gName, qint32 n) const;

    // The records as kept, in load order, and the names their indices stand for.
    const QVector<Entry>& Entries() const { return m_list; }
    const QString& Name(qint32 index) const { return m_names[index]; }
    // The index of a game or player name, or -1 when no loaded record has it.
    qint32 NameIndex(const QString& name) const;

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
    // the files that could not be read whole, each as its path in quotes and why (their records
    // are left out).
    qint32 SkippedLines() const { return m_skippedLines; }
    QStringList UnreadFiles() const { return m_unreadFiles; }

    // For tests and the benchmark: a record as if loaded.
    void Append(const ScoreRec& rec);

private:
    // Puts the record at the first entry `before` accepts, moving the later entries down.
    template <class Before> void Insert(qint32 index, Before before);
    template <class Keep> StatRec EntryTotals(Keep keep) const;
    ScoreRec Record(const Entry& e) const;
    qint32 Intern(QStringView name);
    qint32 KeepText(QStringView text);

    QVector<Entry> m_list;
    // Game and player names, each once; texts of game numbers and of dates that did not read.
    QStringList m_names;
    QMultiHash<size_t, qint32> m_nameIndex;
    QStringList m_texts;
    std::array<qint32, kTopSize> m_top = EmptyTop();
    qint32 m_skippedLines = 0;
    QStringList m_unreadFiles;

    static std::array<qint32, kTopSize> EmptyTop();
};
