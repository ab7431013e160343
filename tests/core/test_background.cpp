#include "TestEnv.h"

#include "core/mGen1.h"
#include "core/BackgroundCanvas.h"
#include "core/ColorScheme.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"
#include "platform/RgbValue.h"
#include "platform/cRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <sys/stat.h>

namespace mc = mCustomize;

// ---- stored colours ----

TEST(RgbValue, RedIsTheLowByteBothWays) {
    // 255 alone is pure red, and 255 in the third byte is pure blue. With the bytes swapped these
    // two would trade places.
    EXPECT_EQ(RgbValue::ToColor(255), QColor(255, 0, 0));
    EXPECT_EQ(RgbValue::ToColor(65536 * 255), QColor(0, 0, 255));
    // 10 + 256 * 20 + 65536 * 30 is 1971210; three different channels show a mix-up that a pure
    // colour could hide.
    EXPECT_EQ(RgbValue::ToColor(10 + 256 * 20 + 65536 * 30), QColor(10, 20, 30));
    EXPECT_EQ(RgbValue::FromColor(QColor(10, 20, 30)), 10 + 256 * 20 + 65536 * 30);
    // Channels are clamped before they are combined: 300 becomes 255 and -4 becomes 0, so neither
    // spills into its neighbour.
    EXPECT_EQ(RgbValue::FromRgb(300, -4, 255), 255 + 65536 * 255);
}

// ---- colour scheme file ----

TEST(ColorSchemeFile, LineIsSixPrintZonesAndReadsBack) {
    const ColorScheme s{255, 7, 0, 12, 255, 100};
    // Builds a field of 14 characters: a space, the number, and blanks for the rest. "255" gets 10
    // blanks after it, "7" gets 12. The last number of a line is not padded this way and has a
    // single blank.
    auto zone = [](const char* n) { return QString(" ") + n + QString(13 - int(strlen(n)), ' '); };
    EXPECT_EQ(s.Line(), zone("255") + zone("7") + zone("0") + zone("12") + zone("255") + " 100 \r\n");
    EXPECT_EQ(ColorScheme::Parse(s.Line()), s);
    // The first three numbers are the top colour, the last three the bottom one: 255 + 256 * 7 is
    // 2047, while 12 + 256 * 255 + 65536 * 100 is 6618892.
    EXPECT_EQ(s.TopColor(), 255 + 256 * 7);
    EXPECT_EQ(s.BottomColor(), 12 + 256 * 255 + 65536 * 100);
}

