#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A colour scheme: the two colours of a top-to-bottom gradient, kept in a file of its own
// (the file's name is the scheme's name) as one print-form line of six integers.
struct ColorScheme {
    qint16 TopR = 0, TopG = 0, TopB = 0;
    qint16 BottomR = 0, BottomG = 0, BottomB = 0;

    qint32 TopColor() const;    // R + 256 G + 65536 B
    qint32 BottomColor() const; // R + 256 G + 65536 B
    bool operator==(const ColorScheme&) const = default;

    // Green at the top, dark red at the bottom.
    static constexpr ColorScheme Default() { return {0, 128, 0, 128, 0, 0}; }

    // The file's one line, CR LF included.
    QString Line() const;
    // The six numbers of a line; each value is clamped to 0..255 so it cannot bleed into the
    // next channel. Nothing when the text does not start with six numbers.
    static std::optional<ColorScheme> Parse(const QString& text);

    // Nothing when the path is no regular file, is too large for a scheme, or does not parse.
    static std::optional<ColorScheme> ReadFile(const QString& path);
    // Replaces the file whole; false with *error set when it could not be written.
    bool WriteFile(const QString& path, QString* error = nullptr) const;
};
