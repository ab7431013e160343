#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// The two ways the game writes a text line, and the one way it reads every file back.
//
// Print form: items in display form (numbers with a sign place and a trailing blank), a comma
// pads to the next 14-column print zone, a semicolon writes nothing.
// List form: items joined by ",", text in double quotes, dates between "#".
// Values of open type (a game number may be a number or a text) are QVariant: a number
// (integer or double), a QString or a QDateTime.
namespace TextForm {

enum class Sep { End, Semicolon, Comma };

inline constexpr int kZoneWidth = 14;

class PrintLine {
public:
    PrintLine& Text(const QString& text, Sep after = Sep::End);
    PrintLine& Int(qint64 value, Sep after = Sep::End);
    PrintLine& Var(const QVariant& value, Sep after = Sep::End);
    PrintLine& Date(const QDateTime& value, Sep after = Sep::End);
    // A comma with no value before it: only moves to the next zone.
    PrintLine& Comma();
    // The line with its CR LF.
    QString Finish() const { return m_line + QLatin1String("\r\n"); }

private:
    PrintLine& Put(const QString& shown, Sep after);
    QString m_line;
};

class ListLine {
public:
    ListLine& Text(const QString& text);
    ListLine& Int(qint64 value);
    ListLine& Var(const QVariant& value);
    ListLine& Date(const QDateTime& value);
    QString Finish() const { return m_line + QLatin1String("\r\n"); }

private:
    ListLine& Put(const QString& item);
    QString m_line;
    bool m_first = true;
};

// Display form of a number item (" 95 ", "-3 ").
QString PrintNumber(double value);
// Display form of a date item: the one shown form, the short date and the long time.
QString PrintDate(const QDateTime& value);
// "#yyyy-mm-dd hh:mm:ss#", with only the date or only the time when the other part is zero.
QString ListDate(const QDateTime& value);

// Reads items one by one, each into a target of the type its writer wrote. Every read gives
// nothing once the text is used up or the field does not convert; Failed() then stays true.
class ListReader {
public:
    explicit ListReader(QString content) : m_text(std::move(content)) {}

    // True when nothing but blanks and line ends is left.
    bool Eof() const;
    bool Failed() const { return m_failed; }

    std::optional<QString> Text();
    std::optional<double> Number();
    std::optional<qint16> Int16();
    std::optional<qint32> Int32();
    std::optional<QVariant> Var();
    std::optional<QDateTime> Date();

private:
    struct Field {
        QString text;
        bool quoted = false;
    };
    std::optional<Field> ReadField(bool numeric);
    void SkipBlanks();
    bool AtLineEnd() const;
    void ConsumeLineEnd();
    template <class T> std::optional<T> Fail() {
        m_failed = true;
        return std::nullopt;
    }

    QString m_text;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

} // namespace TextForm
