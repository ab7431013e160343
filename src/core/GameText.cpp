#include "core/GameText.h"

namespace GameText {

QString Make(const QString& gameName, const QString& gameNoText) {
    return gameName + " - " + gameNoText;
}

Parts Split(const QString& text) {
    qsizetype at = text.lastIndexOf(QLatin1String(" - "));
    if (at < 0) return {text, QString()};
    return {text.left(at), text.mid(at + 3)};
}

} // namespace GameText
