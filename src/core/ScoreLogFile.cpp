/*
 * Writes, appends and reads back the lines of a player's score log. Read loads the bounded file,
 * decodes it, cuts it into physical lines and passes each to ParseLine, which splits it into seven
 * items and converts them. Lines that fail are counted and left out, while the others go to the
 * caller's list. Line produces the same seven items in the same order, and Append puts such a text
 * at the end of the file. The number and date readers try a quick path for the usual form first
 * and fall back to a more general parser.
 */
#include "core/ScoreLogFile.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/TextForm.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>
#include <limits>

namespace ScoreLogFile {
namespace {
constexpr int kItems = 7;

// The text is a view into the line being split, so a Field must not outlive that line. The quoted
// flag lets GameNumber tell "12" in quotes from a bare 12.
struct Field {
    QStringView text;
    bool quoted = false;
};

bool IsBlank(QChar c) {
    return c == ' ' || c == '\t';
}

// Splits a line into exactly seven items; false for any other count or an unclosed quote.
bool SplitLine(QStringView line, std::array<Field, kItems>& out) {
    qsizetype pos = 0, n = line.size();
    int count = 0;
    while (true) {
        while (pos < n && IsBlank(line[pos]))
            ++pos;
        Field f;
        if (pos < n && line[pos] == '"') {
            // A quoted item ends at the very next quote, and commas inside it are kept: "a, b",5
            // gives the items a, b and 5 as two, not three.
            qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0) return false;
            f.text = line.mid(pos + 1, close - pos - 1);
            f.quoted = true;
            pos = close + 1;
            while (pos < n && IsBlank(line[pos]))
                ++pos;
            // After the closing quote only blanks may stand before the comma or the line end;
            // anything else spoils the line.
            if (pos < n && line[pos] != ',') return false;
        } else {
            qsizetype comma = line.indexOf(',', pos);
            qsizetype end = comma < 0 ? n : comma;
            qsizetype last = end;
            while (last > pos && IsBlank(line[last - 1]))
                --last;
            f.text = line.mid(pos, last - pos);
            pos = end;
        }
        // Checked before storing, so an eighth item ends the split instead of writing past the
        // array.
        if (count == kItems) return false;
        out[count++] = f;
        if (pos >= n) break;
        // A comma at the very end leads to one more round, which stores an empty item: "a," counts
        // as two.
        ++pos; // the comma
    }
    return count == kItems;
}

// Sign and digits read directly; any other number form through the strict reader.
template <class Int> std::optional<Int> ReadInt(const Field& f) {
    QStringView t = f.text;
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    // At most ten characters after the sign keep v at or below 9,999,999,999, which fits a qint64
    // and can be negated without overflow. Longer texts go to ParseNumber.
    if (i < t.size() && t.size() - i <= 10) {
        qint64 v = 0;
        qsizetype start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            v = v * 10 + (t[i++].unicode() - '0');
        if (i == t.size() && i > start) {
            if (negative) v = -v;
            // A plain number outside the target type is refused at once: 2147483648 gives nothing
            // for a qint32, and 40000 nothing for a qint16.
            if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
                return std::nullopt;
            return static_cast<Int>(v);
        }
    }
    auto d = ParseNumber(t.toString());
    if (!d) return std::nullopt;
    if constexpr (sizeof(Int) == 2)
        return ToInt16(*d);
    else
        return ToInt32(*d);
}

QVariant GameNumber(const Field& f) {
    QString text = f.text.toString();
    // Quotes mark the game number as text, so "123" in quotes stays a string and keeps any leading
    // zeros.
    if (f.quoted) return QVariant(text);
    if (auto n = ParseNumber(text)) {
        // A whole value is stored as an integer and a fraction as a double: 12 becomes a
        // qlonglong, 1.5 stays 1.5.
        if (*n == static_cast<double>(static_cast<qlonglong>(*n)))
            return QVariant(static_cast<qlonglong>(*n));
        return QVariant(*n);
    }
    return QVariant(text);
}

// Digits at pos, at least min and at most max of them.
bool Digits(QStringView t, qsizetype& pos, int min, int max, int* value) {
    int v = 0, n = 0;
    // Stops after max digits and leaves the rest unread, so in "123/" with max 2 the 3 remains and
    // the following Expect for the slash fails.
    while (pos < t.size() && n < max && t[pos] >= '0' && t[pos] <= '9') {
        v = v * 10 + (t[pos++].unicode() - '0');
        ++n;
    }
    *value = v;
    return n >= min;
}

bool Expect(QStringView t, qsizetype& pos, QChar c) {
    if (pos >= t.size() || t[pos] != c) return false;
    ++pos;
    return true;
}

// "M/d/yyyy h:mm:ss AM"
bool ParseFixedDate(QStringView t, QDate* day, QTime* at) {
    // Each successful step moves p forward, so the checks must run in text order; the || chain
    // stops at the first mismatch. The outputs are set only after everything has passed.
    qsizetype p = 0;
    int mo, d, y, h, mi, s;
    if (!Digits(t, p, 1, 2, &mo) || !Expect(t, p, '/') || !Digits(t, p, 1, 2, &d) || !Expect(t, p, '/') ||
        !Digits(t, p, 4, 4, &y) || !Expect(t, p, ' ') || !Digits(t, p, 1, 2, &h) || !Expect(t, p, ':') ||
        !Digits(t, p, 2, 2, &mi) || !Expect(t, p, ':') || !Digits(t, p, 2, 2, &s) || !Expect(t, p, ' '))
        return false;
    // Exactly two characters may remain, so text after the AM or PM mark is refused. Either letter
    // case is accepted.
    if (t.size() - p != 2 || (t[p + 1] != 'M' && t[p + 1] != 'm')) return false;
    QChar ap = t[p].toUpper();
    if ((ap != 'A' && ap != 'P') || h < 1 || h > 12) return false;
    // The remainder turns 12 into 0 before the PM half is added: 12 AM gives 0, 12 PM gives 12 and
    // 1 PM gives 13.
    int hour = h % 12 + (ap == 'P' ? 12 : 0);
    QDate dd(y, mo, d);
    QTime tt(hour, mi, s);
    if (!dd.isValid() || !tt.isValid()) return false;
    *day = dd;
    *at = tt;
    return true;
}

// Bytes of a regular file of bounded size: never blocks on a FIFO or a device.
bool ReadBounded(const QString& path, QByteArray* bytes, QString* error) {
    QFileInfo info(path);
    if (!info.isFile()) {
        *error = QStringLiteral("It is not a file.");
        return false;
    }
    if (info.size() > kMaxBytes) {
        *error = QStringLiteral("It is larger than %1 MB.").arg(kMaxBytes >> 20);
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    *bytes = f.read(kMaxBytes + 1);
    // One byte more than the limit was asked for, so a file that grew after the size check is
    // noticed rather than silently cut.
    if (f.error() != QFileDevice::NoError || bytes->size() > kMaxBytes) {
        *error = bytes->size() > kMaxBytes ? QStringLiteral("It is too large.") : f.errorString();
        return false;
    }
    return true;
}

template <class Each> void ForEachLine(QStringView text, Each each) {
    qsizetype start = 0, n = text.size();
    // i runs up to n itself, so a last line without a line end is still delivered.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != '\r' && text[i] != '\n') continue;
        // Empty stretches are dropped, which also makes CR LF act as one line end: the gap between
        // the two characters has no length.
        if (i > start) each(text.mid(start, i - start));
        start = i + 1;
    }
}
} // namespace

