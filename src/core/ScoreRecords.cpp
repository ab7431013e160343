#include "core/ScoreRecords.h"

#include "core/DateText.h"
#include "core/ScoreLogFile.h"
#include "core/WaitCursor.h"
#include "core/mCustomize.h"

#include <QFileInfo>

#include <QLocale>

#include <cstring>

QString WonLostText(qint16 status) {
    return status == 1 ? QStringLiteral("Won") : QStringLiteral("Lost");
}

std::array<qint32, ScoreRecords::kTopSize> ScoreRecords::EmptyTop() {
    std::array<qint32, kTopSize> top;
    // -1 marks a free entry, because 0 is the position of the first record.
    top.fill(-1);
    return top;
}

qint32 ScoreRecords::NameIndex(const QString& name) const {
    for (auto it = m_nameIndex.constFind(qHash(QStringView(name))); it != m_nameIndex.cend() &&
                                                                     it.key() == qHash(QStringView(name));
         ++it)
        if (m_names[it.value()] == name) return it.value();
    return -1;
}

qint32 ScoreRecords::Intern(QStringView name) {
    const size_t h = qHash(name);
    for (auto it = m_nameIndex.constFind(h); it != m_nameIndex.cend() && it.key() == h; ++it)
        if (m_names[it.value()] == name) return it.value();
    m_names.append(name.toString());
    const qint32 index = static_cast<qint32>(m_names.size() - 1);
    m_nameIndex.insert(h, index);
    return index;
}

qint32 ScoreRecords::KeepText(QStringView text) {
    m_texts.append(text.toString());
    return static_cast<qint32>(m_texts.size() - 1);
}

void ScoreRecords::OpenScore(const QString& player) {
    const QString path = mCustomize::PlayerScoreFile(player);
    const qint32 who = Intern(player);
    const qsizetype first = m_list.size();
    auto result = ScoreLogFile::Scan(path, [&](const ScoreLogFile::Items& it) {
        Entry e;
        if (it.day.isValid()) {
            e.day = static_cast<qint32>(it.day.toJulianDay());
            e.secs = it.at.msecsSinceStartOfDay() / 1000;
            e.month = MonthKeyOf(it.day);
        } else if (!it.date.isEmpty()) {
            e.secs = KeepText(it.date);
        }
        e.game = Intern(it.gName);
        e.player = who;
        e.numberKind = it.gameNo.kind;
        switch (it.gameNo.kind) {
        case ScoreLogFile::GameNumber::Integer:
            e.number = it.gameNo.integer;
            break;
        case ScoreLogFile::GameNumber::Real:
            std::memcpy(&e.number, &it.gameNo.real, sizeof e.number);
            break;
        case ScoreLogFile::GameNumber::Text:
            e.number = KeepText(it.gameNo.text);
            break;
        }
        e.time = it.time;
        e.moves = it.moves;
        e.score = it.score;
        e.status = it.status;
        m_list.append(e);
    });
    m_skippedLines += result.skipped;
    if (!result.ok) {
        // A log not read whole counts for nothing, rather than for part of its games.
        m_list.resize(first);
        m_unreadFiles.append(QLatin1Char('"') + path + QLatin1String("\": ") + result.error);
    }
}

qint64 ScoreRecords::LogBytes() {
    qint64 bytes = 0;
    const qint16 count = mCustomize::GetPlayerCount();
    for (qint16 slot = 1; slot <= count; ++slot) {
        const QFileInfo log(mCustomize::PlayerScoreFile(mCustomize::GetPlayer(slot)));
        if (log.isFile()) bytes += log.size();
    }
    return bytes;
}

void ScoreRecords::OpenAllScore() {
    CloseScore();
    WaitCursor wait(LogBytes() > kWaitBytes);
    const qint16 count = mCustomize::GetPlayerCount();
    for (qint16 slot = 1; slot <= count; ++slot)
        OpenScore(mCustomize::GetPlayer(slot));
}

void ScoreRecords::CloseScore() {
    m_list.clear();
    m_list.squeeze();
    m_names.clear();
    m_nameIndex.clear();
    m_texts.clear();
    m_top = EmptyTop();
    m_skippedLines = 0;
    m_unreadFiles.clear();
}

ScoreRec ScoreRecords::Record(const Entry& e) const {
    ScoreRec r;
    if (e.Dated()) {
        r.Day = QDate::fromJulianDay(e.day);
        r.At = QTime::fromMSecsSinceStartOfDay(e.secs * 1000);
        r.MonthKey = e.month;
        r.Date = DateText::FileDate(QDateTime(r.Day, r.At));
    } else if (e.secs >= 0) {
        r.Date = m_texts[e.secs];
    }
    r.GName = m_names[e.game];
    r.Player = m_names[e.player];
    switch (e.numberKind) {
    case ScoreLogFile::GameNumber::Integer:
        r.GameNo = QVariant(static_cast<qlonglong>(e.number));
        break;
    case ScoreLogFile::GameNumber::Real: {
        double real = 0;
        std::memcpy(&real, &e.number, sizeof real);
        r.GameNo = QVariant(real);
        break;
    }
    default:
        r.GameNo = QVariant(m_texts[static_cast<qsizetype>(e.number)]);
        break;
    }
    r.Time = e.time;
    r.Moves = e.moves;
    r.Score = e.score;
    r.Status = e.status;
    return r;
}

