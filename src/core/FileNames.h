#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Names that become file or folder names, and paths built from them.
namespace FileNames {

// The name rule of favorites, folders, colour schemes and created games: not empty and none
// of \ / : * ? " < > |.
bool PassesNameRule(const QString& name);

// The name rule, and also no control character, not "." or "..", at most 255 bytes:
// the name can be used as one file-name component on Linux.
bool IsSafeFileName(const QString& name);

// The name of a created game's file: a safe file name without a leading dot, so no file
// such as "..gam" is taken for a game called ".".
bool IsGameFileName(const QString& name);

// A created game's name: a game file name, with ".gam" added still at most 255 bytes, that
// also reads back unchanged from every file (no leading or trailing blank, no comma).
bool IsValidGameName(const QString& name);

// A name proposed from game data made into one safe file name: every character the name
// rule refuses and every control character becomes "_", as do "." and ".." and an empty name;
// a name over 255 bytes loses characters from its end, the ending (from the last ".") kept.
QString SafeFileName(const QString& proposed);

// True when path lies inside folder (after resolving "." and ".."), so a name from data
// cannot lead a file operation elsewhere.
bool IsInsideFolder(const QString& folder, const QString& path);

// The first path in folder named stem + suffix(i) + extension, i = 0, 1, 2, ..., that no
// entry takes (a folder or a dangling link takes a name too, so a write never follows one).
// Empty, with *error set, once a name is no safe file name or would leave the folder.
QString FirstFreePath(const QString& folder, const QString& stem, const QString& extension,
                      const std::function<QString(qint64 i)>& suffix, QString* error = nullptr);

// What a replace interrupted at the wrong moment leaves beside the file it was replacing:
// that file's name, "." and six letters. True for such a name when fileExists holds for the
// name it was made from (it is not there when the name is a user's own, such as "Sea.Breeze").
bool IsSaveLeftover(const QString& name, const std::function<bool(const QString&)>& fileExists);

// Whether a new file called name in folder would be taken for such a leftover, or would make
// an existing file be taken for one ("Sea.Breeze" beside "Sea"): a name the lists would hide.
bool HiddenBesideLeftoverForm(const QString& folder, const QString& name);
// What the player is told when such a name is refused.
inline constexpr char kLeftoverFormMessage[] =
    "This name cannot be used here: beside a name already there it reads as what an interrupted "
    "save leaves (a name, \".\" and six letters), so the list would not show it.";

// The names of the files directly in folder that are entries of the folder's own kind: those
// isOwn takes, in listing order, less what interrupted saves left.
QStringList OwnFiles(const QString& folder, const std::function<bool(const QString&)>& isOwn);

} // namespace FileNames
