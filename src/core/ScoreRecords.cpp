/*
 * Keeps the loaded score records in m_list and answers queries over them. OpenScore appends a
 * player's log, and OpenAllScore clears first and then loads every player. Sort and FinSort fill
 * m_top with zero-based positions in m_list, and GetTopEntry reads whichever of the two ran last.
 * Records added after a sort do not enter the top list until the next one. The statistics calls
 * each walk the whole list through Totals with their own filter and keep no result.
 */
#include "core/ScoreRecords.h"

#include "core/ScoreLogFile.h"
#include "core/mCustomize.h"

#include <QLocale>

QString WonLostText(qint16 status) {
    return status == 1 ? QStringLiteral("Won") : QStringLiteral("Lost");
}

std::array<qint32, ScoreRecords::kTopSize> ScoreRecords::EmptyTop() {
    std::array<qint32, kTopSize> top;
    // -1 marks a free entry, because 0 is the position of the first record.
    top.fill(-1);
    return top;
}

void ScoreRecords::OpenScore(const QString& player) {
    const QString path = mCustomize::PlayerScoreFile(player);
    // Adds to what is loaded, so opening the same player twice counts those games twice;
    // OpenAllScore avoids this by closing first.
    auto result = ScoreLogFile::Read(path, player, m_list);
    m_skippedLines += result.skipped;
    if (!result.ok) m_unreadFiles.append(path + QLatin1String(": ") + result.error);
}

void ScoreRecords::OpenAllScore() {
    CloseScore();
    const qint16 count = mCustomize::GetPlayerCount();
    for (qint16 slot = 1; slot <= count; ++slot)
        OpenScore(mCustomize::GetPlayer(slot));
}

void ScoreRecords::CloseScore() {
    m_list.clear();
    m_list.squeeze();
    // The positions in m_top point into m_list, so they must be dropped together with it.
    m_top = EmptyTop();
    m_skippedLines = 0;
    m_unreadFiles.clear();
}

ScoreRec ScoreRecords::GetScore(qint32 index) const {
    if (index < 1 || index > ScoreTop()) return {};
    return m_list[index - 1];
}

ScoreRec ScoreRecords::GetGameScore(const QString& gName, qint32 n) const {
    if (n < 1) return {};
    for (const ScoreRec& r : m_list) {
        // n falls by one per matching record: for n = 2 the first match leaves 1 and the second
        // reaches 0 and is returned.
        if (r.GName == gName && --n == 0) return r;
    }
    return {};
}

template <class Before> void ScoreRecords::Insert(qint32 index, Before before) {
    for (int p = 0; p < kTopSize; ++p) {
        // A free entry is taken without calling before, which also keeps -1 from being used as a
        // position.
        if (m_top[p] >= 0 && !before(m_list[m_top[p]])) continue;
        // Runs from the bottom up so that no entry is overwritten before it is copied; the last
        // one drops out when the list is full.
        for (int q = kTopSize - 1; q > p; --q)
            m_top[q] = m_top[q - 1];
        m_top[p] = index;
        return;
    }
}

void ScoreRecords::Sort(const QString& gName, const QString& player, qint16 won) {
    m_top = EmptyTop();
    for (qint32 i = 0; i < ScoreTop(); ++i) {
        const ScoreRec& r = m_list[i];
        // A score of 0 or less never enters the top list. Scores 30, 50, 30 at positions 0, 1, 2
        // leave m_top starting 1, 2, 0.
        if (r.Score <= 0 || (won == 1 && r.Status == 0)) continue;
        if (!gName.isEmpty() && gName != r.GName) continue;
        if (!player.isEmpty() && player != r.Player) continue;
        // At the first entry not above it: among equal scores the later record stands first.
        Insert(i, [&](const ScoreRec& entry) { return entry.Score <= r.Score; });
    }
}

void ScoreRecords::FinSort(bool time, bool moves) {
    m_top = EmptyTop();
    if (!time && !moves) return;
    auto key = [moves](const ScoreRec& r) { return moves ? r.Moves : r.Time; };
    for (qint32 i = 0; i < ScoreTop(); ++i) {
        const ScoreRec& r = m_list[i];
        // A key of 0 or less would stand for an empty entry and could not keep its place.
        if (r.Status != 1 || key(r) <= 0) continue;
        Insert(i, [&](const ScoreRec& entry) { return key(entry) >= key(r); });
    }
}

ScoreRec ScoreRecords::GetTopEntry(qint16 index) const {
    if (index < 1 || index > kTopSize || m_top[index - 1] < 0) return {};
    return m_list[m_top[index - 1]];
}

StatRec ScoreRecords::GenStat() const {
    return Totals(m_list, [](const ScoreRec&) { return true; });
}

StatRec ScoreRecords::GameWiseStat(const QString& gName) const {
    return Totals(m_list, [&](const ScoreRec& r) { return r.GName == gName; });
}

StatRec ScoreRecords::PlayerWiseStat(const QString& player) const {
    return Totals(m_list, [&](const ScoreRec& r) { return r.Player == player; });
}

void ScoreRecords::Append(ScoreRec rec) {
    // Worked out afresh whatever the caller set, because the month and year totals compare
    // MonthKey and not Day.
    rec.MonthKey = rec.Day.isValid() ? MonthKeyOf(rec.Day) : 0;
    m_list.append(std::move(rec));
}

DateStatRec ScoreRecords::DateWiseStat(const QDate& date, Period period) const {
    // A record whose date does not read belongs to no period.
    const qint32 month = MonthKeyOf(date);
    const int year = date.year();
    auto inPeriod = [&](const ScoreRec& r) {
        if (!r.Day.isValid() || !date.isValid()) return false;
        switch (period) {
        case Period::Day:
            return r.Day == date;
        case Period::Month:
            return r.MonthKey == month;
        case Period::Year:
            // Undoes MonthKeyOf: December 2024 is 24300, and taking 1 off first gives 24299 / 12 =
            // 2024 instead of 2025. The extra 11 for keys of 0 or less makes the division round
            // down for negative years.
            return (r.MonthKey - 1 - (r.MonthKey <= 0 ? 11 : 0)) / 12 == year;
        }
        return false;
    };
    StatRec s = Totals(m_list, inPeriod);
    // Indexed by the Period value, so the order must match the enum: Day, Month, Year.
    static const char* const kLabels[] = {"MMM dd", "MMM yy", "yyyy"};
    DateStatRec d;
    d.Played = s.Played;
    d.Won = s.Won;
    d.Lost = s.Lost;
    d.Score = s.Score;
    d.Moves = s.Moves;
    d.Time = s.Time;
    d.Label = QLocale().toString(date, QLatin1String(kLabels[static_cast<int>(period)]));
    return d;
}
