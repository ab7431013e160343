#include "core/mCustomize.h"

#include "core/BackgroundCanvas.h"
#include "core/ColorScheme.h"
#include "core/FileNames.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "core/mGen1.h"
#include "core/mPlayers.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"
#include "platform/RgbValue.h"
#include "platform/cFileSystem.h"
#include "platform/cRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace mCustomize {
namespace {
// A hand-edited speed beyond the dialog's range would make a move last minutes.
qint16 Speed(const char* name, qint16 def) {
    // The limit applies on reading alone, since SetSpeed stores what it is given: a stored 400
    // reads as 50 and a stored -3 as 0.
    return std::clamp<qint16>(mRegistry::GetRegInt(RegKeys::Animation, name, def), 0, kMaxSpeed);
}
bool SetSpeed(const char* name, qint16 speed) {
    return mRegistry::SaveRegInt(RegKeys::Animation, name, speed);
}
} // namespace

qint16 GetCardSpeed() {
    return Speed(RegKeys::CardSpeed, kDefaultCardSpeed);
}
bool SetCardSpeed(qint16 speed) {
    return SetSpeed(RegKeys::CardSpeed, speed);
}
qint16 GetUndoSpeed() {
    return Speed(RegKeys::UndoSpeed, kDefaultUndoSpeed);
}
bool SetUndoSpeed(qint16 speed) {
    return SetSpeed(RegKeys::UndoSpeed, speed);
}
qint16 GetUndoallSpeed() {
    return Speed(RegKeys::UndoallSpeed, kDefaultUndoallSpeed);
}
bool SetUndoallSpeed(qint16 speed) {
    return SetSpeed(RegKeys::UndoallSpeed, speed);
}
qint16 GetReplaySpeed() {
    return Speed(RegKeys::ReplaySpeed, kDefaultReplaySpeed);
}
bool SetReplaySpeed(qint16 speed) {
    return SetSpeed(RegKeys::ReplaySpeed, speed);
}

qint16 GetDeckIndex() {
    qint16 deck = mRegistry::GetRegInt(RegKeys::BackGround, RegKeys::DeckIndex, kDefaultDeckIndex);
    if (deck < 1 || deck > gArtProvider->DeckCount()) return kDefaultDeckIndex;
    return deck;
}

bool SetDeckIndex(qint16 deck) {
    return mRegistry::SaveRegInt(RegKeys::BackGround, RegKeys::DeckIndex, deck);
}

} // namespace mCustomize

using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace mCustomize {

QIcon PlayerIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 160));
    p.drawEllipse(QRectF(5, 1, 6, 6));
    p.drawRoundedRect(QRectF(2, 8, 12, 7), 3, 3);
    return QIcon(pm);
}

namespace {
const QString kFirstPlayer = QStringLiteral("Player1");

// Returns 0 when no slot matches. Empty slots read as an empty string, so searching for one finds
// the first free slot; AddPlayer uses this, and callers that mean a real player must rule out an
// empty name themselves.
qint16 FindPlayer(const QString& name) {
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        if (GetPlayer(s) == name) return s;
    }
    return 0;
}

bool Refuse(const QString& text, Icon icon = Icon::Critical) {
    MsgBox(text, Buttons::Ok, icon);
    return false;
}

// Reads the registry's last error, so it belongs directly after the failed write, before another
// store call can replace the description.
bool StoreFailed() {
    return Refuse(QStringLiteral("The player list could not be stored: ") +
                  gRegistry->LastError().Description);
}
} // namespace

qint16 GetPlayerCount() {
    qint16 count = 0;
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        if (!GetPlayer(s).isEmpty()) ++count;
    }
    return count;
}

QString GetPlayer(qint16 slot) {
    if (slot < 1 || slot > kMaxPlayers) return QString();
    return mRegistry::GetRegString(RegKeys::Players, QString::number(slot), QString());
}

