#pragma once

#include <QString>
#include <QVariant>

// "name - number", the text a played game goes by in lists and menus.
namespace GameText {

QString Make(const QString& gameName, const QString& gameNoText);

// A game number as names and captions show it: a number without blanks, a typed text as typed.
QString NoText(const QVariant& gameNo);

struct Parts {
    QString GameName;
    QString GameNo;
};
// Split at the last " - ", so a created game with "-" (or " - ") in its name keeps it whole;
// a text without " - " is all name.
Parts Split(const QString& text);

} // namespace GameText