TEST(ColorSchemeFile, HostileLines) {
    struct Case {
        const char* text;
        std::optional<ColorScheme> expected;
    };
    // Fewer than six numbers or a word among them gives nothing at all, not a partly filled
    // scheme. 1e40 is refused and not clamped, whereas 70000 becomes 255. Numbers after the sixth
    // are ignored, and commas separate as well as blanks do.
    const Case cases[] = {
        {"", std::nullopt},
        {"\r\n", std::nullopt},
        {" 1 2 3 4 5\r\n", std::nullopt},
        {" 1 2 three 4 5 6\r\n", std::nullopt},
        {"red green blue 1 2 3", std::nullopt},
        {" 1e40 2 3 4 5 6", std::nullopt},
        // Out of range values are clamped, never carried into the next channel.
        {" 256 -1 70000 0 999 12", ColorScheme{255, 0, 255, 0, 255, 12}},
        {" 1 2 3 4 5 6 7 8", ColorScheme{1, 2, 3, 4, 5, 6}},
        {"1,2,3,4,5,6", ColorScheme{1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorScheme::Parse(QString::fromLatin1(c.text)), c.expected) << c.text;
}

class SchemeFileTest : public CoreTest {};

TEST_F(SchemeFileTest, OnlySmallRegularFilesAreRead) {
    // Shows that the reader accepts a proper file, so the refusals below are due to what is
    // different about each path.
    const QString good = WriteFile(home->Path() + "/good", " 1 2 3 4 5 6 \r\n");
    EXPECT_EQ(ColorScheme::ReadFile(good), (ColorScheme{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ColorScheme::ReadFile(home->Path() + "/missing"), std::nullopt);
    EXPECT_EQ(ColorScheme::ReadFile(home->Path()), std::nullopt);
    EXPECT_EQ(ColorScheme::ReadFile(QString()), std::nullopt);
    QByteArray huge(" 1 2 3 4 5 6 ");
    // The six numbers in front are good, so it is the size alone that has the file refused.
    huge += QByteArray(8192, ' ');
    EXPECT_EQ(ColorScheme::ReadFile(WriteFile(home->Path() + "/huge", huge)), std::nullopt);
    const QString fifo = home->Path() + "/fifo";
    // Opening a pipe with no writer would wait without end, so the reader has to notice that it is
    // no regular file.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(ColorScheme::ReadFile(fifo), std::nullopt); // and does not block
}

TEST_F(SchemeFileTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    // Fails for every user, root included: the folder is a file, or the scheme is a folder.
    const QString notAFolder = WriteFile(home->Path() + "/plain", "old");
    QString error;
    // The path runs through a regular file, so no folder can be made there and the scheme cannot
    // be created.
    EXPECT_FALSE(ColorScheme::Default().WriteFile(notAFolder + "/scheme", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file that stood in the way must still have its old content.
    EXPECT_EQ(f.readAll(), "old");
    const QString folder = home->Path() + "/folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Called without the error argument, which is optional.
    EXPECT_FALSE(ColorScheme::Default().WriteFile(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// ---- settings and their rules ----

namespace {
// Writes settings past the setters of mCustomize, so that the getters can be tried on values those
// setters might not store.
class BackgroundSettingsTest : public CoreTest {
protected:
    static void StoreInt(const char* name, qint16 v) {
        ASSERT_TRUE(mRegistry::SaveRegInt(RegKeys::BackGround, name, v));
    }
    static void StoreText(const char* name, const QString& v) {
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::BackGround, name, v));
    }
    // Every access reads the file, so without it every value is missing.
    static void ClearStore() {
        mRegistry::SetRegBase();
        QFile::remove(gRegistry->Locate().File);
    }
    // The whole settings file as text, for comparing before and after: a change to any setting in
    // it shows. A file that cannot be opened gives an empty string.
    static QString SettingsText() {
        mRegistry::SetRegBase();
        QFile f(gRegistry->Locate().File);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// One row of the rules table: the setting, its getter, what is stored and what must come back.
// storedText goes before stored, and with neither the setting stays missing. If count is set, a
// stored value above 0 is an offset past the end of the range: 1 means count + 1. Zero and
// negative values are stored as they are.
struct IntRule {
    const char* name;
    qint16 (*get)();
    int (ArtProvider::*count)(); // a stored value above 0 is added to it
    std::optional<int> stored;   // nothing: missing
    const char* storedText;      // a stored text in place of a number
    int expected;
};
} // namespace

TEST_F(BackgroundSettingsTest, IntegerRules) {
    using AP = ArtProvider;
    // Missing values give a default of their own, such as 7 for the colour and 4 for the timer.
    // Indices out of their range give 1, for the colour too, so a missing value and a bad one
    // differ there. BackIndex is not limited: 9 comes back as 9.
    const IntRule rules[] = {
        {RegKeys::BackIndex, mc::GetBackIndex, nullptr, std::nullopt, nullptr, 1},
        {RegKeys::BackIndex, mc::GetBackIndex, nullptr, 0, nullptr, 0},
        {RegKeys::BackIndex, mc::GetBackIndex, nullptr, 9, nullptr, 9},
        {RegKeys::TextureIndex, mc::GetTextureIndex, &AP::TextureCount, std::nullopt, nullptr, 1},
        {RegKeys::TextureIndex, mc::GetTextureIndex, &AP::TextureCount, 0, nullptr, 1},
        {RegKeys::TextureIndex, mc::GetTextureIndex, &AP::TextureCount, 1, nullptr, 1}, // count + 1
        {RegKeys::TextureIndex, mc::GetTextureIndex, &AP::TextureCount, -1000, nullptr, 1},
        {RegKeys::ColorIndex, mc::GetColorIndex, &AP::ColorCount, std::nullopt, nullptr, 7},
        {RegKeys::ColorIndex, mc::GetColorIndex, &AP::ColorCount, 0, nullptr, 1},
        {RegKeys::ColorIndex, mc::GetColorIndex, &AP::ColorCount, 1, nullptr, 1},
        {RegKeys::ColorIndex, mc::GetColorIndex, nullptr, std::nullopt, "green", 7},
        {RegKeys::ImageIndex, mc::GetImageIndex, &AP::BigPictureCount, 0, nullptr, 1},
        {RegKeys::ImageIndex, mc::GetImageIndex, &AP::BigPictureCount, 1, nullptr, 1},
        {RegKeys::FadeIndex, mc::GetFadeIndex, nullptr, std::nullopt, nullptr, 1},
        {RegKeys::FadeIndex, mc::GetFadeIndex, nullptr, 0, nullptr, 0},
        {RegKeys::EnableTile, mc::GetEnableTile, nullptr, std::nullopt, nullptr, 1},
        {RegKeys::EnableTile, mc::GetEnableTile, nullptr, 0, nullptr, 0},
        {RegKeys::WPTimerValue, mc::GetWPTimerValue, nullptr, std::nullopt, nullptr, 4},
        {RegKeys::WPTimerValue, mc::GetWPTimerValue, nullptr, 7, nullptr, 7},
    };
    for (const IntRule& r : rules) {
        // Without this a value from the row before would still be stored, and the "missing" rows
        // would read it.
        ClearStore();
        // Calls the counting method through its member pointer, so the table holds no fixed number
        // of pictures and stays right when the art changes.
        const int count = r.count ? (gArtProvider->*r.count)() : 0;
        if (r.storedText)
            StoreText(r.name, QString::fromLatin1(r.storedText));
        else if (r.stored)
            StoreInt(r.name, static_cast<qint16>(r.count && *r.stored > 0 ? count + *r.stored : *r.stored));
        // In the failure text -99999 stands for a row with no number stored.
        EXPECT_EQ(r.get(), r.expected) << r.name << " stored " << r.stored.value_or(-99999);
    }
    // The top of each range is kept.
    StoreInt(RegKeys::TextureIndex, static_cast<qint16>(gArtProvider->TextureCount()));
    // Together with the count + 1 rows above this pins the limit: count is accepted and count + 1
    // is not.
    EXPECT_EQ(mc::GetTextureIndex(), gArtProvider->TextureCount());
    StoreInt(RegKeys::ColorIndex, static_cast<qint16>(gArtProvider->ColorCount()));
    EXPECT_EQ(mc::GetColorIndex(), gArtProvider->ColorCount());
}

TEST_F(BackgroundSettingsTest, PathRules) {
    const QString scheme = WriteFile(gData->SchemeFolder() + "/Mine", " 1 2 3 4 5 6 \r\n");
    // Two bytes are no readable picture. The path rules ask whether the file is there, not whether
    // it can be painted.
    const QString picture = WriteFile(home->Path() + "/pics/Sea.BMP", "BM");
    const QString folder = home->Path() + "/pics";
    const QString gone = home->Path() + "/gone.bmp";
    const QString docs = mGen1::DocumentsFolder();

    // Nothing stored: the defaults, the default scheme written first.
    EXPECT_EQ(mc::GetSchemeFile(), gData->DefaultSchemeFile());
    // Asking for the scheme file has the side effect of creating the default one, so the path
    // returned can be read at once.
    EXPECT_TRUE(QFileInfo(gData->DefaultSchemeFile()).isFile());
    EXPECT_EQ(mc::GetCustImageFile(), gData->DefaultCustImageFile());
    EXPECT_EQ(mc::GetImageFolderFile(), gData->DefaultCustImageFile());
    EXPECT_EQ(mc::GetCustImageInitDir(), docs);

    struct Case {
        const char* name;
        QString stored;
        QString (*get)();
        QString expected;
    };
    const QString defScheme = gData->DefaultSchemeFile(), defPicture = gData->DefaultCustImageFile();
    // The pattern is the same for the settings: a path of the right sort is kept, while a missing
    // one, or a folder where a file belongs and the other way round, gives the default.
    const Case cases[] = {
        {RegKeys::SchemeFile, scheme, mc::GetSchemeFile, scheme},
        {RegKeys::SchemeFile, gone, mc::GetSchemeFile, defScheme},
        {RegKeys::SchemeFile, folder, mc::GetSchemeFile, defScheme},
        // Not in the custom picture list: the default, although the file is there.
        {RegKeys::CustImageFile, picture, mc::GetCustImageFile, defPicture},
        {RegKeys::ImageFolderFile, picture, mc::GetImageFolderFile, picture},
        {RegKeys::ImageFolderFile, gone, mc::GetImageFolderFile, defPicture},
        {RegKeys::ImageFolderFile, folder, mc::GetImageFolderFile, defPicture},
        {RegKeys::CustImageInitDir, folder, mc::GetCustImageInitDir, folder},
        {RegKeys::CustImageInitDir, home->Path() + "/nowhere", mc::GetCustImageInitDir, docs},
        {RegKeys::CustImageInitDir, picture, mc::GetCustImageInitDir, docs},
    };
    for (const Case& c : cases) {
        // The store is not cleared between rows; a row overwrites the one setting its getter
        // reads.
        StoreText(c.name, c.stored);
        EXPECT_EQ(c.get(), c.expected) << c.name << " = " << c.stored.toStdString();
    }

    // In the list: kept in its own case; the list's own lookup ignores case.
    ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, picture));
    StoreText(RegKeys::CustImageFile, picture);
    EXPECT_EQ(mc::GetCustImageFile(), picture);
    // In the list but gone from the disk, or a folder in the list.
    ASSERT_TRUE(QFile::remove(picture));
    // Being in the list is not enough; the file has to exist as well.
    EXPECT_EQ(mc::GetCustImageFile(), defPicture);
    ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, folder));
    StoreText(RegKeys::CustImageFile, folder);
    // The folder exists and is in the list, and is still refused because it is not a file.
    EXPECT_EQ(mc::GetCustImageFile(), defPicture);

    // A deleted default scheme is written again before it is used.
    ASSERT_TRUE(QFile::remove(defScheme));
    StoreText(RegKeys::SchemeFile, gone);
    EXPECT_EQ(mc::GetSchemeFile(), defScheme);
    // Checks the content too: the file written again must be the default scheme and not just an
    // empty file.
    EXPECT_EQ(ColorScheme::ReadFile(defScheme), ColorScheme::Default());
}

TEST_F(BackgroundSettingsTest, TimerFollowsEveryValue) {
    QTimer timer;
    mc::SetBackgroundWindow(nullptr, &timer);
    struct Case {
        qint16 value;
        bool running;
        int interval;
    };
    // Each case starts from a running 1234 ms timer, so "unchanged" shows.
    const Case cases[] = {{0, false, 1234}, {1, true, 5000},  {2, true, 15000}, {3, true, 60000},
                          {4, false, 1234}, {5, false, 1234}, {6, true, 1234},  {-1, true, 1234}};
    for (const Case& c : cases) {
        timer.start(1234);
        ASSERT_TRUE(mc::SetWPTimerValue(c.value));
        mc::SetWallpaperTimer();
        EXPECT_EQ(timer.isActive(), c.running) << c.value;
        EXPECT_EQ(timer.interval(), c.interval) << c.value;
    }
    // The timer is local to this test, so mCustomize must drop its pointer before the timer goes
    // out of scope.
    mc::SetBackgroundWindow(nullptr, nullptr);
}

// ---- painting ----

namespace {
// Adds a small canvas and a timer, registered as the background window, with helpers to store a
// background and read pixels back.
class PaintTest : public BackgroundSettingsTest {
protected:
    void SetUp() override {
        BackgroundSettingsTest::SetUp();
        canvas.SetPlainColour(kPlain);
        canvas.SetShow([this](const QPixmap&) { ++shown; });
        // The canvas needs a size before anything can be painted on it. At 200 x 100 and a ratio
        // of 1, board points and pixels are the same.
        canvas.Resize(QSize(200, 100), 1.0);
        mc::SetBackgroundWindow(&canvas, &timer);
        // A fixed seed makes the random picks the same in each run, so tests that count different
        // picks do not fail by chance.
        mc::SeedBackgroundRandom(7);
    }
    void TearDown() override {
        mc::SeedBackgroundRandom(std::nullopt);
        // Canvas and timer are members and are destroyed after TearDown, so mCustomize has to let
        // go of them here.
        mc::SetBackgroundWindow(nullptr, nullptr);
        BackgroundSettingsTest::TearDown();
    }
    // Coordinates are device pixels of the picture, which differ from board points when the ratio
    // is not 1.
    QColor At(int x, int y) const { return canvas.Pixmap().toImage().pixelColor(x, y); }
    // Compares channel by channel with some slack, for gradients, whose edge rows need not have
    // the exact end colour.
    static bool Near(QColor a, QColor b, int tolerance = 3) {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
    // A one-colour picture file.
    QString Picture(const QString& name, QSize size, QColor colour, const char* format = "BMP") {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = home->Path() + "/pics/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // The stored kind is a scheme, written to the scheme folder under that name.
    void UseScheme(const QString& name, const ColorScheme& scheme) {
        const QString path = gData->SchemeFolder() + "/" + name;
        // The file is written before its path is stored, because GetSchemeFile replaces the path
        // of a missing file with the default.
        ASSERT_TRUE(scheme.WriteFile(path));
        ASSERT_TRUE(mc::SetBackIndex(mc::bkColorSchemes));
        ASSERT_TRUE(mc::SetSchemeFile(path));
    }
    void UseFolderPicture(const QString& path, bool tiled) {
        ASSERT_TRUE(mc::SetBackIndex(mc::bkImageFolders));
        ASSERT_TRUE(mc::SetImageFolderFile(path));
        ASSERT_TRUE(mc::SetEnableTile(tiled ? 1 : 0));
    }

    // A dark green chosen as ground in these tests; a pixel that still has it was not painted
    // over.
    static inline const QColor kPlain{0, 64, 0};
    BackgroundCanvas canvas;
    QTimer timer;
    int shown = 0;
};
} // namespace

TEST_F(PaintTest, FlatAndFadingColours) {
    const int colour = 3;
    const QColor c = RgbValue::ToColor(gArtProvider->ColorValue(colour));
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    ASSERT_TRUE(mc::SetColorIndex(colour));
    // Fade 0 paints the colour flat, so the corners match exactly. Fade 1 runs from the colour at
    // the top to black at the bottom, which is compared with some slack.
    ASSERT_TRUE(mc::SetFadeIndex(0));
    mc::ApplyBackground();
    EXPECT_EQ(At(0, 0), c);
    EXPECT_EQ(At(199, 99), c);
    ASSERT_TRUE(mc::SetFadeIndex(1));
    mc::ApplyBackground();
    EXPECT_TRUE(Near(At(100, 0), c));
    EXPECT_TRUE(Near(At(100, 99), Qt::black));
}

TEST_F(PaintTest, SchemeChannelsKeepTheirPlaces) {
    // Red only at the top and blue only at the bottom: a swapped channel would show at once.
    UseScheme("RedBlue", ColorScheme{255, 0, 0, 0, 0, 255});
    mc::ApplyBackground();
    EXPECT_TRUE(Near(At(10, 0), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(At(10, 99), QColor(0, 0, 255)));
}

TEST_F(PaintTest, UnreadableSchemeLeavesThePlainColour) {
    const QString path = WriteFile(gData->SchemeFolder() + "/Broken", " 1 2 three\r\n");
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColorSchemes));
    // The file exists, so the path rule keeps it; it is the reading that fails, and no default
    // scheme steps in.
    ASSERT_TRUE(mc::SetSchemeFile(path));
    mc::ApplyBackground();
    EXPECT_EQ(At(10, 10), kPlain);
}

TEST_F(PaintTest, CentredPicturesSitInTheMiddleOfTheBoard) {
    // Smaller: the margin keeps the plain colour.
    UseFolderPicture(Picture("small.bmp", QSize(100, 40), Qt::red), false);
    mc::ApplyBackground();
    // The margins are (200 - 100) / 2 = 50 and (100 - 40) / 2 = 30, so the picture covers x 50 to
    // 149 and y 30 to 69. The points tested lie just inside and just outside these edges.
    EXPECT_EQ(At(49, 50), kPlain);
    EXPECT_EQ(At(50, 30), Qt::red);
    EXPECT_EQ(At(149, 69), Qt::red);
    EXPECT_EQ(At(150, 50), kPlain);
    EXPECT_EQ(At(100, 29), kPlain);
    EXPECT_EQ(At(100, 70), kPlain);

    // Larger: cut by the same amount on every side.
    QImage big(240, 140, QImage::Format_RGB32);
    big.fill(Qt::blue);
    // Yellow fills x 20 to 219 and y 20 to 119, exactly the part left when 20 pixels are cut from
    // each side. Shifted by a single pixel, a blue edge would reach one of the corners.
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 220; ++x)
            big.setPixelColor(x, y, Qt::yellow);
    const QString bigPath = home->Path() + "/pics/big.bmp";
    ASSERT_TRUE(big.save(bigPath, "BMP"));
    UseFolderPicture(bigPath, false);
    mc::ApplyBackground();
    EXPECT_EQ(At(0, 0), Qt::yellow);
    EXPECT_EQ(At(199, 99), Qt::yellow);
}

TEST_F(PaintTest, TiledPictureCoversTheBoard) {
    UseFolderPicture(Picture("tile.bmp", QSize(30, 30), Qt::green), true);
    mc::ApplyBackground();
    EXPECT_EQ(At(0, 0), Qt::green);
    // 199 is 6 * 30 + 19, so this corner lies in a tile cut off at the right and at the bottom,
    // which must be painted too.
    EXPECT_EQ(At(199, 99), Qt::green);
}

TEST_F(PaintTest, EveryKindPaintsAndTellsTheProviderAndSetsTheTimer) {
    const QString scheme = gData->SchemeFolder() + "/Blue";
    ASSERT_TRUE((ColorScheme{0, 0, 200, 0, 0, 200}).WriteFile(scheme));
    ASSERT_TRUE(mc::SetSchemeFile(scheme));
    const QString custom = Picture("custom.bmp", QSize(10, 10), Qt::magenta);
    ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, custom));
    ASSERT_TRUE(mc::SetCustImageFile(custom));
    // One red pixel; the image library reads this format but does not write it.
    static const char kGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00"
                               "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The length is taken from the array, less the closing zero, because the data holds zero bytes
    // of its own.
    const QByteArray gif(kGif, sizeof kGif - 1);
    ASSERT_TRUE(mc::SetImageFolderFile(WriteFile(home->Path() + "/pics/folder.gif", gif)));
    ASSERT_TRUE(mc::SetWPTimerValue(mc::wp15Seconds));
    ASSERT_TRUE(mc::SetFadeIndex(0));
    // Six kinds and, with 6, a value that is no kind.
    for (qint16 kind = 0; kind <= 6; ++kind) {
        ASSERT_TRUE(mc::SetBackIndex(kind));
        // White first: a kind that paints nothing would leave it, and no kind here is expected to
        // give white.
        canvas.Paint([](QPixmap& pm) { pm.fill(Qt::white); }, true);
        // Puts a texture in the provider's cache, so the count taken next has something to fall
        // from when the background is applied.
        gArtProvider->Texture(1);
        const qsizetype cached = gArtProvider->CachedPictures();
        // Stopped beforehand, so a running timer afterwards was started by ApplyBackground.
        timer.stop();
        mc::ApplyBackground();
        const QColor c = At(5, 5);
        switch (kind) {
        case mc::bkColorSchemes:
            EXPECT_EQ(c, QColor(0, 0, 200));
            break;
        case mc::bkCustomImages:
            EXPECT_EQ(c, Qt::magenta);
            break;
        case mc::bkImageFolders:
            EXPECT_EQ(c, Qt::red);
            break;
        case 6:
            EXPECT_EQ(c, kPlain) << "no kind: the plain colour";
            break;
        default:
            // What these kinds paint comes from the provider's art, so the test just asks that the
            // ground and the white are both gone.
            EXPECT_NE(c, kPlain) << kind;
            EXPECT_NE(c, Qt::white) << kind;
        }
        EXPECT_LT(gArtProvider->CachedPictures(), cached) << "background pictures let go, kind " << kind;
        EXPECT_TRUE(timer.isActive()) << kind;
        EXPECT_EQ(timer.interval(), 15000);
    }
}

TEST_F(PaintTest, PicturesThatAreNoPicturesPaintNothing) {
    const QString pics = home->Path() + "/pics/";
    const QString truncated = Picture("cut.jpg", QSize(300, 300), Qt::red, "JPEG");
    // A third of the file keeps the JPEG header but not all of the data. A reader may still return
    // a partial picture, which is why the loop below does not insist on a null one for this path.
    QFile::resize(truncated, QFileInfo(truncated).size() / 3);
    QString png = Picture("really-a.png", QSize(20, 20), Qt::red, "PNG");
    // Real PNG data under a .bmp name: the content has to fit the ending, so loading gives no
    // picture.
    QFile::rename(png, pics + "png.bmp");
    // A bitmap header that claims 30000 x 30000 pixels: far beyond the reader's limit.
    QByteArray huge;
    {
        QFile f(Picture("h.bmp", QSize(4, 4), Qt::red));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        huge = f.readAll();
    }
    // Writes a number in little-endian order, as bitmap headers store it: 30000 is 0x7530 and
    // becomes the bytes 30 75 00 00 in hex.
    auto put32 = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((v >> (8 * i)) & 0xff);
    };
    // In a bitmap file the width stands at byte 18 and the height at byte 22. The pixel data stays
    // that of a 4 x 4 picture.
    put32(18, 30000);
    put32(22, 30000);
    const QString cases[] = {WriteFile(pics + "text.jpg", "not a picture at all"),
                             truncated,
                             pics + "png.bmp",
                             WriteFile(pics + "huge.bmp", huge),
                             WriteFile(pics + "empty.gif", ""),
                             home->Path() + "/pics"};
    for (const QString& path : cases) {
        EXPECT_TRUE(mc::LoadPicture(path).isNull() || path == truncated) << path.toStdString();
        UseFolderPicture(path, false);
        ASSERT_TRUE(mc::SetImageFolderFile(path));
        mc::ApplyBackground(); // must not crash
    }
    const QString fifo = pics + "pipe.jpg";
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // The pipe has a picture's ending and nobody writes to it, so an attempt to read it would hang
    // here.
    EXPECT_TRUE(mc::LoadPicture(fifo).isNull());
    ASSERT_TRUE(mc::SetImageFolderFile(fifo));
    mc::ApplyBackground();
    // The allocation limit is still the reader's own.
    EXPECT_GT(QImageReader::allocationLimit(), 0);
}

TEST_F(PaintTest, RandomPicksOfEveryKindStoreNothing) {
    // Three schemes of one colour each, three custom pictures, three folder pictures (and a
    // file that is no picture name, never picked).
    const QColor colours[] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};
    // Clears the folder so that the three schemes written below are the sole ones to pick from.
    QDir(gData->SchemeFolder()).removeRecursively();
    QStringList customs;
    for (int i = 0; i < 3; ++i) {
        const QColor c = colours[i];
        ASSERT_TRUE((ColorScheme{qint16(c.red()), qint16(c.green()), qint16(c.blue()), qint16(c.red()),
                                 qint16(c.green()), qint16(c.blue())})
                        .WriteFile(gData->SchemeFolder() + QString("/S%1").arg(i)));
        customs << Picture(QString("c%1.bmp").arg(i), QSize(8, 8), c);
        ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, customs.back()));
        // The upper-case ending checks that the folder search ignores case.
        Picture(QString("folder/f%1.JPG").arg(i), QSize(8, 8), c, "JPEG");
    }
    WriteFile(home->Path() + "/pics/folder/notes.txt", "x");
    // One picture of the folder is stored, and the random pick chooses among its neighbours as
    // well.
    ASSERT_TRUE(mc::SetImageFolderFile(home->Path() + "/pics/folder/f0.JPG"));
    ASSERT_TRUE(mc::SetEnableTile(1));
    ASSERT_TRUE(mc::SetFadeIndex(0));

    for (qint16 kind = 0; kind < mc::kBackgroundKinds; ++kind) {
        ASSERT_TRUE(mc::SetBackIndex(kind));
        // Taken after SetBackIndex, so the comparison covers the picks and not the setting itself.
        const QString before = SettingsText();
        QSet<QRgb> seen;
        for (int n = 0; n < 40; ++n) {
            // Back to the plain colour before each pick; a pick that painted nothing would put
            // that colour in the set.
            canvas.Clear();
            mc::RandomBackground();
            seen.insert(canvas.Pixmap().toImage().pixel(4, 4));
        }
        EXPECT_EQ(SettingsText(), before) << kind;
        EXPECT_FALSE(seen.contains(kPlain.rgb())) << "every pick painted, kind " << kind;
        // Forty picks must give at least two colours, or the choice would be stuck on one item.
        EXPECT_GE(seen.size(), 2) << "picks differ, kind " << kind;
        if (kind >= mc::bkColorSchemes) {
            // These kinds have three sources of one colour each, so a fourth colour would mean
            // something else was picked, such as the text file or a stray scheme.
            EXPECT_LE(seen.size(), 3) << kind;
        }
    }

    // One seed, one sequence.
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    auto sequence = [&] {
        // Seeding again inside the lambda starts both calls from the same point, so the five picks
        // must repeat.
        mc::SeedBackgroundRandom(99);
        QList<QRgb> picks;
        for (int n = 0; n < 5; ++n) {
            mc::RandomBackground();
            picks << canvas.Pixmap().toImage().pixel(0, 0);
        }
        return picks;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST_F(PaintTest, EachNewGamePaintsARandomBackgroundWhenSetSoWithNoMainWindow) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    for (qint16 when : {qint16(mc::wpGame), qint16(mc::wpNone)}) {
        ASSERT_TRUE(mc::SetWPTimerValue(when));
        QSet<QRgb> seen;
        for (int n = 1; n <= 8; ++n) {
            canvas.Clear();
            ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(n))));
            seen.insert(canvas.Pixmap().toImage().pixel(4, 4));
        }
        if (when == mc::wpGame) {
            EXPECT_FALSE(seen.contains(kPlain.rgb())) << "every deal painted";
            EXPECT_GE(seen.size(), 2) << "picks differ";
        } else {
            EXPECT_EQ(seen, QSet<QRgb>{kPlain.rgb()}) << "no deal paints";
        }
    }
    gGamePlay->ClearArea();
}

