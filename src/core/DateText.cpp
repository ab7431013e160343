#include "core/DateText.h"

#include <QLocale>

namespace Clock {
namespace {
std::optional<QDateTime> g_fixed;
}
QDateTime Now() {
    return g_fixed ? *g_fixed : QDateTime::currentDateTime();
}
void SetNow(std::optional<QDateTime> fixed) {
    g_fixed = std::move(fixed);
}
} // namespace Clock

namespace DateText {

QString FileDate(const QDateTime& dt) {
    return QLocale::c().toString(dt, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

std::optional<QDateTime> ParseFileDate(const QString& text) {
    static const char* const kForms[] = {
        "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm",
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd",       "M/d/yyyy",
    };
    QString t = text.trimmed();
    QLocale c = QLocale::c();
    for (const char* form : kForms) {
        QDateTime dt = c.toDateTime(t, QLatin1String(form));
        if (dt.isValid()) return dt;
    }
    return std::nullopt;
}

QString ShortDate(const QDate& d) {
    return QLocale::system().toString(d, QLocale::ShortFormat);
}

QString ShortDateTime(const QDateTime& dt) {
    return QLocale::system().toString(dt, QLocale::ShortFormat);
}

} // namespace DateText
