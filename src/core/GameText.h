#pragma once

#include <QString>

// "name - number", the text a played game goes by in lists and menus.
namespace GameText {

QString Make(const QString& gameName, const QString& gameNoText);

struct Parts {
    QString GameName;
    QString GameNo;
};
// Split at the last " - ", so a created game with "-" (or " - ") in its name keeps it whole;
// a text without " - " is all name.
Parts Split(const QString& text);

} // namespace GameText
