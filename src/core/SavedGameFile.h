#pragma once

#include "core/GameHeader.h"
#include "core/cEngine.h"

#include <QString>
#include <QVector>

#include <optional>

// A saved-game file as read and checked: its header and its move records.
struct SavedGame {
    GameHeader Header;
    QVector<TransRec> Records;
};

namespace SavedGames {
// Reads a saved-game file and checks every value; nothing (and *error why) for a file that
// is not a sound saved game.
std::optional<SavedGame> Read(const QString& path, QString* error = nullptr);
// The file's text for the running game: header from the session, rules as dealt, the moves
// 1..TransID of the list given.
QString Text(const cEngine& moves);
} // namespace SavedGames
