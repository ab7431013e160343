#pragma once

#include <QString>
#include <QVariant>

namespace mFunc {

// A random game number from 1 to 10^RangeIndex - 1, drawn with the generator seeded from the clock.
QVariant RandomGameNo();
// The game number a draw 0 <= r < 1 gives with range index n (1 for a draw that rounds to 0).
double GameNoFromDraw(int n, double r);

// "h:mm:ss", hours without a leading zero and without limit; a negative time has a "-" before it.
QString FormatSeconds(qint64 t);

} // namespace mFunc