QString Line(const QDateTime& when, const QString& gName, const QVariant& gameNo, qint32 time, qint32 moves,
             qint32 score, qint16 status) {
    return TextForm::ListLine()
        .Text(DateText::FileDate(when))
        .Text(gName)
        .Var(gameNo)
        .Int(time)
        .Int(moves)
        .Int(score)
        .Int(status)
        .Finish();
}

bool ParseDate(const QString& text, QDate* day, QTime* at) {
    if (ParseFixedDate(text, day, at)) return true;
    if (auto dt = DateText::ParseFileDate(text)) {
        *day = dt->date();
        *at = dt->time();
        return true;
    }
    return false;
}

std::optional<ScoreRec> ParseLine(QStringView line, const QString& player) {
    std::array<Field, kItems> f;
    if (!SplitLine(line, f)) return std::nullopt;
    auto time = ReadInt<qint32>(f[3]);
    auto moves = ReadInt<qint32>(f[4]);
    auto score = ReadInt<qint32>(f[5]);
    auto status = ReadInt<qint16>(f[6]);
    // A bad number rejects the whole line, whereas a date that does not read leaves Day invalid
    // and MonthKey at 0 and keeps the record.
    if (!time || !moves || !score || !status) return std::nullopt;
    ScoreRec r;
    r.Date = f[0].text.toString();
    if (ParseDate(r.Date, &r.Day, &r.At)) {
        r.MonthKey = MonthKeyOf(r.Day);
    } else {
        r.Day = QDate();
        r.At = QTime();
    }
    r.GName = f[1].text.toString();
    r.GameNo = GameNumber(f[2]);
    r.Time = *time;
    r.Moves = *moves;
    r.Score = *score;
    r.Status = *status;
    r.Player = player;
    return r;
}

ReadResult Read(const QString& path, const QString& player, QVector<ScoreRec>& into) {
    ReadResult result;
    if (path.isEmpty() || !QFileInfo::exists(path)) return result;
    QByteArray bytes;
    if (!ReadBounded(path, &bytes, &result.error)) {
        result.ok = false;
        return result;
    }
    auto take = [&](QStringView line) {
        bool blank = true;
        for (QChar c : line)
            blank = blank && IsBlank(c);
        // Lines of blanks and tabs are passed over without adding to skipped.
        if (blank) return;
        if (auto r = ParseLine(line, player))
            into.append(std::move(*r));
        else
            ++result.skipped;
    };
    // Old versions wrote the code page, new ones UTF-8, and a log may hold both: a file that
    // is not UTF-8 throughout is decoded line by line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // hasError tells something only once this conversion has run the decoder. Stateless makes a
    // sequence cut off at the end of the file count as an error too.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        ForEachLine(text, take);
        return result;
    }
    // The bytes are cut at line ends before decoding, so each line gets its own decoding. The
    // decoded text needs to last only for the call to take, since ParseLine copies what it keeps.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (i > start) take(TextFile::Decode(bytes.mid(start, i - start)));
        start = i + 1;
    }
    return result;
}

bool Append(const QString& path, const QString& line, QString* error) {
    QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("It is not a file.");
        return false;
    }
    QString content = line;
    // Only a file with content can end in a broken line; a missing or empty one gets the line
    // without a leading CR LF.
    if (info.exists() && info.size() > 0) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(info.size() - 1)) {
            *error = f.errorString();
            return false;
        }
        char last = 0;
        if (f.read(&last, 1) == 1 && last != '\n' && last != '\r') content.prepend(QLatin1String("\r\n"));
    }
    return TextFile::Append(path, content, error);
}

} // namespace ScoreLogFile
