#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// The clock, settable so tests do not depend on the day.
namespace Clock {
QDateTime Now();
void SetNow(std::optional<QDateTime> fixed);
} // namespace Clock

namespace DateText {

// The one locale-independent form dates take in files: "10/1/2005 11:31:55 AM".
QString FileDate(const QDateTime& dt);
// Reads the file form back, and the other forms older files hold, blanks around them allowed:
// M/d/yyyy with "h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm" or no time, and yyyy-MM-dd with
// "HH:mm:ss" or no time (a year may carry a "-"). Read by hand: a score log holds one per line.
std::optional<QDateTime> ParseFileDate(const QString& text);
bool ParseFileDate(QStringView text, QDate* day, QTime* at);

// The system's short date for showing, and the one form every shown date and time takes: the
// short date and the long time, with its seconds ("3/5/2024 2:07:09 PM").
QString ShortDate(const QDate& d);
QString ShownDateTime(const QDateTime& dt);

} // namespace DateText