bool SetPlayer(qint16 slot, const QString& name, bool makeCurrent) {
    if (slot < 1 || slot > kMaxPlayers) return false;
    // The slot is written before the current player, so a false result with makeCurrent set can
    // mean that the slot already holds the new name.
    if (!mRegistry::SaveRegString(RegKeys::Players, QString::number(slot), name)) return false;
    return !makeCurrent || SetCurPlayer(name);
}

QString GetCurPlayer() {
    return mRegistry::GetRegString(RegKeys::Players, RegKeys::CurPlayer, QString());
}

bool SetCurPlayer(const QString& name) {
    return mRegistry::SaveRegString(RegKeys::Players, RegKeys::CurPlayer, name);
}

QStringList GetPlayerNames() {
    QStringList names;
    // This count is the number of filled slots, not the highest one. With slots 1 and 3 filled it
    // is 2, and the walk would return an empty name for slot 2 and miss slot 3, hence the need for
    // gapless slots.
    qint16 count = GetPlayerCount();
    for (qint16 s = 1; s <= count; ++s)
        names.append(GetPlayer(s));
    return names;
}

void InitPlayers() {
    // Slots edited by hand may have gaps; every reader walks 1..GetPlayerCount, so close them.
    QStringList names;
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        QString name = GetPlayer(s);
        if (!name.isEmpty()) names.append(name);
    }
    // Runs over the full range, not just the names found, so that leftovers behind a closed gap
    // are emptied. With A in slot 1 and B in slot 3, slot 2 gets B and slot 3 gets an empty
    // string; slots that are already right are not rewritten.
    for (qint16 s = 1; s <= kMaxPlayers; ++s) {
        QString want = s <= names.size() ? names[s - 1] : QString();
        if (GetPlayer(s) != want) SetPlayer(s, want, false);
    }
    if (names.isEmpty()) {
        SetPlayer(1, kFirstPlayer, true);
        return;
    }
    // Scores are written for the current player, so it must be one of the players.
    if (!names.contains(GetCurPlayer())) SetCurPlayer(names.first());
}

QString PlayerScoreFile(const QString& player) {
    if (!gData || !FileNames::IsSafeFileName(player)) return QString();
    QString appDir = gData->AppDir();
    QString path = appDir + player + QLatin1String(".sre");
    // No separator is added: AppDir "/m/app" and player "P1" give "/m/appP1.sre", which lies
    // beside the application folder, so the folder to check against is the parent "/m".
    QString makerFolder = QFileInfo(appDir).path();
    if (!FileNames::IsSafeFileName(QFileInfo(path).fileName()) ||
        !FileNames::IsInsideFolder(makerFolder, path))
        return QString();
    return path;
}

QString CheckNewPlayerName(const QString& name) {
    // Has to come before FindPlayer, which would match an empty name to a free slot and report an
    // existing player.
    if (name.isEmpty()) return QStringLiteral("Please Enter a Valid Name");
    if (FindPlayer(name) != 0) return QStringLiteral("Player Exists !");
    if (name.size() > kMaxPlayerNameLength)
        return QStringLiteral("A player name can have at most %1 characters.").arg(kMaxPlayerNameLength);
    if (PlayerScoreFile(name).isEmpty())
        return QStringLiteral("A player name becomes part of a file name, so it cannot contain any of the "
                              "characters \\ / : * ? \" < > | or a control character, and cannot be \".\" "
                              "or \"..\".");
    return QString();
}

bool AddPlayer(const QString& name) {
    if (GetPlayerCount() >= kMaxPlayers)
        return Refuse(QStringLiteral("Maximum 20 Players Only!"), Icon::Information);
    if (QString problem = CheckNewPlayerName(name); !problem.isEmpty()) return Refuse(problem);
    qint16 slot = FindPlayer(QString());
    if (slot == 0) return Refuse(QStringLiteral("Maximum 20 Players Only!"), Icon::Information);
    return SetPlayer(slot, name, false) || StoreFailed();
}