ScoreRec ScoreRecords::GetScore(qint32 index) const {
    if (index < 1 || index > ScoreTop()) return {};
    return Record(m_list[index - 1]);
}

ScoreRec ScoreRecords::GetGameScore(const QString& gName, qint32 n) const {
    const qint32 game = NameIndex(gName);
    if (n < 1 || game < 0) return {};
    for (const Entry& e : m_list) {
        if (e.game == game && --n == 0) return Record(e);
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
    // A name no record has matches nothing.
    const qint32 game = gName.isEmpty() ? -1 : NameIndex(gName);
    const qint32 who = player.isEmpty() ? -1 : NameIndex(player);
    if ((!gName.isEmpty() && game < 0) || (!player.isEmpty() && who < 0)) return;
    for (qint32 i = 0; i < ScoreTop(); ++i) {
        const Entry& r = m_list[i];
        if (r.score <= 0 || (won == 1 && r.status == 0)) continue;
        if (game >= 0 && game != r.game) continue;
        if (who >= 0 && who != r.player) continue;
        // At the first entry not above it: among equal scores the later record stands first.
        Insert(i, [&](const Entry& entry) { return entry.score <= r.score; });
    }
}

void ScoreRecords::FinSort(bool time, bool moves) {
    m_top = EmptyTop();
    if (!time && !moves) return;
    auto key = [moves](const Entry& r) { return moves ? r.moves : r.time; };
    for (qint32 i = 0; i < ScoreTop(); ++i) {
        const Entry& r = m_list[i];
        // A key of 0 or less would stand for an empty entry and could not keep its place.
        if (r.status != 1 || key(r) <= 0) continue;
        Insert(i, [&](const Entry& entry) { return key(entry) >= key(r); });
    }
}

ScoreRec ScoreRecords::GetTopEntry(qint16 index) const {
    if (index < 1 || index > kTopSize || m_top[index - 1] < 0) return {};
    return Record(m_list[m_top[index - 1]]);
}

template <class Keep> StatRec ScoreRecords::EntryTotals(Keep keep) const {
    StatRec s;
    for (const Entry& r : m_list)
        if (keep(r)) s.Add(r.status, r.score, r.moves, r.time);
    return s;
}

StatRec ScoreRecords::GenStat() const {
    return EntryTotals([](const Entry&) { return true; });
}

StatRec ScoreRecords::GameWiseStat(const QString& gName) const {
    const qint32 game = NameIndex(gName);
    if (game < 0) return {};
    return EntryTotals([game](const Entry& r) { return r.game == game; });
}

StatRec ScoreRecords::PlayerWiseStat(const QString& player) const {
    const qint32 who = NameIndex(player);
    if (who < 0) return {};
    return EntryTotals([who](const Entry& r) { return r.player == who; });
}

void ScoreRecords::Append(const ScoreRec& rec) {
    Entry e;
    if (rec.Day.isValid()) {
        e.day = static_cast<qint32>(rec.Day.toJulianDay());
        e.secs = rec.At.isValid() ? rec.At.msecsSinceStartOfDay() / 1000 : 0;
        e.month = MonthKeyOf(rec.Day);
    } else if (!rec.Date.isEmpty()) {
        e.secs = KeepText(rec.Date);
    }
    e.game = Intern(rec.GName);
    e.player = Intern(rec.Player);
    if (rec.GameNo.typeId() == QMetaType::Double) {
        const double real = rec.GameNo.toDouble();
        e.numberKind = ScoreLogFile::GameNumber::Real;
        std::memcpy(&e.number, &real, sizeof e.number);
    } else if (rec.GameNo.typeId() == QMetaType::LongLong || rec.GameNo.typeId() == QMetaType::Int) {
        e.numberKind = ScoreLogFile::GameNumber::Integer;
        e.number = rec.GameNo.toLongLong();
    } else {
        e.numberKind = ScoreLogFile::GameNumber::Text;
        e.number = KeepText(rec.GameNo.toString());
    }
    e.time = rec.Time;
    e.moves = rec.Moves;
    e.score = rec.Score;
    e.status = rec.Status;
    m_list.append(e);
}

DateStatRec ScoreRecords::DateWiseStat(const QDate& date, Period period) const {
    // A record whose date does not read belongs to no period.
    const qint32 month = MonthKeyOf(date);
    const int year = date.year();
    const qint32 day = date.isValid() ? static_cast<qint32>(date.toJulianDay()) : kNoDay;
    auto inPeriod = [&](const Entry& r) {
        if (!r.Dated() || !date.isValid()) return false;
        switch (period) {
        case Period::Day:
            return r.day == day;
        case Period::Month:
            return r.month == month;
        case Period::Year:
            return (r.month - 1 - (r.month <= 0 ? 11 : 0)) / 12 == year;
        }
        return false;
    };
    StatRec s = EntryTotals(inPeriod);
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
