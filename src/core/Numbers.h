#pragma once

#include <QString>
#include <optional>

// Half-way cases go to the even neighbour, as everywhere the game rounds (scores, layout, mouse).
double RoundHalfEven(double x);

// Strict reading of a decimal number: optional sign, digits, optional fraction and exponent,
// no other characters. "." is the decimal point whatever the locale.
std::optional<double> ParseNumber(const QString& text);

// A number converted to a 16-bit integer the way a stored text value is: rounded half to even,
// nothing outside -32768..32767.
std::optional<qint16> ToInt16(double value);
std::optional<qint32> ToInt32(double value);

// Decimal text of a number: whole numbers without a fraction or exponent.
QString NumberText(double value);