bool RenamePlayer(const QString& oldName, const QString& newName) {
    if (QString problem = CheckNewPlayerName(newName); !problem.isEmpty()) return Refuse(problem);
    // An empty old name is ruled out first because it would match a free slot, and the rename
    // would then fill it.
    qint16 slot = oldName.isEmpty() ? 0 : FindPlayer(oldName);
    if (slot == 0) return Refuse(QStringLiteral("The player \"%1\" no longer exists.").arg(oldName));

    // The file goes first: when it cannot follow, the player keeps the old name and its scores.
    QString oldFile = PlayerScoreFile(oldName);
    QString newFile = PlayerScoreFile(newName);
    bool moved = false;
    if (!oldFile.isEmpty() && cFileSystem::FileExists(oldFile)) {
        if (cFileSystem::FileExists(newFile))
            return Refuse(
                QStringLiteral("A score log file named \"%1\" already exists, so the player cannot be "
                               "renamed to \"%2\".")
                    .arg(cFileSystem::GetFileName(newFile), newName));
        if (!cFileSystem::MoveFile(oldFile, newFile))
            return Refuse(QStringLiteral("The score log file \"%1\" could not be renamed.")
                              .arg(cFileSystem::GetFileName(oldFile)));
        moved = true;
    }

    bool wasCurrent = GetCurPlayer() == oldName;
    // Either write may fail, possibly after the slot has changed. The error is shown before the
    // undo writes, then the old name goes back into the slot. The file is moved back if this call
    // moved it; otherwise a file under the new name did not come from this rename and stays put.
    if (!SetPlayer(slot, newName, false) || (wasCurrent && !SetCurPlayer(newName))) {
        StoreFailed();
        SetPlayer(slot, oldName, false);
        if (moved) cFileSystem::MoveFile(newFile, oldFile);
        return false;
    }
    return true;
}

bool DeletePlayer(const QString& name) {
    if (name == GetCurPlayer()) return Refuse(QStringLiteral("The current player cannot be deleted."));
    qint16 slot = FindPlayer(name);
    // An empty name would have matched a free slot, so it is turned down here, without a message.
    if (slot == 0 || name.isEmpty()) return false;
    if (!SetPlayer(slot, QString(), false)) return StoreFailed();
    // Emptying slot 1 of three leaves a count of 2, and a walk over slots 1 and 2 would miss the
    // player in slot 3, so the gap must close at once.
    mPlayers::CompactPlayers();
    // The exact path, never a pattern: only this player's file goes.
    QString file = PlayerScoreFile(name);
    // The player is already gone from the list by now, so a file that cannot be deleted is
    // reported but the result stays true.
    if (!file.isEmpty() && cFileSystem::FileExists(file) && !cFileSystem::DeleteFile(file))
        Refuse(QStringLiteral("The score log file \"%1\" could not be deleted.")
                   .arg(cFileSystem::GetFileName(file)));
    return true;
}

} // namespace mCustomize

