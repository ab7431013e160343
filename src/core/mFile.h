#pragma once

#include "core/GameHeader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// One favorite: a game and number, who added it and when.
struct FavRec {
    QString GameName;
    QVariant GameNo;
    QString AddedBy;
    QDateTime DateAdded;
};

// A listed saved-game file and its header; no header (and Error why) for a file that does
// not read as one, so it can still be shown and removed.
struct ListedGame {
    QString Path;
    std::optional<GameHeader> Header;
    QString Error;
};

// Readers of the files the game library shows without loading them.
namespace mFile {

inline std::optional<GameHeader> ReadGameHeader(const QString& path, QString* error = nullptr) {
    return GameHeaders::Read(path, error);
}

// Nothing (and *error why) for a file that is not a favorite the game can deal.
std::optional<FavRec> ReadFavFile(const QString& path, QString* error = nullptr);

// The files directly in folder whose last four characters, upper-cased, are one of the
// extensions upper-cased, as full paths in listing order. Sub-folders are not searched and
// a folder is never listed, whatever its name.
QStringList GetGameFiles(const QString& folder, const QStringList& extensions);

// The saved games of the saved-games folder (".lw0" and ".lw1").
QStringList GetSavedGames();

// Each path with its header, in the order given; a file that does not read keeps its place.
QVector<ListedGame> ReadHeaders(const QStringList& paths);

} // namespace mFile
