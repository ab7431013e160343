#include "core/ScoreLogFile.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/TextForm.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ScoreLogFile {
namespace {
constexpr int kItems = 7;
// Far more than any date text of any locale.
constexpr qsizetype kMaxDateChars = 64;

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
    // Control characters before the first item are what a torn write left (a block of NULs);
    // the line after them is whole.
    while (pos < n && (IsBlank(line[pos]) || line[pos].unicode() < 0x20))
        ++pos;
    int count = 0;
    while (true) {
        while (pos < n && IsBlank(line[pos]))
            ++pos;
        Field f;
        if (pos < n && line[pos] == '"') {
            qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0) return false;
            f.text = line.mid(pos + 1, close - pos - 1);
            f.quoted = true;
            pos = close + 1;
            while (pos < n && IsBlank(line[pos]))
                ++pos;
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
        if (count == kItems) return false;
        out[count++] = f;
        if (pos >= n) break;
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

GameNumber ReadGameNumber(const Field& f) {
    GameNumber g;
    g.text = f.text;
    if (f.quoted) return g;
    // Sign and digits read directly, as long as they fit in 64 bits.
    QStringView t = f.text;
    const bool negative = t.startsWith('-');
    qsizetype k = negative || t.startsWith('+') ? 1 : 0;
    if (t.size() > k) {
        quint64 v = 0;
        bool fits = true;
        for (; k < t.size() && t[k] >= '0' && t[k] <= '9' && fits; ++k)
            fits = !__builtin_mul_overflow(v, 10u, &v) && !__builtin_add_overflow(v, t[k].unicode() - u'0', &v);
        constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
        if (k == t.size() && fits && v <= kMax + (negative ? 1 : 0)) {
            g.kind = GameNumber::Integer;
            g.integer = negative ? qint64(0 - v) : qint64(v);
            return g;
        }
    }
    auto n = ParseNumber(t.toString());
    if (!n) return g;
    if (*n != std::trunc(*n)) {
        g.kind = GameNumber::Real;
        g.real = *n;
        return g;
    }
    // 2^63: beyond it no 64-bit integer holds the number, and the field is kept as written.
    constexpr double kLimit = 9223372036854775808.0;
    if (*n >= -kLimit && *n < kLimit) {
        g.kind = GameNumber::Integer;
        g.integer = static_cast<qint64>(*n);
    }
    return g;
}

// What a date text of any form can hold: printable characters, no quote, a date's length.
bool MayBeDate(QStringView t) {
    if (t.size() > kMaxDateChars) return false;
    for (QChar c : t)
        if (!c.isPrint() || c == '"') return false;
    return true;
}

bool IsBlankLine(QStringView line) {
    for (QChar c : line)
        if (!IsBlank(c)) return false;
    return true;
}

// The text of one line's bytes: ASCII widened directly, anything else as UTF-8 when it is
// that, else as the old code page (old versions wrote the code page, new ones UTF-8, and a
// log may hold both).
void DecodeLine(const char* bytes, qsizetype n, QString& into) {
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (!ascii) {
        into = TextFile::Decode(QByteArray::fromRawData(bytes, n));
        return;
    }
    into.resize(n);
    char16_t* out = reinterpret_cast<char16_t*>(into.data());
    for (qsizetype i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>(bytes[i]);
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

QVariant GameNumber::ToVariant() const {
    switch (kind) {
    case Integer:
        return QVariant(static_cast<qlonglong>(integer));
    case Real:
        return QVariant(real);
    case Text:
        break;
    }
    return QVariant(text.toString());
}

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

std::optional<Items> ReadItems(QStringView line) {
    std::array<Field, kItems> f;
    if (!SplitLine(line, f)) return std::nullopt;
    auto time = ReadInt<qint32>(f[3]);
    auto moves = ReadInt<qint32>(f[4]);
    auto score = ReadInt<qint32>(f[5]);
    auto status = ReadInt<qint16>(f[6]);
    if (!time || !moves || !score || !status) return std::nullopt;
    Items r;
    if (MayBeDate(f[0].text)) {
        r.date = f[0].text;
        if (!DateText::ParseFileDate(r.date, &r.day, &r.at)) r.day = QDate();
    }
    r.gName = f[1].text;
    r.gameNo = ReadGameNumber(f[2]);
    r.time = *time;
    r.moves = *moves;
    r.score = *score;
    r.status = *status;
    return r;
}

std::optional<ScoreRec> ParseLine(QStringView line, const QString& player) {
    auto items = ReadItems(line);
    if (!items) return std::nullopt;
    ScoreRec r;
    r.Date = items->date.toString();
    if (items->day.isValid()) {
        r.Day = items->day;
        r.At = items->at;
        r.MonthKey = MonthKeyOf(r.Day);
    }
    r.GName = items->gName.toString();
    r.GameNo = items->gameNo.ToVariant();
    r.Time = items->time;
    r.Moves = items->moves;
    r.Score = items->score;
    r.Status = items->status;
    r.Player = player;
    return r;
}

ReadResult Scan(const QString& path, const std::function<void(const Items&)>& each, qint64 limit) {
    ReadResult result;
    if (path.isEmpty()) return result;
    auto fail = [&](const QString& why) {
        result.ok = false;
        result.error = why;
        return result;
    };
    // Opened without blocking, so a FIFO in the log's place cannot hold the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        return fail(ErrorText(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ErrorText(errno));
    if (!S_ISREG(st.st_mode)) return fail(QStringLiteral("It is not a file."));
    if (st.st_size > kMaxBytes) return fail(QStringLiteral("It is larger than %1 MB.").arg(kMaxBytes >> 20));

    QString text;
    auto take = [&](const char* bytes, qsizetype n) {
        DecodeLine(bytes, n, text);
        if (IsBlankLine(text)) return;
        if (auto items = ReadItems(text))
            each(*items);
        else
            ++result.skipped;
    };
    constexpr qsizetype kBlock = qsizetype(1) << 20;
    QByteArray block(kBlock, Qt::Uninitialized);
    QByteArray carry; // the start of a line the block ended in
    bool overlong = false;
    const qint64 cap = std::min(limit, kMaxBytes + 1);
    while (result.bytes < cap) {
        const qint64 want = std::min<qint64>(kBlock, cap - result.bytes);
        const ssize_t got = ::read(fd, block.data(), size_t(want));
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ErrorText(errno));
        }
        if (got == 0) break;
        result.bytes += got;
        if (result.bytes > kMaxBytes) return fail(QStringLiteral("It is larger than %1 MB.").arg(kMaxBytes >> 20));
        const char* p = block.constData();
        qsizetype start = 0;
        for (qsizetype i = 0; i < got; ++i) {
            if (p[i] != '\r' && p[i] != '\n') continue;
            if (!carry.isEmpty() || overlong) {
                if (!overlong) carry.append(p + start, i - start);
                if (overlong || carry.size() > kMaxLineBytes)
                    ++result.skipped;
                else
                    take(carry.constData(), carry.size());
                carry.clear();
                overlong = false;
            } else if (i > start) {
                take(p + start, i - start);
            }
            start = i + 1;
        }
        if (start < got && !overlong) {
            carry.append(p + start, got - start);
            if (carry.size() > kMaxLineBytes) {
                overlong = true;
                carry.clear();
            }
        }
    }
    if (overlong)
        ++result.skipped;
    else if (!carry.isEmpty())
        take(carry.constData(), carry.size());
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
