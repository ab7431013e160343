#include "core/TextForm.h"

#include "core/DateText.h"
#include "core/Numbers.h"


#include <cmath>

namespace TextForm {
namespace {
// The zero date of the date type the files come from: a date part equal to it is "no date".
const QDate kZeroDate(1899, 12, 30);

// A whole number becomes an integer, so 5.0 is kept as 5 while 2.5 stays a double. The limit lies
// just below 2^53, up to which a double holds whole numbers exactly; larger values, infinities and
// NaN stay doubles.
QVariant NumberVariant(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 9.0e15) return QVariant(static_cast<qlonglong>(v));
    return QVariant(v);
}

bool IsNumberVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

QString PrintNumber(double value) {
    QString digits = NumberText(std::fabs(value));
    // The sign is added apart from the digits, so a negative zero, which is not below 0, gets the
    // blank.
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + ' ';
}

QString PrintDate(const QDateTime& value) {
    return DateText::ShownDateTime(value);
}

QString ListDate(const QDateTime& value) {
    // The zero date at midnight has neither part, yet something must be written: it takes the date
    // branch and gives "#1899-12-30#".
    bool noTime = value.time() == QTime(0, 0, 0);
    bool noDate = value.date() == kZeroDate;
    QString body;
    if (noDate && !noTime)
        body = value.time().toString(QStringLiteral("HH:mm:ss"));
    else if (noTime)
        body = value.date().toString(QStringLiteral("yyyy-MM-dd"));
    else
        body = value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return '#' + body + '#';
}

// ---- print form ----

PrintLine& PrintLine::Put(const QString& shown, Sep after) {
    m_line += shown;
    if (after == Sep::Comma) Comma();
    return *this;
}

PrintLine& PrintLine::Text(const QString& text, Sep after) {
    return Put(text, after);
}

PrintLine& PrintLine::Int(qint64 value, Sep after) {
    return Put(PrintNumber(static_cast<double>(value)), after);
}

PrintLine& PrintLine::Var(const QVariant& value, Sep after) {
    if (IsNumberVariant(value)) return Put(PrintNumber(value.toDouble()), after);
    if (value.typeId() == QMetaType::QDateTime) return Put(PrintDate(value.toDateTime()), after);
    return Put(value.toString(), after);
}

PrintLine& PrintLine::Date(const QDateTime& value, Sep after) {
    return Put(PrintDate(value), after);
}

PrintLine& PrintLine::Comma() {
    // Columns count from 1; the next zone starts at the first zone column after the current one.
    qsizetype column = m_line.size() + 1;
    // With 4 characters on the line the current column is 5 and the next zone starts at 15, so 10
    // blanks follow. A line of exactly 14 characters is already at column 15 and skips a whole
    // zone, to column 29.
    qsizetype next = ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    m_line += QString(next - column, ' ');
    return *this;
}

// ---- list form ----

ListLine& ListLine::Put(const QString& item) {
    if (!m_first) m_line += ',';
    m_first = false;
    m_line += item;
    return *this;
}

ListLine& ListLine::Text(const QString& text) {
    return Put('"' + text + '"');
}

ListLine& ListLine::Int(qint64 value) {
    return Put(QString::number(value));
}

// Numbers stay unquoted and text is quoted, which lets ListReader::Var tell them apart: the text
// "12" comes back as text, not as a number.
ListLine& ListLine::Var(const QVariant& value) {
    if (IsNumberVariant(value)) return Put(NumberText(value.toDouble()));
    if (value.typeId() == QMetaType::QDateTime) return Date(value.toDateTime());
    return Text(value.toString());
}

ListLine& ListLine::Date(const QDateTime& value) {
    return Put(ListDate(value));
}

// ---- list-form reading ----

bool ListReader::Eof() const {
    // Looks ahead without moving m_pos, so asking between two reads changes nothing.
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        QChar c = m_text[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

void ListReader::SkipBlanks() {
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
        ++m_pos;
}

bool ListReader::AtLineEnd() const {
    return m_pos < m_text.size() && (m_text[m_pos] == '\r' || m_text[m_pos] == '\n');
}

void ListReader::ConsumeLineEnd() {
    // Takes CR, LF or CR LF as one line end and no more, so a blank line is later read as an empty
    // field.
    if (m_pos < m_text.size() && m_text[m_pos] == '\r') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
}

// Reads one field and the separator after it. With numeric set a blank also ends the field, so "12
// 34" gives 12 and then 34; otherwise inner blanks belong to the text.
std::optional<ListReader::Field> ListReader::ReadField(bool numeric) {
    if (m_failed) return std::nullopt;
    SkipBlanks();
    // The end of the text is a failure, not an empty field: after "5," a second read fails.
    if (m_pos >= m_text.size()) return Fail<Field>();

    Field f;
    if (m_text[m_pos] == '"') {
        f.quoted = true;
        ++m_pos;
        // Commas and outer blanks inside the quotes are kept. A line end stops the text too, so a
        // missing closing quote cannot swallow the following lines.
        while (m_pos < m_text.size() && m_text[m_pos] != '"' && !AtLineEnd())
            f.text += m_text[m_pos++];
        if (m_pos < m_text.size() && m_text[m_pos] == '"') ++m_pos;
        // What follows the closing quote up to the separator is passed over.
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd())
            ++m_pos;
    } else {
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd()) {
            if (numeric && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) break;
            f.text += m_text[m_pos++];
        }
        if (numeric) SkipBlanks();
        while (!f.text.isEmpty() && (f.text.back() == ' ' || f.text.back() == '\t'))
            f.text.chop(1);
    }
    // A comma and a line end separate fields equally, so a run of reads carries on across lines.
    if (m_pos < m_text.size() && m_text[m_pos] == ',')
        ++m_pos;
    else
        ConsumeLineEnd();
    return f;
}

std::optional<QString> ListReader::Text() {
    auto f = ReadField(false);
    if (!f) return std::nullopt;
    return f->text;
}

std::optional<double> ListReader::Number() {
    auto f = ReadField(true);
    if (!f) return std::nullopt;
    auto v = ParseNumber(f->text);
    // The field has already been passed when the conversion fails, and the failure mark stops
    // further reads from going on out of step.
    if (!v) return Fail<double>();
    return v;
}

std::optional<qint16> ListReader::Int16() {
    auto v = Number();
    if (!v) return std::nullopt;
    auto r = ToInt16(*v);
    if (!r) return Fail<qint16>();
    return r;
}

std::optional<qint32> ListReader::Int32() {
    auto v = Number();
    if (!v) return std::nullopt;
    auto r = ToInt32(*v);
    if (!r) return Fail<qint32>();
    return r;
}

std::optional<QVariant> ListReader::Var() {
    auto f = ReadField(false);
    if (!f) return std::nullopt;
    // Quoted text is returned before the date and number tests, whatever it looks like.
    if (f->quoted) return QVariant(f->text);
    const QString& t = f->text;
    // The length test keeps a lone "#" from serving as both opening and closing mark. The body is
    // tried in the three forms ListDate writes; if none fits, the field goes on to the number and
    // text cases.
    if (t.size() >= 2 && t.front() == '#' && t.back() == '#') {
        QString body = t.mid(1, t.size() - 2);
        QDateTime dt = QDateTime::fromString(body, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid()) return QVariant(dt);
        QDate d = QDate::fromString(body, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) return QVariant(QDateTime(d, QTime(0, 0)));
        QTime tm = QTime::fromString(body, QStringLiteral("HH:mm:ss"));
        // A time alone gets the zero date, which ListDate recognises and leaves out when the value
        // is written again.
        if (tm.isValid()) return QVariant(QDateTime(kZeroDate, tm));
    }
    if (auto n = ParseNumber(t)) return NumberVariant(*n);
    return QVariant(t);
}

std::optional<QDateTime> ListReader::Date() {
    auto v = Var();
    if (!v) return std::nullopt;
    if (v->typeId() == QMetaType::QDateTime) return v->toDateTime();
    // Text, quoted or not, gets a second chance as a file date; a number fails the read.
    if (v->typeId() == QMetaType::QString) {
        if (auto dt = DateText::ParseFileDate(v->toString())) return dt;
    }
    return Fail<QDateTime>();
}

} // namespace TextForm
