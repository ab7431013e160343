#pragma once

#include "core/GameHeader.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// One favorite: a game and number, who added it and when.
struct FavRec {
    QString GameName;
    QVariant GameNo;
    QString AddedBy;
    QDateTime DateAdded;
};

// Readers of the files the game library shows without loading them.
namespace mFile {

inline std::optional<GameHeader> ReadGameHeader(const QString& path, QString* error = nullptr) {
    return GameHeaders::Read(path, error);
}

// Nothing (and *error why) for a file that is not a favorite the game can deal.
std::optional<FavRec> ReadFavFile(const QString& path, QString* error = nullptr);

} // namespace mFile
