/*
 * Works out averages, rates and percentages in 128 bits, then narrows the results with Clamp. A
 * count of 0 games is divided as 1, so an empty record needs no special case.
 */
#include "stats/StatFormulas.h"

#include <QLocale>

#include <limits>

namespace StatFormulas {
namespace {
__extension__ typedef __int128 Wide;

// Holds an outsized result at the nearest qint64 limit instead of wrapping.
qint64 Clamp(Wide v) {
    constexpr Wide lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    return static_cast<qint64>(v < lo ? lo : v > hi ? hi : v);
}

// Rounds halves to the even neighbour: 5/2 gives 2, 7/2 gives 4. The divisor must be positive.
Wide RoundedWide(Wide n, Wide d) {
    Wide q = n / d, r = n % d;
    Wide twice = 2 * (r < 0 ? -r : r);
    if (twice > d || (twice == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return q;
}
} // namespace

qint64 Games(qint64 played) {
    return played == 0 ? 1 : played;
}

qint64 PerGame(qint64 total, qint64 played) {
    // Cuts the fraction off, unlike TimePerGame: 7 over 2 games is 3 here, 4 there.
    return Clamp(Wide(total) / Games(played));
}

qint64 TimePerGame(qint64 totalTime, qint64 played) {
    return RoundedQuotient(totalTime, Games(played));
}

qint64 PerHour(qint64 total, qint64 seconds) {
    return Clamp(Wide(total) * 3600 / Wide(seconds == 0 ? 1 : seconds));
}

qint64 RoundedQuotient(qint64 n, qint64 d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Clamp(RoundedWide(n, d));
}

QString Percent(qint64 won, qint64 played) {
    // Counts in hundredths of a percent: 1 of 3 is 3333, "33.33%"; 1 of 8 is 1250, shown as
    // "12.5%" with the locale's decimal point.
    qint64 hundredths = Clamp(RoundedWide(Wide(won) * 10000, Games(played)));
    const bool negative = hundredths < 0;
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(hundredths) : static_cast<quint64>(hundredths);
    QString text = QString::number(magnitude / 100);
    if (quint64 frac = magnitude % 100; frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0'));
        if (digits.endsWith('0')) digits.chop(1);
        text += QLocale().decimalPoint() + digits;
    }
    return (negative ? QStringLiteral("-") : QString()) + text + '%';
}

QString WholePercent(qint64 won, qint64 played) {
    return QString::number(Clamp(RoundedWide(Wide(won) * 100, Games(played)))) + '%';
}

} // namespace StatFormulas
