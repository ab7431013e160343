#include "core/mFunc.h"

#include "core/DateText.h"
#include "core/RegKeys.h"
#include "core/mRegistry.h"
#include "platform/BasicRnd.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace mFunc {

double GameNoFromDraw(int n, double r) {
    double m = 0;
    if (n > 0) {
        m = 1;
        for (int i = 0; i < n; ++i)
            m *= 10;
    }
    double g = std::trunc(m * r);
    return g == 0 ? 1 : g;
}

QVariant RandomGameNo() {
    // The stored digits as they are (0 or less deals game 1), at most the 15 a number keeps exactly.
    int n = std::min<int>(mRegistry::GetRegInt(RegKeys::Options, RegKeys::RangeIndex, 6), 15);
    QTime now = Clock::Now().time();
    BasicRnd::Randomize(now.msecsSinceStartOfDay() / 1000.0);
    double r = BasicRnd::Rnd();
    return QVariant(static_cast<qlonglong>(GameNoFromDraw(n, r)));
}

QString FormatSeconds(qint64 t) {
    // A clock never shows a negative time.
    const qint64 s = std::max<qint64>(t, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace mFunc
