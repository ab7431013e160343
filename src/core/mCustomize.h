#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The animation speeds and the card deck. A speed is the number of steps a card takes to
// glide to its place (0 or less: at once). Every getter reads the store afresh; every
// setter writes at once and returns false when the settings could not be written.
namespace mCustomize {

inline constexpr qint16 kDefaultCardSpeed = 5;
inline constexpr qint16 kDefaultUndoSpeed = 5;
inline constexpr qint16 kDefaultUndoallSpeed = 2;
inline constexpr qint16 kDefaultReplaySpeed = 7;
// The slowest speed the Animation dialog offers; a stored speed reads clamped to 0..kMaxSpeed.
inline constexpr qint16 kMaxSpeed = 50;
// Also what an unusable stored deck reads as.
inline constexpr qint16 kDefaultDeckIndex = 7;

// Kept and shown by the Animation dialog; no move of play reads it.
qint16 GetCardSpeed();
bool SetCardSpeed(qint16 speed);
// Undo and Redo.
qint16 GetUndoSpeed();
bool SetUndoSpeed(qint16 speed);
// Undo All and Redo All.
qint16 GetUndoallSpeed();
bool SetUndoallSpeed(qint16 speed);
// Each step of a replay.
qint16 GetReplaySpeed();
bool SetReplaySpeed(qint16 speed);

// The deck of the card backs, 1 to the picture library's deck count; anything else,
// including a value that is no number, reads as deck 7.
qint16 GetDeckIndex();
bool SetDeckIndex(qint16 deck);

} // namespace mCustomize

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

} // namespace mCustomize

class BackgroundCanvas;
class QTimer;

// The board's background: its settings (section "BackGround"), the painting of the stored
// background and of a random one of the stored kind, and the change timer. Every getter
// reads the store afresh and applies its rule; every setter writes at once and returns false
// when the settings could not be written.
namespace mCustomize {

enum BackgroundKind : qint16 {
    bkTextures = 0,
    bkColors = 1,
    bkPictures = 2,
    bkColorSchemes = 3,
    bkCustomImages = 4,
    bkImageFolders = 5,
};
inline constexpr qint16 kBackgroundKinds = 6;

// When the background changes by itself.
enum WPTimerValue : qint16 {
    wpNone = 0,
    wp5Seconds = 1,
    wp15Seconds = 2,
    wp1Minute = 3,
    wpGame = 4,
    wpSession = 5,
};
inline constexpr qint16 kWPTimerValues = 6;

// The custom picture list of the slot lists.
inline constexpr qint32 kCustomPictureList = 0;

qint16 GetBackIndex();
bool SetBackIndex(qint16 kind);
// Out of 1..count (textures, colours, provider pictures) reads as 1.
qint16 GetTextureIndex();
bool SetTextureIndex(qint16 index);
qint16 GetColorIndex(); // 7 when missing
bool SetColorIndex(qint16 index);
qint16 GetImageIndex();
bool SetImageIndex(qint16 index);
// 0 flat, anything else fades to black.
qint16 GetFadeIndex();
bool SetFadeIndex(qint16 fade);
// 0 one picture centred, anything else tiled.
qint16 GetEnableTile();
bool SetEnableTile(qint16 tile);
qint16 GetWPTimerValue();
bool SetWPTimerValue(qint16 value);

// Writes the default scheme when it is missing; a stored path that is no scheme of the
// schemes folder (IsSchemeFile) reads as it.
QString GetSchemeFile();
// The colour schemes: full paths of the files of the schemes folder under a scheme's name, in
// listing order.
QStringList SchemeFiles();
// A scheme of the schemes folder: a regular file (not a link) directly in it whose name a
// scheme can have, and no save's leftover. The only files a scheme is ever written to.
bool IsSchemeFile(const QString& path);
bool SetSchemeFile(const QString& path);
// The default picture unless the stored one is a file that the custom picture list holds.
QString GetCustImageFile();
bool SetCustImageFile(const QString& path);
// The default picture unless the stored one is a file.
QString GetImageFolderFile();
bool SetImageFolderFile(const QString& path);
// Where the add-picture dialog starts: the documents folder unless the stored folder exists.
QString GetCustImageInitDir();
bool SetCustImageInitDir(const QString& folder);

// The milliseconds between changes for a timer value; 0 for the values that run no timer,
// nothing for a value outside 0..5.
std::optional<int> WallpaperInterval(qint16 value);

// Where the background is painted and the timer that changes it; nullptr for none. Not owned.
void SetBackgroundWindow(BackgroundCanvas* canvas, QTimer* timer);
BackgroundCanvas* BackgroundWindow();

// The stored background on the board (the board's plain colour first), then the picture
// library's notice that backgrounds are done, then the timer.
void ApplyBackground();
// Paints a random background of the stored kind over the board; stores nothing.
void RandomBackground();
// Starts or stops the change timer by the stored timer value.
void SetWallpaperTimer();
// Random picks come from this seed from now on; nothing goes back to an unseeded generator.
void SeedBackgroundRandom(std::optional<quint32> seed);

// The painters, each over the whole board.
void DrawTexture(qint16 index);
void DrawColor(qint16 index);
void DrawPicture(const QPixmap& picture);
void DrawScheme(const QString& path);

// A user's picture: a regular file decoded as bmp, gif or jpeg within the image reader's
// allocation limit; a null image otherwise.
QImage LoadPicture(const QString& path);
// Whether a file name is one of a picture folder's (.bmp, .gif, .jpg, .jpeg in any case).
bool IsPictureName(const QString& name);
// The picture files of a folder, sorted as the file system lists them.
QStringList PictureFiles(const QString& folder);

} // namespace mCustomize
