#pragma once

#include "core/ScoreRecords.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// A row of a statistics list as its logic builds it; the widgets only show it.
struct StatRow {
    QStringList cells;
    // The one cell drawn bold in the accent colour, or -1.
    int accent = -1;
    // Every cell drawn in the running game's colour.
    bool running = false;

    bool operator==(const StatRow&) const = default;
};

namespace StatText {

inline const QColor kAccent(128, 0, 0);
inline const QColor kRunning(120, 0, 0);

// The record's date as the short date, or its own text when it does not read as a date.
QString Date(const ScoreRec& r);
// The game number as text: a number without fraction or exponent, a text as it is.
QString GameNo(const QVariant& no);

} // namespace StatText
