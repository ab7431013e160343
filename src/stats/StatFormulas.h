#pragma once

#include <QString>

// The figures of the statistics, in exact integer arithmetic: quotients truncate toward
// zero, roundings go half to even on the exact remainder, so a result that is whole in exact
// arithmetic never comes out one lower, and no figure shows "-0".
namespace StatFormulas {

// The divisor of the per-game figures: the games played, or 1 when there are none.
qint64 Games(qint64 played);

// Integer part of total / games.
qint64 PerGame(qint64 total, qint64 played);
// total / games rounded half to even to whole seconds.
qint64 TimePerGame(qint64 totalTime, qint64 played);
// Integer part of total / seconds × 3600 (seconds 0 counts as 1).
qint64 PerHour(qint64 total, qint64 seconds);

// won / games × 100 to two decimals, as "41.67%" (trailing zeros dropped, the locale's
// decimal separator).
QString Percent(qint64 won, qint64 played);
// The same as a whole number, as "42%".
QString WholePercent(qint64 won, qint64 played);

// n / d rounded half to even, d > 0.
qint64 RoundedQuotient(qint64 n, qint64 d);

} // namespace StatFormulas
