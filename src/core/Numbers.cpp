/*
 * Rounds, reads and prints numbers in a form that does not depend on the locale. Both integer
 * conversions round first and test the range afterwards, so the cast is made only on a value that
 * fits.
 */
#include "core/Numbers.h"

#include <QRegularExpression>

#include <cmath>

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double fl = std::floor(x);
    double diff = x - fl;
    if (diff > 0.5) return fl + 1.0;
    if (diff < 0.5) return fl;
    // An exact half: 2.5 stays at 2, 3.5 goes to 4, and -2.5, whose floor is -3, goes to -2.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

std::optional<double> ParseNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    double v = text.toDouble(&ok); // QString::toDouble always uses the C locale
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint16> ToInt16(double value) {
    double r = RoundHalfEven(value);
    // 32767.4 fits, but 32767.5 rounds to 32768 and gives nothing.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<qint16>(r);
}

std::optional<qint32> ToInt32(double value) {
    double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<qint32>(r);
}

QString NumberText(double value) {
    // The bound keeps the cast within the range of long long.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}