TEST_F(PaintTest, RandomWithNothingToPickChangesNothing) {
    QDir(gData->SchemeFolder()).removeRecursively();
    // Made again empty, so the kind fails for want of schemes and not because the folder is
    // missing.
    QDir().mkpath(gData->SchemeFolder());
    ASSERT_TRUE(mc::SetImageFolderFile(WriteFile(home->Path() + "/empty/readme.txt", "x")));
    // No scheme, an empty custom list, a folder holding just a text file, and a number that is no
    // kind.
    const qint16 kinds[] = {mc::bkColorSchemes, mc::bkCustomImages, mc::bkImageFolders, 9};
    for (qint16 kind : kinds) {
        ASSERT_TRUE(mc::SetBackIndex(kind));
        canvas.Paint([](QPixmap& pm) { pm.fill(Qt::white); }, true);
        mc::RandomBackground();
        // The white painting is still there: with nothing to pick, the canvas is not even cleared.
        EXPECT_EQ(At(3, 3), Qt::white) << kind;
    }
}

TEST_F(PaintTest, RandomCentredPickKeepsTheOldMarginAndResizesWithIt) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    ASSERT_TRUE(mc::SetColorIndex(2));
    ASSERT_TRUE(mc::SetFadeIndex(0));
    mc::ApplyBackground();
    // The flat colour is remembered as painted, so the test does not depend on what colour 2 is.
    const QColor old = At(0, 0);
    UseFolderPicture(Picture("dot.bmp", QSize(20, 20), Qt::red), false);
    // A random pick is painted over what is there, without clearing it, so the old colour stays
    // around the centred dot.
    mc::RandomBackground();
    EXPECT_EQ(At(0, 0), old);
    EXPECT_EQ(At(100, 50), Qt::red);

    // A new board size paints the same again, the pick centred anew.
    canvas.Resize(QSize(400, 300), 1.0);
    EXPECT_EQ(canvas.Pixmap().size(), QSize(400, 300));
    EXPECT_EQ(At(0, 0), old);
    EXPECT_EQ(At(399, 299), old);
    // On the new board the dot covers x 190 to 209 and y 140 to 159. The old middle at (100, 50)
    // is outside it, so a picture merely copied over would be noticed.
    EXPECT_EQ(At(200, 150), Qt::red);
    EXPECT_EQ(At(100, 50), old);

    // The next Apply paints the stored background only.
    mc::ApplyBackground();
    EXPECT_EQ(At(200, 150), Qt::red); // the stored kind is the folder's centred picture now
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    mc::ApplyBackground();
    // Back on colours, the red dot of the earlier pick must be gone: ApplyBackground does not
    // paint on top of old picks.
    EXPECT_EQ(At(200, 150), old);
}

