#include "core/DateText.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <ctime>
#include <random>

namespace {
// The plain way, which the hand-written reader must agree with: each form through the locale's parser.
std::optional<QDateTime> ReadThroughTheLocale(const QString& text) {
    static const char* const kForms[] = {
        "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm",
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd",       "M/d/yyyy",
    };
    const QString t = text.trimmed();
    for (const char* form : kForms) {
        QDateTime dt = QLocale::c().toDateTime(t, QLatin1String(form));
        if (dt.isValid()) return dt;
    }
    return std::nullopt;
}

// Date texts in the forms files hold and in near misses: numbers in and out of range, with and
// without leading zeros, other separators and cases, blanks, other scripts' digits, a
// character put in, taken out or changed.
class DateTexts {
public:
    explicit DateTexts(unsigned seed) : m_rng(seed) {}

    QString Next() {
        QString t = Base();
        const int mutations = Pick({0, 0, 0, 0, 1, 1, 2});
        for (int i = 0; i < mutations; ++i)
            t = Mutate(t);
        return t;
    }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    template <class T> T Pick(std::initializer_list<T> items) {
        return *(items.begin() + Int(0, int(items.size()) - 1));
    }
    // A number with 0 to 3 leading zeros, mostly none or the one that makes two digits.
    QString Num(int v, int width) {
        const int pad = Pick({0, 0, width, width, 1, 3});
        return QString::number(v).rightJustified(pad, '0');
    }
    QString Year() {
        int y = Pick({2005, 2024, 1999, 9999, 1000, 999, 1, 0, 12345});
        if (Int(0, 3) == 0) y = Int(1, 9999);
        QString t = Num(y, 4);
        if (Int(0, 12) == 0) t.prepend(Pick({'-', '+'}));
        return t;
    }
    QString AmPm() {
        return QString::fromUtf8(
            Pick<const char*>({"AM", "PM", "am", "pm", "Am", "pM", "aM", "A", "P", "AP", "a.m.", "\uff21\uff2d"}));
    }
    QString Base() {
        const int mo = Int(0, 3) == 0 ? Int(0, 13) : Int(1, 12);
        const int d = Int(0, 3) == 0 ? Int(0, 32) : Int(1, 28 + Int(0, 3));
        const int h = Int(0, 4) == 0 ? Int(0, 25) : Int(0, 23);
        const int h12 = Int(0, 4) == 0 ? Int(0, 13) : Int(1, 12);
        const int mi = Int(0, 5) == 0 ? Int(0, 61) : Int(0, 59);
        const int s = Int(0, 5) == 0 ? Int(0, 61) : Int(0, 59);
        const QString slash = Num(mo, 2) + '/' + Num(d, 2) + '/' + Year();
        const QString iso = Year() + '-' + Num(mo, 2) + '-' + Num(d, 2);
        QString t;
        switch (Int(0, 10)) {
        case 0:
        case 1:
            t = slash + ' ' + Num(h12, 1) + ':' + Num(mi, 2) + ':' + Num(s, 2) + ' ' + AmPm();
            break;
        case 2:
            t = slash + ' ' + Num(h12, 1) + ':' + Num(mi, 2) + ' ' + AmPm();
            break;
        case 3:
            t = slash + ' ' + Num(h, 1) + ':' + Num(mi, 2) + ':' + Num(s, 2);
            break;
        case 4:
            t = slash + ' ' + Num(h, 1) + ':' + Num(mi, 2);
            break;
        case 5:
            t = iso + ' ' + Num(h, 2) + ':' + Num(mi, 2) + ':' + Num(s, 2);
            break;
        case 6:
            t = iso;
            break;
        case 7:
            t = slash;
            break;
        case 8: // forms no reader takes
            t = Pick({iso + 'T' + Num(h, 2) + ':' + Num(mi, 2), Num(d, 2) + '.' + Num(mo, 2) + '.' + Year(),
                      Num(mo, 1) + '-' + Num(d, 1) + '-' + Year(), iso + ' ' + Num(h, 2) + ':' + Num(mi, 2)});
            break;
        default:
            t = slash + ' ' + Num(h12, 1) + ':' + Num(mi, 2) + ':' + Num(s, 2) + ' ' + AmPm();
            break;
        }
        if (Int(0, 6) == 0) t.prepend(Pick<const char*>({" ", "  ", "\t", "\u00a0", "\u3000"}));
        if (Int(0, 6) == 0) t.append(Pick<const char*>({" ", "\r", "\t", "\u00a0", "\u2028"}));
        return t;
    }
    QString Mutate(QString t) {
        static const QString pool = QString::fromUtf8("0123456789/-: +.APMapmTx\t\u0661\uff11\u00a0\u2212");
        const QChar c = pool[Int(0, int(pool.size()) - 1)];
        const int at = Int(0, int(t.size()));
        switch (Int(0, 2)) {
        case 0:
            t.insert(at, c);
            break;
        case 1:
            if (at < t.size()) t.remove(at, 1);
            break;
        default:
            if (at < t.size()) t[at] = c;
            break;
        }
        return t;
    }

    std::mt19937 m_rng;
};

// Times that do not exist in the local zone (a clock put forward) read as invalid through the
// locale's parser; the comparison runs in UTC, where every time exists.
class InUtc {
public:
    InUtc() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "UTC");
        tzset();
    }
    ~InUtc() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};
} // namespace

TEST(DateText, ReadsExactlyWhatTheLocaleParserRead) {
    InUtc utc;
    DateTexts texts(20050110);
    int read = 0, compared = 0;
    for (int i = 0; i < 40000; ++i) {
        const QString t = texts.Next();
        const auto want = ReadThroughTheLocale(t);
        const auto got = DateText::ParseFileDate(t);
        ++compared;
        ASSERT_EQ(got.has_value(), want.has_value()) << '"' << qPrintable(t) << '"';
        if (!want) continue;
        ++read;
        ASSERT_EQ(got->date(), want->date()) << qPrintable(t);
        ASSERT_EQ(got->time(), want->time()) << qPrintable(t);
    }
    // Enough of both kinds for the comparison to mean something.
    EXPECT_GT(read, compared / 20);
    EXPECT_GT(compared - read, compared / 5);
}

TEST(DateText, TheFileFormReadsBack) {
    const QDateTime moments[] = {
        {QDate(2005, 10, 1), QTime(11, 31, 55)}, {QDate(1999, 12, 31), QTime(0, 0, 0)},
        {QDate(2024, 2, 29), QTime(12, 59, 59)}, {QDate(9999, 12, 31), QTime(23, 59, 59)},
        {QDate(1, 1, 1), QTime(13, 0, 0)},
    };
    for (const QDateTime& m : moments) {
        const QString text = DateText::FileDate(m);
        QDate day;
        QTime at;
        ASSERT_TRUE(DateText::ParseFileDate(QStringView(text), &day, &at)) << qPrintable(text);
        EXPECT_EQ(QDateTime(day, at), m) << qPrintable(text);
    }
}
