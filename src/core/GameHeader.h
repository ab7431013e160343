#pragma once

#include "core/RuleValues.h"

#include <QString>
#include <QVariant>
#include <optional>

// The first eighteen values of a saved-game file, and the file's creation date.
struct GameHeader : RuleValues {
    QString GameName;
    QVariant GameNo; // a number, or the text of its line
    qint32 Time = 0;
    qint16 Moves = 0;
    qint16 Score = 0;
    qint16 Percentage = 0;
    QString DatePlayed;
};

namespace TextForm {
class ListReader;
}

namespace GameHeaders {

// Reads and checks the eighteen header items from a reader placed at the start of a file.
std::optional<GameHeader> Parse(TextForm::ListReader& in, QString* error = nullptr);

// Reads and checks a header. Nothing (and *error saying why) for a file that cannot be read,
// ends inside the header, has no number where one belongs, names a game no file could be
// named after, or holds rule values the table cannot be laid out with.
std::optional<GameHeader> Read(const QString& path, QString* error = nullptr);

// The rule values a game can be dealt with: HPiles 6..10, HOrder 0..5, HSpace 0..13,
// HAK and HMulti 0..1, MOrder 0..5, Suits 0..2.
bool RuleValuesInRange(qint16 hPiles, qint16 hOrder, qint16 hSpace, qint16 hAK, qint16 hMulti, qint16 mOrder,
                       qint16 suits);

// The longest game-number text a file or the game-number dialog takes.
inline constexpr qsizetype kMaxGameNumberText = 40;

// A game number as files and dialogs may hold it: a number from 0 up, or its text with an
// optional sign, decimal point and exponent and blanks around it (no comma, no thousands
// separator), as the game-number dialog keeps what was typed.
bool IsGameNumber(const QVariant& gameNo);

} // namespace GameHeaders