TEST_F(PaintTest, HighDensityBoardIsPaintedAtItsDevicePixels) {
    canvas.Resize(QSize(200, 100), 2.0);
    // Twice the density gives twice the pixels each way for the same board of 200 x 100.
    EXPECT_EQ(canvas.Pixmap().size(), QSize(400, 200));
    // A gradient runs over the whole height, not the top half of it.
    UseScheme("RedBlue", ColorScheme{255, 0, 0, 0, 0, 255});
    mc::ApplyBackground();
    EXPECT_TRUE(Near(At(0, 0), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(At(399, 199), QColor(0, 0, 255)));
    // Halfway down, red and blue are both about 128. If the gradient ended at the logical height
    // of 100, this row would already be blue.
    EXPECT_TRUE(Near(At(200, 100), QColor(128, 0, 128), 6));
    // A centred picture keeps its size in logical pixels: 40 x 20 device pixels for 20 x 10.
    UseFolderPicture(Picture("dot.bmp", QSize(20, 10), Qt::red), false);
    mc::ApplyBackground();
    // In board points the dot starts at (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45, which is
    // pixel (180, 90). It ends at (219, 109), and the pixels next to it on the left and right must
    // not be red.
    EXPECT_EQ(At(180, 90), Qt::red);
    EXPECT_EQ(At(219, 109), Qt::red);
    EXPECT_NE(At(179, 90), Qt::red);
    EXPECT_NE(At(220, 109), Qt::red);
}

// Paintings are kept as functions and run again at a new size. The second argument of Paint says
// whether a painting covers everything, in which case the earlier ones can be dropped.
TEST(BackgroundCanvasTest, KeepsWhatANewSizeMustPaintAgainAndNoMore) {
    BackgroundCanvas canvas;
    int shows = 0;
    canvas.SetShow([&](const QPixmap&) { ++shows; });
    canvas.SetPlainColour(Qt::black);
    canvas.Resize(QSize(20, 10), 1.0);
    // Paints one white pixel in the top row, so a painting that was kept or dropped can be told by
    // its x.
    auto dot = [](int x) { return [x](QPixmap& pm) { QPainter(&pm).fillRect(x, 0, 1, 1, Qt::white); }; };
    auto pixel = [&](int x, int y) { return canvas.Pixmap().toImage().pixelColor(x, y); };

    // What covers everything makes the paintings before it moot.
    canvas.Paint(dot(0), false);
    canvas.Paint([](QPixmap& pm) { pm.fill(Qt::blue); }, true);
    canvas.Paint(dot(1), false);
    canvas.Resize(QSize(30, 10), 1.0);
    // The dot at 0 was painted before the blue and stays covered; the dot at 1 came after it and
    // is painted again.
    EXPECT_EQ(pixel(0, 0), Qt::blue);
    EXPECT_EQ(pixel(1, 0), Qt::white);
    EXPECT_EQ(pixel(29, 9), Qt::blue);

    // A long run of small paintings keeps only the last few.
    for (int x = 2; x < 2 + int(BackgroundCanvas::kMaxPaintings); ++x)
        canvas.Paint(dot(x), false);
    canvas.Resize(QSize(40, 10), 1.0);
    // kMaxPaintings more dots fill the list and push out the oldest entries, the blue among them,
    // so the plain black shows at the new size.
    EXPECT_EQ(pixel(5, 5), Qt::black) << "the blue ground was let go";
    EXPECT_EQ(pixel(2 + int(BackgroundCanvas::kMaxPaintings) - 1, 0), Qt::white);

    // The same size again paints nothing; Clear goes back to the plain colour.
    const int before = shows;
    // shows counts the calls to the show function; an unchanged size must not cause one.
    canvas.Resize(QSize(40, 10), 1.0);
    EXPECT_EQ(shows, before);
    canvas.Clear();
    // One pixel wider, because the same size would not paint again and so could not prove that
    // Clear forgot the dots.
    canvas.Resize(QSize(41, 10), 1.0);
    EXPECT_EQ(pixel(2 + int(BackgroundCanvas::kMaxPaintings) - 1, 0), Qt::black);
}

// The ground is kept as its colours: a picture exists only while something is painted over it,
// and the picture asked for shows the same ground.
TEST(BackgroundCanvasTest, AGroundOfColoursKeepsNoPicture) {
    BackgroundCanvas canvas;
    QList<bool> shown; // whether each show had a picture
    canvas.SetShow([&](const QPixmap& pm) { shown << !pm.isNull(); });
    canvas.SetPlainColour(Qt::black);
    canvas.Resize(QSize(20, 10), 1.0);
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_EQ(canvas.FillTop(), QColor(Qt::black));
    // Asking for the pixmap gives a picture of the full size even though HasPicture is false: it
    // is made from the colours on request.
    EXPECT_EQ(canvas.Pixmap().size(), QSize(20, 10));

    canvas.Fill(Qt::red, Qt::blue);
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_EQ(canvas.FillTop(), QColor(Qt::red));
    EXPECT_EQ(canvas.FillBottom(), QColor(Qt::blue));
    const QImage ground = canvas.Pixmap().toImage();
    // A gradient's first and last rows need not be pure, so the test asks for more than 200 and
    // not for 255.
    EXPECT_GT(ground.pixelColor(0, 0).red(), 200);
    EXPECT_GT(ground.pixelColor(0, 9).blue(), 200);

    // A painting over the ground keeps a picture, the ground under it; a new size keeps both.
    canvas.Paint([](QPixmap& pm) { QPainter(&pm).fillRect(0, 0, 1, 1, Qt::white); }, false);
    EXPECT_TRUE(canvas.HasPicture());
    canvas.Resize(QSize(30, 10), 1.0);
    EXPECT_EQ(canvas.Pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
    // The ground was painted again at the new width, since x 29 did not exist on the old canvas of
    // 20.
    EXPECT_GT(canvas.Pixmap().toImage().pixelColor(29, 9).blue(), 200);

    // A new ground forgets the paintings and the picture; Clear goes back to the plain colour.
    canvas.Fill(Qt::green, Qt::green);
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_EQ(canvas.Pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    canvas.Clear();
    EXPECT_FALSE(canvas.HasPicture());
    EXPECT_EQ(canvas.FillBottom(), QColor(Qt::black));
    // Six shows, in order: Resize, Fill, Paint, Resize, Fill, Clear. A picture came with the Paint
    // and the Resize after it; the calls to Pixmap in between add no entry.
    EXPECT_EQ(shown, (QList<bool>{false, false, true, true, false, false}));
}
