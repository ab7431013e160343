#include "core/DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace Clock {
namespace {
std::optional<QDateTime> g_fixed;
}
QDateTime Now() {
    return g_fixed ? *g_fixed : QDateTime::currentDateTime();
}
void SetNow(std::optional<QDateTime> fixed) {
    g_fixed = std::move(fixed);
}
} // namespace Clock

namespace DateText {

QString FileDate(const QDateTime& dt) {
    return QLocale::c().toString(dt, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

namespace {
// The digits at pos, at least min and at most max of them, and no digit after them.
bool Digits(QStringView t, qsizetype& pos, int min, int max, int* value) {
    int v = 0, n = 0;
    while (pos < t.size() && t[pos] >= u'0' && t[pos] <= u'9') {
        if (++n > max) return false;
        v = v * 10 + (t[pos++].unicode() - u'0');
    }
    *value = v;
    return n >= min;
}

bool Take(QStringView t, qsizetype& pos, char16_t c) {
    if (pos >= t.size() || t[pos] != c) return false;
    ++pos;
    return true;
}

// Four digits, or a "-" and four digits.
bool Year(QStringView t, qsizetype& pos, int* year) {
    const bool negative = Take(t, pos, u'-');
    if (!Digits(t, pos, 4, 4, year)) return false;
    if (negative) *year = -*year;
    return true;
}

// "am" or "pm" in any case, ending the text.
bool AmPm(QStringView t, qsizetype pos, bool* pm) {
    if (t.size() - pos != 2 || (t[pos + 1] != u'M' && t[pos + 1] != u'm')) return false;
    const char16_t c = t[pos].unicode();
    *pm = c == u'P' || c == u'p';
    return *pm || c == u'A' || c == u'a';
}

bool Finish(int y, int mo, int d, int h, int mi, int s, QDate* day, QTime* at) {
    const QDate dd(y, mo, d);
    if (!dd.isValid() || h > 23 || mi > 59 || s > 59) return false;
    *day = dd;
    *at = QTime(h, mi, s);
    return true;
}
} // namespace

bool ParseFileDate(QStringView text, QDate* day, QTime* at) {
    const QStringView t = text.trimmed();
    qsizetype p = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // A month has at most two digits: a "-" or four digits first make it the ISO form.
    qsizetype lead = 0;
    while (lead < t.size() && lead < 5 && t[lead] >= u'0' && t[lead] <= u'9')
        ++lead;
    if ((!t.isEmpty() && t[0] == u'-') || (lead == 4 && t.size() > 4 && t[4] == u'-')) {
        // yyyy-MM-dd, then nothing or " HH:mm:ss"
        if (!Year(t, p, &y) || !Take(t, p, u'-') || !Digits(t, p, 2, 2, &mo) || !Take(t, p, u'-') ||
            !Digits(t, p, 2, 2, &d))
            return false;
        if (p < t.size() && (!Take(t, p, u' ') || !Digits(t, p, 2, 2, &h) || !Take(t, p, u':') ||
                             !Digits(t, p, 2, 2, &mi) || !Take(t, p, u':') || !Digits(t, p, 2, 2, &s) ||
                             p != t.size()))
            return false;
        return Finish(y, mo, d, h, mi, s, day, at);
    }
    // M/d/yyyy, then nothing, or " h:mm[:ss] AP" or " H:mm[:ss]"
    if (!Digits(t, p, 1, 2, &mo) || !Take(t, p, u'/') || !Digits(t, p, 1, 2, &d) || !Take(t, p, u'/') ||
        !Year(t, p, &y))
        return false;
    if (p == t.size()) return Finish(y, mo, d, 0, 0, 0, day, at);
    if (!Take(t, p, u' ') || !Digits(t, p, 1, 2, &h) || !Take(t, p, u':') || !Digits(t, p, 2, 2, &mi))
        return false;
    if (Take(t, p, u':') && !Digits(t, p, 2, 2, &s)) return false;
    if (p == t.size()) return Finish(y, mo, d, h, mi, s, day, at);
    bool pm = false;
    if (!Take(t, p, u' ') || !AmPm(t, p, &pm) || h > 12) return false;
    return Finish(y, mo, d, h % 12 + (pm ? 12 : 0), mi, s, day, at);
}

std::optional<QDateTime> ParseFileDate(const QString& text) {
    QDate day;
    QTime at;
    if (!ParseFileDate(QStringView(text), &day, &at)) return std::nullopt;
    return QDateTime(day, at);
}

namespace {
// The short date with a four-digit year: some locales' short pattern keeps only two digits,
// and dates in lists and reports must not lose the century.
QString ShortDateFormat() {
    QString form = QLocale().dateFormat(QLocale::ShortFormat);
    if (!form.contains(QLatin1String("yyyy"))) form.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return form;
}
} // namespace

QString ShortDate(const QDate& d) {
    return QLocale().toString(d, ShortDateFormat());
}

namespace {
// The long time with its seconds, without the time zone some locales add to it.
QString LongTimeFormat() {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return QLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}
} // namespace

QString ShownDateTime(const QDateTime& dt) {
    return QLocale().toString(dt.date(), ShortDateFormat()) + ' ' + QLocale().toString(dt.time(), LongTimeFormat());
}

} // namespace DateText
