/*
 * Joins a name and a number with " - " and splits them again at the same separator.
 */
#include "core/GameText.h"

#include "core/Numbers.h"

namespace GameText {

QString NoText(const QVariant& gameNo) {
    if (gameNo.typeId() == QMetaType::QString) return gameNo.toString();
    return NumberText(gameNo.toDouble());
}

QString Make(const QString& gameName, const QString& gameNoText) {
    return gameName + " - " + gameNoText;
}

Parts Split(const QString& text) {
    // Searching from the end gives "A - B" and "12" for "A - B - 12".
    qsizetype at = text.lastIndexOf(QLatin1String(" - "));
    if (at < 0) return {text, QString()};
    return {text.left(at), text.mid(at + 3)};
}

} // namespace GameText
