/*
 * Checks the menu icons: their numbering, and that each key draws a distinct picture in the
 * palette's text colour. The expected keys are held in kKeys, which most tests walk through, and
 * InkOf measures a drawn icon by counting its solid pixels and noting any of another colour. The
 * palette belongs to the whole application, so the test that changes it also puts it back.
 */
#include "platform/MenuIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QSet>

namespace {

// The image list's keys in their order, written out by hand so a moved key shows.
const char* const kKeys[] = {
    "FOLDER", "Q1",      "New",      "Select",    "Restart",  "Open",   "Save",       "UndoAll",  "Undo",
    "Redo",   "RedoAll", "AutoPlay", "Pause",     "Back",     "Stop",   "Forward",    "MovesMan", "AddFav",
    "OrgFav", "AddPend", "OrgPend",  "HighScore", "GameStat", "Sounds", "Background", "Players",  "AutoSave",
    "Hot",    "History", "Options",  "Rules",     "Contents", "Recent", "Toolbar",    "Wizard",   "Editor"};

// Opaque pixels, and whether any of them is not the colour given.
struct Ink {
    // Counts the pixels that are at least half opaque.
    int opaque = 0;
    bool otherColour = false;
};

// Fainter pixels, such as the smoothed edges of a line, are skipped. A channel may be off by 2,
// which leaves room for rounding when a colour is blended with its alpha.
Ink InkOf(const QImage& image, const QColor& colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            ++ink.opaque;
            if (qAbs(c.red() - colour.red()) > 2 || qAbs(c.green() - colour.green()) > 2 ||
                qAbs(c.blue() - colour.blue()) > 2)
                ink.otherColour = true;
        }
    return ink;
}

TEST(MenuIcons, IndexesCountFromOneInTheImageListsOrder) {
    // Fatal, because the loop indexes IconKeys by the positions of kKeys.
    ASSERT_EQ(mMenu::IconKeys().size(), std::size(kKeys));
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        EXPECT_EQ(mMenu::IconKeys()[static_cast<int>(i)], kKeys[i]);
        // The index is the position plus one: FOLDER is 1 and Editor is 36, while 0 stands for no
        // icon.
        EXPECT_EQ(mMenu::GetIconIndex(kKeys[i]), static_cast<qint16>(i + 1)) << kKeys[i];
    }
    // Keys are matched with their case, so "new" and "folder" are as unknown as "Exit". An unknown
    // key gives index 0 and a null icon, not an error.
    for (const char* unknown : {"", "new", "SelNum", "Exit", "About", "folder"}) {
        EXPECT_EQ(mMenu::GetIconIndex(unknown), 0) << unknown;
        EXPECT_TRUE(mMenu::MenuIcon(unknown).isNull()) << unknown;
    }
    EXPECT_EQ(mMenu::MenuImageList().size(), 36);
}

TEST(MenuIcons, EveryKeyDrawsAPictureAt16And24PixelsInTheTextColour) {
    // Taken from the current palette rather than fixed, so the test holds under any desktop
    // colours.
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    for (const char* key : kKeys) {
        SCOPED_TRACE(key);
        const QIcon icon = mMenu::MenuIcon(key);
        ASSERT_FALSE(icon.isNull());
        for (int size : {16, 24}) {
            const QImage image = icon.pixmap(size, size).toImage();
            ASSERT_EQ(image.size(), QSize(size, size));
            const Ink ink = InkOf(image, text);
            // Enough ink to be a picture, and room left around it to be a recognisable one.
            EXPECT_GT(ink.opaque, size * size / 12) << size;
            // For 16 pixels the count must lie between 21 and 192 of 256, for 24 pixels between 48
            // and 432 of 576.
            EXPECT_LT(ink.opaque, size * size * 3 / 4) << size;
            EXPECT_FALSE(ink.otherColour) << size;
        }
    }
}

TEST(MenuIcons, DisabledIconsTakeTheDisabledTextColour) {
    QPalette palette = QApplication::palette();
    const QPalette old = palette;
    // Two colours far apart, so an icon drawn in the colour of the wrong mode exceeds the
    // tolerance of InkOf.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(10, 200, 10));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 10, 10));
    // Set before the icon is made, so that the icon cannot have been drawn with the old colours.
    QApplication::setPalette(palette);
    const QIcon icon = mMenu::MenuIcon("Undo");
    EXPECT_FALSE(InkOf(icon.pixmap(16, QIcon::Normal).toImage(), QColor(10, 200, 10)).otherColour);
    EXPECT_FALSE(InkOf(icon.pixmap(16, QIcon::Disabled).toImage(), QColor(200, 10, 10)).otherColour);
    // Without this, later tests in the same program would run with the red and green palette.
    QApplication::setPalette(old);
}

TEST(MenuIcons, ThemeIconsComeFromTheInstalledThemeAndNoTwoKeysLookAlike) {
    // The commands with a fitting theme icon take it; the game's own ideas are ours.
    EXPECT_TRUE(mMenu::IconSource("Undo").endsWith("/Adwaita/scalable/actions/edit-undo-symbolic.svg"))
        << mMenu::IconSource("Undo").toStdString();
    EXPECT_TRUE(mMenu::IconSource("FOLDER").contains("/Adwaita/"));
    EXPECT_EQ(mMenu::IconSource("Q1"), ":/icons/card.svg");
    EXPECT_EQ(mMenu::IconSource("Hot"), ":/icons/hot.svg");
    // An unknown key has an empty source, in line with its null icon.
    EXPECT_EQ(mMenu::IconSource("nothing"), "");

    // Sets drop duplicates, so 36 entries in each at the end mean that no two keys share a file or
    // draw the same pixels.
    QSet<QString> sources;
    QSet<QByteArray> pictures;
    for (const char* key : kKeys) {
        sources.insert(mMenu::IconSource(key));
        const QImage image = mMenu::MenuIcon(key).pixmap(16).toImage();
        // QByteArray copies the pixels, which is needed because the image is destroyed at the end
        // of each round.
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(sources.size(), 36);
    EXPECT_EQ(pictures.size(), 36);
}

} // namespace
