#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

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

// Writes the default scheme when it is missing; a stored path that is no file reads as it.
QString GetSchemeFile();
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
