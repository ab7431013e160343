#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the settings and scheme files keep them: red + 256 x green + 65536 x blue.
// QColor(QRgb) reads 0xAARRGGBB, which would swap red and blue, so a stored value only ever
// goes through these two.
namespace RgbValue {

inline QColor ToColor(qint32 value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

inline qint32 FromColor(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

inline qint32 FromRgb(int red, int green, int blue) {
    return qBound(0, red, 255) + 256 * qBound(0, green, 255) + 65536 * qBound(0, blue, 255);
}

} // namespace RgbValue