namespace mCustomize {
namespace {

// ---- the integer values and their rules ----

struct IntSetting {
    const char* name;
    // Used for a missing value. Where a count is set, an out-of-range value reads as 1 instead, so
    // a missing ColorIndex gives 7 but a stored 0 gives 1.
    qint16 def;
    int (ArtProvider::*count)(); // values outside 1..count read as 1; none: no rule
};

// Without a count an unknown kind passes through, and the background switches handle it in their
// default case.
constexpr IntSetting kBackIndex{RegKeys::BackIndex, bkColors, nullptr};
constexpr IntSetting kTextureIndex{RegKeys::TextureIndex, 1, &ArtProvider::TextureCount};
constexpr IntSetting kColorIndex{RegKeys::ColorIndex, 7, &ArtProvider::ColorCount};
constexpr IntSetting kImageIndex{RegKeys::ImageIndex, 1, &ArtProvider::BigPictureCount};
constexpr IntSetting kFadeIndex{RegKeys::FadeIndex, 1, nullptr};
constexpr IntSetting kEnableTile{RegKeys::EnableTile, 1, nullptr};
constexpr IntSetting kWPTimer{RegKeys::WPTimerValue, wpGame, nullptr};

qint16 Read(const IntSetting& s) {
    const qint16 v = mRegistry::GetRegInt(RegKeys::BackGround, s.name, s.def);
    // The default passes through the same test: if the library had 5 colours, a missing ColorIndex
    // would become 7 and then read as 1.
    if (s.count && (v < 1 || v > (gArtProvider->*s.count)())) return 1;
    return v;
}

bool Write(const IntSetting& s, qint16 value) {
    return mRegistry::SaveRegInt(RegKeys::BackGround, s.name, value);
}

QString ReadText(const char* name, const QString& def) {
    return mRegistry::GetRegString(RegKeys::BackGround, name, def);
}

bool WriteText(const char* name, const QString& value) {
    return mRegistry::SaveRegString(RegKeys::BackGround, name, value);
}

// ---- painting state ----

BackgroundCanvas* g_canvas = nullptr;
QTimer* g_timer = nullptr;
std::optional<QRandomGenerator> g_seeded;

// A whole number in [0, n).
int Pick(int n) {
    // An empty range gives 0, so callers that index a list must test for emptiness first.
    if (n <= 0) return 0;
    // A reference, because the seeded generator has to advance between picks; a copy would return
    // the same number again for the same n.
    QRandomGenerator& rng = g_seeded ? *g_seeded : *QRandomGenerator::global();
    return static_cast<int>(rng.bounded(static_cast<quint32>(n)));
}

void DrawPictureFile(const QString& path) {
    if (!cFileSystem::IsRegularFile(path)) return;
    const QImage image = LoadPicture(path);
    if (!image.isNull()) DrawPicture(QPixmap::fromImage(image));
}

} // namespace

qint16 GetBackIndex() {
    return Read(kBackIndex);
}
bool SetBackIndex(qint16 kind) {
    return Write(kBackIndex, kind);
}
qint16 GetTextureIndex() {
    return Read(kTextureIndex);
}
bool SetTextureIndex(qint16 index) {
    return Write(kTextureIndex, index);
}
qint16 GetColorIndex() {
    return Read(kColorIndex);
}
bool SetColorIndex(qint16 index) {
    return Write(kColorIndex, index);
}
qint16 GetImageIndex() {
    return Read(kImageIndex);
}
bool SetImageIndex(qint16 index) {
    return Write(kImageIndex, index);
}
qint16 GetFadeIndex() {
    return Read(kFadeIndex);
}
bool SetFadeIndex(qint16 fade) {
    return Write(kFadeIndex, fade);
}
qint16 GetEnableTile() {
    return Read(kEnableTile);
}
bool SetEnableTile(qint16 tile) {
    return Write(kEnableTile, tile);
}
qint16 GetWPTimerValue() {
    return Read(kWPTimer);
}
bool SetWPTimerValue(qint16 value) {
    return Write(kWPTimer, value);
}

QString GetSchemeFile() {
    gData->CreateDefaultSchemeFile();
    const QString def = gData->DefaultSchemeFile();
    const QString path = ReadText(RegKeys::SchemeFile, def);
    return IsSchemeFile(path) ? path : def;
}

QStringList SchemeFiles() {
    const QString folder = gData->SchemeFolder();
    QStringList paths;
    for (const QString& name : FileNames::OwnFiles(folder, FileNames::IsSafeFileName))
        paths << cFileSystem::BuildPath(folder, name);
    return paths;
}

bool IsSchemeFile(const QString& path) {
    const QFileInfo fi(path);
    if (path.isEmpty() || fi.isSymLink() || !fi.isFile() || !FileNames::IsSafeFileName(fi.fileName())) return false;
    const QString folder = gData->SchemeFolder();
    if (QDir::cleanPath(fi.absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) return false;
    return !FileNames::IsSaveLeftover(fi.fileName(), [&folder](const QString& name) {
        return cFileSystem::IsRegularFile(cFileSystem::BuildPath(folder, name));
    });
}
bool SetSchemeFile(const QString& path) {
    return WriteText(RegKeys::SchemeFile, path);
}

QString GetCustImageFile() {
    const QString def = gData->DefaultCustImageFile();
    const QString path = ReadText(RegKeys::CustImageFile, def);
    return cFileSystem::IsRegularFile(path) && gFunc->IsExists(kCustomPictureList, path) ? path : def;
}
bool SetCustImageFile(const QString& path) {
    return WriteText(RegKeys::CustImageFile, path);
}

QString GetImageFolderFile() {
    const QString def = gData->DefaultCustImageFile();
    const QString path = ReadText(RegKeys::ImageFolderFile, def);
    return cFileSystem::IsRegularFile(path) ? path : def;
}
bool SetImageFolderFile(const QString& path) {
    return WriteText(RegKeys::ImageFolderFile, path);
}

QString GetCustImageInitDir() {
    const QString docs = mGen1::DocumentsFolder();
    const QString folder = ReadText(RegKeys::CustImageInitDir, docs);
    return cFileSystem::FolderExists(folder) ? folder : docs;
}
bool SetCustImageInitDir(const QString& folder) {
    return WriteText(RegKeys::CustImageInitDir, folder);
}

std::optional<int> WallpaperInterval(qint16 value) {
    switch (value) {
    case wp5Seconds:
        return 5000;
    case wp15Seconds:
        return 15000;
    case wp1Minute:
        return 60000;
    // 0 means stop the timer, unlike the empty result below, which makes SetWallpaperTimer leave
    // it as it is.
    case wpNone:
    case wpGame:
    case wpSession:
        return 0;
    default:
        return std::nullopt;
    }
}

// Neither paints nor starts the timer; that is left to ApplyBackground. The pointers are kept as
// given, so call this with nullptr before either object is destroyed.
void SetBackgroundWindow(BackgroundCanvas* canvas, QTimer* timer) {
    g_canvas = canvas;
    g_timer = timer;
}

BackgroundCanvas* BackgroundWindow() {
    return g_canvas;
}

void ApplyBackground() {
    // Clearing first means that a missing file, an unreadable scheme or an unknown kind ends in
    // the plain colour and not in the previous background.
    if (g_canvas) g_canvas->Clear();
    switch (GetBackIndex()) {
    case bkTextures:
        DrawTexture(GetTextureIndex());
        break;
    case bkColors:
        DrawColor(GetColorIndex());
        break;
    case bkPictures:
        DrawPicture(gArtProvider->BigPicture(GetImageIndex(), ArtProvider::kBigPictureSize,
                                             g_canvas ? g_canvas->PixelRatio() : 1.0));
        break;
    case bkColorSchemes:
        DrawScheme(GetSchemeFile());
        break;
    case bkCustomImages:
        DrawPictureFile(GetCustImageFile());
        break;
    case bkImageFolders:
        DrawPictureFile(GetImageFolderFile());
        break;
    default:
        break; // the plain colour
    }
    gArtProvider->BackgroundDone();
    SetWallpaperTimer();
}

void RandomBackground() {
    switch (GetBackIndex()) {
    case bkTextures:
        DrawTexture(static_cast<qint16>(Pick(gArtProvider->TextureCount()) + 1));
        break;
    case bkColors:
        DrawColor(static_cast<qint16>(Pick(gArtProvider->ColorCount()) + 1));
        break;
    case bkPictures:
        DrawPicture(gArtProvider->BigPicture(Pick(gArtProvider->BigPictureCount()) + 1,
                                             ArtProvider::kBigPictureSize,
                                             g_canvas ? g_canvas->PixelRatio() : 1.0));
        break;
    case bkColorSchemes: {
        const QStringList files = SchemeFiles();
        if (!files.isEmpty()) DrawScheme(files[Pick(files.size())]);
        break;
    }
    case bkCustomImages: {
        const CountedList list = gFunc->GetLIST(kCustomPictureList);
        const int n = CountOf(list);
        if (n > 0) DrawPictureFile(list[Pick(n) + 1]);
        break;
    }
    case bkImageFolders: {
        const QString folder = cFileSystem::GetParentFolderName(GetImageFolderFile());
        const QStringList files = PictureFiles(folder);
        if (!files.isEmpty()) DrawPictureFile(cFileSystem::BuildPath(folder, files[Pick(files.size())]));
        break;
    }
    default:
        break;
    }
}

void SetWallpaperTimer() {
    const std::optional<int> ms = WallpaperInterval(GetWPTimerValue());
    if (!g_timer || !ms) return;
    if (*ms > 0) {
        g_timer->setInterval(*ms);
        // Starting a running timer restarts its interval, so the next change is a full interval
        // away from this call.
        g_timer->start();
    } else {
        g_timer->stop();
    }
}

void SeedBackgroundRandom(std::optional<quint32> seed) {
    if (seed)
        g_seeded.emplace(*seed);
    else
        g_seeded.reset();
}

void DrawTexture(qint16 index) {
    if (!g_canvas) return;
    // The texture is requested inside the callback because its pixel ratio comes from the pixmap
    // to be painted.
    g_canvas->Paint(
        [index](QPixmap& pm) {
            gArtProvider->PaintTiled(&pm, gArtProvider->Texture(index, pm.devicePixelRatio()));
        },
        true);
}

void DrawColor(qint16 index) {
    if (!g_canvas) return;
    const qint32 top = gArtProvider->ColorValue(index);
    const qint32 bottom = GetFadeIndex() != 0 ? 0 : top;
    g_canvas->Fill(RgbValue::ToColor(top), RgbValue::ToColor(bottom));
}

void DrawPicture(const QPixmap& picture) {
    if (!g_canvas || picture.isNull()) return;
    if (GetEnableTile() != 0) {
        g_canvas->Paint([picture](QPixmap& pm) { gArtProvider->PaintTiled(&pm, picture); }, true);
        return;
    }
    // Centred on the board itself; a larger picture is cut evenly on every side.
    g_canvas->Paint(
        [picture](QPixmap& pm) {
            // Both sizes are in device-independent units, so pixmaps of different pixel ratios
            // compare correctly. A board 801 wide and a picture 1000 wide give -99.5, which floor
            // turns into -100: the picture starts left of the board, at a whole coordinate.
            const QSizeF board = pm.deviceIndependentSize();
            const QSizeF own = picture.deviceIndependentSize();
            QPainter p(&pm);
            p.drawPixmap(QPointF(std::floor((board.width() - own.width()) / 2),
                                 std::floor((board.height() - own.height()) / 2)),
                         picture);
        },
        false);
}

void DrawScheme(const QString& path) {
    if (!g_canvas) return;
    const std::optional<ColorScheme> scheme = ColorScheme::ReadFile(path);
    if (!scheme) return;
    g_canvas->Fill(RgbValue::ToColor(scheme->TopColor()), RgbValue::ToColor(scheme->BottomColor()));
}

QImage LoadPicture(const QString& path) {
    if (!cFileSystem::IsRegularFile(path)) return {};
    QImageReader reader(path);
    // The content decides, so a PNG renamed to .jpg is detected as PNG and refused below.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg") return {};
    return reader.read();
}

bool IsPictureName(const QString& name) {
    // Looks at the text after the last dot, so "a.old.JPG" counts. The content is not checked
    // here; LoadPicture may still reject a listed file.
    const QString ext = QFileInfo(name).suffix().toLower();
    return ext == QLatin1String("bmp") || ext == QLatin1String("gif") || ext == QLatin1String("jpg") ||
           ext == QLatin1String("jpeg");
}

QStringList PictureFiles(const QString& folder) {
    QStringList files = cFileSystem::GetFiles(folder);
    files.removeIf([](const QString& name) { return !IsPictureName(name); });
    return files;
}

} // namespace mCustomize
