#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The player slots of the "Players" section: slots "1".."20" filled from 1 without gaps,
// names unique (case-sensitive), and the current player, whose name goes into every score
// line. A player's name is also part of the file name of the player's score log.
namespace mCustomize {

// The small picture beside a player in the lists.
QIcon PlayerIcon();

inline constexpr qint16 kMaxPlayers = 20;
inline constexpr int kMaxPlayerNameLength = 25;

// ---- slots, as stored ----

// Number of slots 1..20 that hold a non-empty name; every slot is read.
qint16 GetPlayerCount();
// The slot's name; "" when empty, missing or outside 1..20.
QString GetPlayer(qint16 slot);
// Stores the name in the slot (and as the current player when makeCurrent); false when the
// slot lies outside 1..20 or a write failed.
bool SetPlayer(qint16 slot, const QString& name, bool makeCurrent);
QString GetCurPlayer();
bool SetCurPlayer(const QString& name);

// The names in slots 1..GetPlayerCount, in slot order.
QStringList GetPlayerNames();

// ---- start-up ----

// Closes any gap between filled slots (keeping their order), creates "Player1" as the
// current player when no slot holds a name, and makes the first player current when the
// stored current player is none of the players.
void InitPlayers();

// ---- score log file ----

// The score log file of a player: AppDir, the name and ".sre" run together, so it lies in
// the maker folder. "" when the name cannot form a file name; such a player has no file.
QString PlayerScoreFile(const QString& player);

// ---- changes made by the Players dialog ----
// Each checks its input, tells the user with a message box why it refuses, and returns
// false having changed nothing.

// "" when the name may become a new player's or a renamed player's name, else the message.
QString CheckNewPlayerName(const QString& name);

// The name into the first free slot; the current player stays.
bool AddPlayer(const QString& name);
// The first slot holding oldName gets newName, the current player follows, and the score
// log file is renamed with it. A score log already bearing newName is never overwritten.
bool RenamePlayer(const QString& oldName, const QString& newName);
// Empties the first slot holding the name, closes the gap and deletes exactly that
// player's score log file. The current player cannot be deleted.
bool DeletePlayer(const QString& name);
// One pass over slots 1..20 moving each name after a single gap down by one.
void CompactPlayers();

} // namespace mCustomize
