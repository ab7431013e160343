#pragma once

#include <QString>
#include <QStringList>

// Splits a desktop entry's Exec value into the program and its arguments as a desktop
// does: string escapes first, then the quoting of arguments, then the field codes, with
// %f standing for `file`. Empty when the value is malformed (an unclosed quote, a bad escape).
QStringList SplitExec(const QString& value, const QString& file);
