#include "core/DateText.h"

#include <QLocale>
#include <QRegularExpression>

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

namespace {
// The short date with a four-digit year: some locales' short pattern keeps only two digits,
// and dates in lists and reports must not lose the century.
QString ShortDateFormat() {
    QString form = QLocale().dateFormat(QLocale::ShortFormat);
    if (!form.contains(QLatin1String("yyyy"))) form.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return form;
}
} // namespace

QString ShortDate(const QDate& d) {
    return QLocale().toString(d, ShortDateFormat());
}

namespace {
// The long time with its seconds, without the time zone some locales add to it.
QString LongTimeFormat() {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return QLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}
} // namespace

QString ShownDateTime(const QDateTime& dt) {
    return QLocale().toString(dt.date(), ShortDateFormat()) + ' ' + QLocale().toString(dt.time(), LongTimeFormat());
}

} // namespace DateText
