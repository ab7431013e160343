/*
 * Checks the pictures supplied for cards, backs, place markers, textures, windows and rule
 * previews, together with the catalogues that number them. Drawn backs come first and decks found
 * under the data folders follow, so tests that need a known set choose the folders before they ask
 * for a picture. Pictures are compared as images where their look matters and by cache key where
 * it matters whether a stored one was reused. The fixture offers a temporary home in which decks
 * are written as SVG; the cache and contact sheet tests make their own provider.
 */
#include "TestEnv.h"

#include "platform/ArtProvider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// QImage equality also compares the pixel format, so both sides are brought to one format before
// they are compared.
QImage Img(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture flattened onto a plain ground, as the player sees it on the table.
QImage OnGround(const QPixmap& pm, QColor ground) {
    // Needed because pictures may have transparent parts. The ground has as many pixels as the
    // picture, which fits pictures of pixel ratio 1; toImage keeps a higher ratio and the picture
    // would then be drawn smaller.
    QImage out(pm.size(), QImage::Format_RGB32);
    out.fill(ground);
    QPainter p(&out);
    p.drawImage(0, 0, pm.toImage());
    return out;
}

int CountPixels(const QImage& img, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += test(img.pixelColor(x, y));
    return n;
}

// Red is four times the card number, so no two of the 52 share a colour, and it stays within 255
// up to card 63. Card 1 gives (4, 251, 37) and card 52 gives (208, 47, 132), as 52 * 37 = 1924 and
// 1924 % 256 = 132.
QColor CardColour(int card) {
    return QColor(card * 4, 255 - card * 4, (card * 37) % 256);
}

class ArtProviderTest : public ::testing::Test {
protected:
    // An empty data folder: no deck is installed.
    void UseNoDecks() { art.SetDataFolders({home.Path() + "/nodecks"}); }

    // A deck whose every card is a plain rectangle of its own colour, laid out in a grid so that
    // rendering by the wrong element shows the wrong colour.
    QString WriteDeck(const QString& folder, const QString& dir, const QString& name, int cards = 52) {
        // A card number is 13 * suit + rank + 1, both counted from 0, with suits in this order.
        // Card 23 gives v = 22, so rank 22 % 13 = 9 and suit 22 / 13 = 1: the id is 10_heart at x
        // = 675, y = 100.
        static const char* const ranks[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                            "8", "9", "10", "jack", "queen", "king"};
        static const char* const suits[] = {"spade", "heart", "club", "diamond"};
        QString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"500\">\n";
        for (int card = 1; card <= cards; ++card) {
            const int v = card - 1;
            svg += QString("<rect id=\"%1_%2\" x=\"%3\" y=\"%4\" width=\"71\" height=\"96\" fill=\"%5\"/>\n")
                       .arg(ranks[v % 13], suits[v / 13])
                       .arg((v % 13) * 75)
                       .arg((v / 13) * 100)
                       .arg(CardColour(card).name());
        }
        svg += "<rect id=\"back\" x=\"0\" y=\"400\" width=\"71\" height=\"96\" fill=\"#123456\"/>\n</svg>\n";
        const QString deck = folder + "/carddecks/" + dir;
        QDir().mkpath(deck);
        QFile index(deck + "/index.desktop");
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a QString.
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        // The entry carries a translated name and a comment with a comma and an escaped line
        // break. Neither may disturb the reading of Name, which the tests get back from DeckName.
        index.write(
            QString("[KDE Backdeck]\nName=%1\nName[de]=Other\nComment=a, b\\nc\nSVG=cards.svg\nBack=%1\n")
                .arg(name)
                .toUtf8());
        QFile file(deck + "/cards.svg");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg.toUtf8());
        return deck;
    }

    // Declared before art, so the folder is still there while art is destroyed.
    TempHome home;
    ArtProvider art;
};

// Tells whether this machine has the deck. Tests that use it run their extra checks only then, so
// its absence fails nothing.
bool InstalledStandardDeck() {
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation, "carddecks/svg-standard",
                                   QStandardPaths::LocateDirectory)
                .isEmpty();
}

// ---- catalogues ----

// Each catalogue: counts, every index from 1 to the count usable, and its groups valid.
TEST_F(ArtProviderTest, EveryIndexFromOneToTheCountGivesAPictureAndAValidGroup) {
    const int decks = art.DeckCount();
    EXPECT_GE(decks, 7) << "the stored deck index falls back to 7";
    // Entry 0 holds the number of groups as text and the names start at 1. Two groups give a list
    // of three whose first entry is 2, which is why a valid group number lies from 1 to size - 1.
    const QStringList deckGroups = art.DeckGroups();
    ASSERT_GE(deckGroups.size(), 2);
    EXPECT_EQ(deckGroups[0].toInt(), deckGroups.size() - 1);
    for (int i = 1; i <= decks; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(art.DeckBack(i, QSize(18, 24)).isNull());
        EXPECT_GE(art.DeckGroup(i), 1);
        EXPECT_LT(art.DeckGroup(i), deckGroups.size());
        EXPECT_FALSE(art.DeckName(i).isEmpty());
    }

    const QStringList texGroups = art.TextureGroups();
    ASSERT_GE(art.TextureCount(), 1);
    EXPECT_EQ(texGroups[0].toInt(), texGroups.size() - 1);
    for (int i = 1; i <= art.TextureCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(art.Texture(i).isNull());
        EXPECT_GE(art.TextureGroup(i), 1);
        EXPECT_LT(art.TextureGroup(i), texGroups.size());
    }
    // No group is left empty, or the dialog's tree would show a node with nothing under it.
    for (int g = 1; g < texGroups.size(); ++g) {
        int members = 0;
        for (int i = 1; i <= art.TextureCount(); ++i)
            members += art.TextureGroup(i) == g;
        EXPECT_GT(members, 0) << texGroups[g].toStdString();
    }
    for (int g = 1; g < deckGroups.size(); ++g) {
        int members = 0;
        for (int i = 1; i <= decks; ++i)
            members += art.DeckGroup(i) == g;
        EXPECT_GT(members, 0) << deckGroups[g].toStdString();
    }

    ASSERT_GE(art.BigPictureCount(), 1);
    for (int i = 1; i <= art.BigPictureCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(art.BigPicture(i, QSize(80, 50)).isNull());
        EXPECT_FALSE(art.BigPictureName(i).isEmpty());
    }
    ASSERT_GE(art.ColorCount(), 7) << "the stored colour index defaults to 7";
    for (int i = 1; i <= art.ColorCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(art.ColorName(i).isEmpty());
        EXPECT_GE(art.ColorValue(i), 0);
        EXPECT_LE(art.ColorValue(i), 0xffffff);
    }
}

// Indexes from stored settings and files can be anything; they never fail.
TEST_F(ArtProviderTest, OutOfRangeIndexesGiveNeutralPicturesAndEmptyNames) {
    // Both ends of int are included because index - 1 or index + 1 would overflow there. 53 is the
    // first number past the cards; most catalogues below swap it for their own count + 1, since 53
    // might be valid in one of them.
    for (int bad : {0, -1, 53, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(bad);
        const QPixmap face = art.CardFace(bad);
        EXPECT_EQ(face.size(), ArtProvider::kCardSize);
        EXPECT_NE(Img(face), Img(art.CardFace(1)));
        EXPECT_EQ(art.DeckBack(bad == 53 ? art.DeckCount() + 1 : bad).size(), ArtProvider::kCardSize);
        EXPECT_FALSE(art.Texture(bad == 53 ? art.TextureCount() + 1 : bad).isNull());
        EXPECT_FALSE(art.BigPicture(bad == 53 ? art.BigPictureCount() + 1 : bad, QSize(40, 25)).isNull());
        EXPECT_EQ(art.BigPictureName(bad == 53 ? art.BigPictureCount() + 1 : bad), QString());
        EXPECT_EQ(art.ColorName(bad == 53 ? art.ColorCount() + 1 : bad), QString());
        EXPECT_GE(art.ColorValue(bad), 0);
        EXPECT_LE(art.ColorValue(bad), 0xffffff);
        EXPECT_EQ(art.DeckGroup(bad == 53 ? art.DeckCount() + 1 : bad), 0);
        EXPECT_EQ(art.TextureGroup(bad == 53 ? art.TextureCount() + 1 : bad), 0);
    }
    // Valid codes are 0 to 16; these three have to draw like code 14.
    for (int badCode : {-1, 17, 99})
        EXPECT_EQ(Img(art.PlaceMarker(badCode)), Img(art.PlaceMarker(14))) << badCode;
}

// ---- determinism ----

TEST_F(ArtProviderTest, TheSameIndexGivesTheSamePictureInAnotherRun) {
    ArtProvider other; // fresh caches: the picture is drawn again from nothing
    for (int card : {1, 13, 27, 52})
        EXPECT_EQ(Img(art.CardFace(card)), Img(other.CardFace(card))) << card;
    // 12 is the last drawn back. DeckCount() is the last installed one, or 12 again where none is
    // installed.
    for (int deck : {1, 7, 12, art.DeckCount()})
        EXPECT_EQ(Img(art.DeckBack(deck)), Img(other.DeckBack(deck))) << deck;
    for (int tex = 1; tex <= art.TextureCount(); tex += 5)
        EXPECT_EQ(Img(art.Texture(tex)), Img(other.Texture(tex)));
    for (int pic = 1; pic <= art.BigPictureCount(); pic += 3)
        EXPECT_EQ(Img(art.BigPicture(pic, QSize(160, 100))), Img(other.BigPicture(pic, QSize(160, 100))));
    EXPECT_EQ(art.DefaultCustomImage(), other.DefaultCustomImage());
    EXPECT_EQ(Img(art.HomePreview(10, 2)), Img(other.HomePreview(10, 2)));
}

// Two indexes sharing one picture would make a choice in the dialogs do nothing.
TEST_F(ArtProviderTest, DifferentIndexesGiveDifferentPictures) {
    // Compares each new picture with all earlier ones, so each pair is checked once: 1326 pairs
    // for 52 cards.
    auto allDistinct = [](int count, const std::function<QImage(int)>& make) {
        std::vector<QImage> seen;
        for (int i = 1; i <= count; ++i) {
            const QImage img = make(i);
            for (size_t j = 0; j < seen.size(); ++j)
                EXPECT_NE(img, seen[j]) << "index " << i << " looks like index " << j + 1;
            seen.push_back(img);
        }
    };
    // With only drawn pictures the outcome does not depend on this machine, where two installed
    // decks might share a back.
    UseNoDecks();
    allDistinct(52, [&](int i) { return Img(art.CardFace(i, QSize(36, 48))); });
    allDistinct(art.DeckCount(), [&](int i) { return Img(art.DeckBack(i, QSize(36, 48))); });
    allDistinct(17, [&](int i) { return Img(art.PlaceMarker(i - 1, QSize(36, 48))); });
    allDistinct(art.TextureCount(), [&](int i) { return Img(art.Texture(i)); });
    allDistinct(art.BigPictureCount(), [&](int i) { return Img(art.BigPicture(i, QSize(64, 40))); });
    QSet<qint32> colours;
    for (int i = 1; i <= art.ColorCount(); ++i)
        colours.insert(art.ColorValue(i));
    EXPECT_EQ(colours.size(), art.ColorCount());
}

// The drawn backs come first, so a stored deck index means the same back whatever is installed.
TEST_F(ArtProviderTest, DrawnBacksKeepTheirIndexesWhateverDecksAreInstalled) {
    // Taken with whatever this machine has installed, before the folders change, so the later
    // comparisons cover three different sets of folders.
    const QImage withSystemDecks = Img(art.DeckBack(7));
    UseNoDecks();
    EXPECT_GE(art.DeckCount(), 7);
    EXPECT_EQ(Img(art.DeckBack(7)), withSystemDecks);
    const int drawn = art.DeckCount();
    WriteDeck(home.Path() + "/one", "svg-one", "One");
    art.SetDataFolders({home.Path() + "/one"});
    EXPECT_EQ(art.DeckCount(), drawn + 1);
    EXPECT_EQ(Img(art.DeckBack(7)), withSystemDecks);
}

// ---- installed decks ----

TEST_F(ArtProviderTest, WithoutAnyDeckTheFacesAreDrawnAndStillShowRankAndSuit) {
    // FaceDeckName is empty when no deck supplies faces. Card 27 used below is 13 * 2 + 1, the
    // club of the same rank as card 1, so rank and colour agree and only the suit can tell them
    // apart.
    UseNoDecks();
    EXPECT_EQ(art.FaceDeckName(), QString());
    const QStringList groups = art.DeckGroups();
    EXPECT_FALSE(groups.contains("Installed Decks"));
    for (int card = 1; card <= 52; ++card) {
        const QPixmap face = art.CardFace(card);
        ASSERT_EQ(face.size(), ArtProvider::kCardSize) << card;
    }
    // The same rank in another suit differs, and so does another rank in the same suit.
    EXPECT_NE(Img(art.CardFace(1)), Img(art.CardFace(27)));
    EXPECT_NE(Img(art.CardFace(1)), Img(art.CardFace(2)));
}

TEST_F(ArtProviderTest, FacesAreRenderedFromTheElementOfTheirCard) {
    const QString folder = home.Path() + "/decks";
    WriteDeck(folder, "svg-standard", "Plain Test");
    art.SetDataFolders({folder});
    EXPECT_EQ(art.FaceDeckName(), "Plain Test");
    for (int card = 1; card <= 52; ++card) {
        // The middle of a 20 x 30 face, clear of the rank and suit that may be laid over the
        // corner. A face rendered from another element would give another card's colour.
        const QImage face = art.CardFace(card, QSize(20, 30)).toImage();
        EXPECT_EQ(face.pixelColor(10, 15).rgb(), CardColour(card).rgb()) << "card " << card;
    }
    EXPECT_EQ(art.DeckBack(art.DeckCount()).toImage().pixelColor(35, 48).rgb(), QColor("#123456").rgb());
    EXPECT_EQ(art.DeckName(art.DeckCount()), "Plain Test");
}

TEST_F(ArtProviderTest, AnIncompleteDeckGivesItsBackButNotItsFaces) {
    const QString folder = home.Path() + "/decks";
    // 26 cards fill spades and hearts and leave clubs and diamonds out. Such a deck is not used
    // for faces, yet it stays in the list for its back.
    WriteDeck(folder, "svg-standard", "Half", 26);
    art.SetDataFolders({folder});
    EXPECT_EQ(art.FaceDeckName(), QString());
    EXPECT_EQ(art.DeckName(art.DeckCount()), "Half");
    EXPECT_NE(art.CardFace(40).toImage().pixelColor(35, 48).rgb(), CardColour(40).rgb());
}

TEST_F(ArtProviderTest, InstalledDecksAreSortedByNameAndTheFirstDataFolderWins) {
    const QString user = home.Path() + "/user", system = home.Path() + "/system";
    WriteDeck(system, "svg-a", "Zebra");
    WriteDeck(system, "svg-b", "apple");
    WriteDeck(system, "svg-shared", "Shared System");
    WriteDeck(user, "svg-shared", "Shared User");
    QDir().mkpath(system + "/carddecks/svg-broken"); // no index, no picture: not a deck
    art.SetDataFolders({user, system});
    // Twelve drawn backs and three installed ones make 15, so first is 15 - 2 = 13. apple before
    // Zebra means case is ignored, as a comparison by character code would put apple last.
    // svg-shared exists in both folders and counts once, with the name from the user folder.
    const int first = art.DeckCount() - 2;
    ASSERT_EQ(art.DeckCount(), 12 + 3);
    EXPECT_EQ(art.DeckName(first), "apple");
    EXPECT_EQ(art.DeckName(first + 1), "Shared User");
    EXPECT_EQ(art.DeckName(first + 2), "Zebra");
    EXPECT_EQ(art.DeckGroups().last(), "Installed Decks");
    EXPECT_EQ(art.DeckGroup(first), art.DeckGroups().size() - 1);
}

TEST_F(ArtProviderTest, BlackAndRedSuitsAreInkedInTheirColours) {
    // Inside the card's border, which some decks draw in black; an installed deck's court
    // figures are many-coloured, so only its pip cards are counted.
    auto check = [&](const char* source, int ranks) {
        for (int card = 1; card <= 52; ++card) {
            if ((card - 1) % 13 >= ranks) continue;
            const QImage face = OnGround(art.CardFace(card), Qt::white).copy(4, 4, 63, 88);
            const int red = CountPixels(
                face, [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 110; });
            const int black =
                CountPixels(face, [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
            // Suits 1 and 3, hearts and diamonds, are the odd ones. Card 14 gives 13 / 13 = 1, so
            // it is red.
            const bool redSuit = ((card - 1) / 13) % 2 == 1;
            if (redSuit)
                EXPECT_GT(red, 2 * black) << source << " card " << card;
            else
                EXPECT_GT(black, 2 * red) << source << " card " << card;
        }
    };
    UseNoDecks();
    check("drawn", 13);
    if (InstalledStandardDeck()) {
        art.UseStandardDataFolders();
        ASSERT_FALSE(art.FaceDeckName().isEmpty());
        check("installed", 10);
    }
}

TEST_F(ArtProviderTest, AnUncoveredFaceOfAnInstalledDeckShowsItsOwnIndexWhole) {
    // Each card of this deck is a plain rectangle of its own colour: its top left corner is
    // that colour unless the compact index lies over it.
    WriteDeck(home.Path() + "/plain", "svg-plain", "Plain");
    art.SetDataFolders({home.Path() + "/plain"});
    ASSERT_EQ(art.FaceDeckName(), "Plain");
    const QSize size(142, 192);
    // Card 23 is a ten, the only one of the three whose rank takes two characters; 1 and 52 are
    // the first and last card.
    for (int card : {1, 23, 52}) {
        SCOPED_TRACE(card);
        const QImage whole = art.CardFace(card, size, 1.0, true).toImage();
        // The fourth argument is left out here, so the compact index is laid over the corner; with
        // true the deck's own corner stays untouched.
        const QImage indexed = art.CardFace(card, size, 1.0).toImage();
        // Under the compact rank is paper: nothing of the deck's own index shows through it.
        for (QPoint at : {QPoint(8, 10), QPoint(4, 20)}) {
            EXPECT_EQ(whole.pixelColor(at).rgb(), CardColour(card).rgb());
            EXPECT_NE(indexed.pixelColor(at).rgb(), CardColour(card).rgb());
        }
        // Away from the corners the two are the same picture.
        EXPECT_EQ(whole.copy(40, 70, 60, 50), indexed.copy(40, 70, 60, 50));
    }
    // Drawn faces carry their compact index anyway: one picture serves both.
    UseNoDecks();
    // Equal cache keys mean that both calls returned the same stored picture, so the flag does not
    // cause a second drawing.
    EXPECT_EQ(art.CardFace(5, size, 1.0, true).cacheKey(), art.CardFace(5, size, 1.0).cacheKey());
}

TEST_F(ArtProviderTest, ACoveredCardShowsRankAndSuitAndAFaceDownOneItsBack) {
    // A face-up card in a pile shows its top 17 %, a face-down one its top 60 of 1440 twips.
    const QSize size(142, 192);
    auto topStrip = [&](const QPixmap& pm, double fraction) {
        // At 192 pixels high, 0.17 gives 32 rows and 60 / 1440 gives 8.
        return OnGround(pm, Qt::white).copy(0, 0, size.width(), int(size.height() * fraction));
    };
    auto check = [&](const char* source, bool backs) {
        SCOPED_TRACE(source);
        for (int rank = 0; rank < 13; ++rank) {
            // Spades and clubs, hearts and diamonds: the same colour, so only the suit tells them apart.
            for (auto [a, b] : {std::pair{0, 2}, std::pair{1, 3}}) {
                EXPECT_NE(topStrip(art.CardFace(a * 13 + rank + 1, size), 0.17),
                          topStrip(art.CardFace(b * 13 + rank + 1, size), 0.17))
                    << "rank " << rank << " suits " << a << " and " << b;
            }
            if (rank > 0) {
                EXPECT_NE(topStrip(art.CardFace(rank + 1, size), 0.17),
                          topStrip(art.CardFace(rank, size), 0.17));
            }
        }
        for (int deck = 1; backs && deck <= art.DeckCount(); ++deck) {
            // Keeps columns 15 to 126, leaving out 15 on either side so that the corners do not
            // count.
            const QImage strip = topStrip(art.DeckBack(deck, size), 60.0 / 1440).copy(15, 0, 112, 8);
            // Near-white pixels count as paper. They must fill less than half of the strip, 448 of
            // 896 pixels, or a covered face-down card would show little but a blank edge.
            const int paper =
                CountPixels(strip, [](QColor c) { return c.lightness() > 245 && c.hslSaturation() < 20; });
            EXPECT_LT(paper, strip.width() * strip.height() / 2)
                << "back " << deck << " shows a white border";
        }
    };
    UseNoDecks();
    check("drawn", true);
    const QString folder = home.Path() + "/decks";
    WriteDeck(folder, "svg-standard", "Plain Test");
    art.SetDataFolders({folder});
    check("a deck whose faces have no index", true);
    if (InstalledStandardDeck()) {
        art.UseStandardDataFolders();
        // Some installed backs are drawn with a wide, shaded margin of their own: faces only.
        check("installed", false);
    }
}

// ---- sizes, pixel ratios and caching ----

TEST_F(ArtProviderTest, CardSizedPicturesHonourSizeAndPixelRatio) {
    UseNoDecks();
    struct Case {
        const char* what;
        std::function<QPixmap(QSize, qreal)> make;
    };
    const Case cases[] = {
        {"face", [&](QSize s, qreal d) { return art.CardFace(12, s, d); }},
        {"back", [&](QSize s, qreal d) { return art.DeckBack(7, s, d); }},
        {"marker", [&](QSize s, qreal d) { return art.PlaceMarker(16, s, d); }},
        {"picture", [&](QSize s, qreal d) { return art.BigPicture(2, s, d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPixmap plain = c.make(QSize(71, 96), 1.0);
        EXPECT_EQ(plain.size(), QSize(71, 96));
        const QPixmap hidpi = c.make(QSize(142, 192), 2.0);
        EXPECT_EQ(hidpi.size(), QSize(284, 384));
        EXPECT_EQ(hidpi.devicePixelRatio(), 2.0);
        EXPECT_EQ(hidpi.deviceIndependentSize(), QSizeF(142, 192));
        // size() is in device pixels: 100 * 1.5 = 150, and 135 * 1.5 = 202.5 is rounded up to 203.
        const QPixmap fractional = c.make(QSize(100, 135), 1.5);
        EXPECT_EQ(fractional.size(), QSize(150, 203));
        // Rendered at the size asked, not scaled from a small one: a scaled-up 71 x 96 picture
        // would equal this one.
        EXPECT_NE(Img(c.make(QSize(142, 192), 1.0)),
                  Img(plain).scaled(142, 192, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    EXPECT_EQ(art.Texture(3, 2.0).size(), QSize(512, 512));
    EXPECT_EQ(art.Texture(3, 2.0).devicePixelRatio(), 2.0);
    EXPECT_EQ(art.BigPicture(1).size(), ArtProvider::kBigPictureSize);
}

TEST_F(ArtProviderTest, UnusableSizesAndRatiosFallBackToOneCardAtOneToOne) {
    for (QSize bad : {QSize(0, 0), QSize(-5, 96), QSize(71, 0)})
        EXPECT_EQ(art.CardFace(1, bad).size(), ArtProvider::kCardSize);
    // NaN compares false with any number, so it slips through a test such as ratio <= 0 and needs
    // its own case here.
    for (qreal bad : {0.0, -1.0, std::nan(""), 1e9}) {
        const QPixmap pm = art.DeckBack(1, ArtProvider::kCardSize, bad);
        EXPECT_EQ(pm.size(), ArtProvider::kCardSize) << bad;
        EXPECT_EQ(pm.devicePixelRatio(), 1.0) << bad;
    }
    // A size that is too large is cut to 2048 on each side; it is not replaced by the card size.
    EXPECT_EQ(art.CardFace(1, QSize(100000, 100000)).size(), QSize(2048, 2048));
}

TEST_F(ArtProviderTest, PicturesAreCachedPerSizeAndTheNoticesFreeTheOtherSizes) {
    UseNoDecks();
    // Only the key is kept, not the picture, so nothing here holds it alive once the cache lets
    // go. A redrawn picture gets a new key, even if it looks the same.
    const qint64 small = art.CardFace(5, QSize(50, 68)).cacheKey();
    EXPECT_EQ(art.CardFace(5, QSize(50, 68)).cacheKey(), small);
    const qint64 large = art.CardFace(5, QSize(100, 135)).cacheKey();
    const qint64 hidpi = art.CardFace(5, QSize(100, 135), 2.0).cacheKey();
    EXPECT_NE(large, small);
    EXPECT_NE(hidpi, large);
    // The size asked for last survives, that is 100 x 135 at 2, and the 50 x 68 picture goes. The
    // order of the calls above therefore decides what the next two lines find.
    art.CardFacesDone(); // the deal used 100 x 135 at 2x last
    EXPECT_EQ(art.CardFace(5, QSize(100, 135), 2.0).cacheKey(), hidpi);
    EXPECT_NE(art.CardFace(5, QSize(50, 68)).cacheKey(), small);

    const qint64 marker = art.PlaceMarker(3).cacheKey();
    art.PlaceMarkersDone();
    EXPECT_EQ(art.PlaceMarker(3).cacheKey(), marker);

    const qint64 preview = art.HomePreview(8, 1).cacheKey();
    EXPECT_EQ(art.HomePreview(8, 1).cacheKey(), preview);
    // Unlike the two notices above, this one drops the picture used last as well.
    art.PreviewsDone(); // the window that showed it has closed
    EXPECT_NE(art.HomePreview(8, 1).cacheKey(), preview);
}

// ---- colours and painting ----

TEST_F(ArtProviderTest, ColourValuesAreRedPlus256GreenPlus65536Blue) {
    QImage target(4, 100, QImage::Format_RGB32);
    // 255 is pure red and 255 * 65536 = 16711680 pure blue. The first row is nearly the first
    // colour, the last row nearly the second, and row 50 has about half of each, 128.
    art.PaintGradient(&target, 255, 255 * 65536);
    const QColor top = target.pixelColor(1, 0), bottom = target.pixelColor(1, 99);
    EXPECT_GT(top.red(), 250) << "red is the low byte";
    EXPECT_LT(top.blue(), 5);
    EXPECT_EQ(top.green(), 0);
    EXPECT_GT(bottom.blue(), 250) << "blue is the high byte";
    EXPECT_LT(bottom.red(), 5);
    const QColor middle = target.pixelColor(1, 50);
    EXPECT_NEAR(middle.red(), 128, 6);
    EXPECT_NEAR(middle.blue(), 128, 6);

    // A colour looks like its name: the encoding puts red in the low byte.
    int named = 0;
    for (int i = 1; i <= art.ColorCount(); ++i) {
        const qint32 v = art.ColorValue(i);
        const int r = v & 0xff, g = (v >> 8) & 0xff, b = (v >> 16) & 0xff;
        const QString name = art.ColorName(i);
        const std::string what = name.toStdString();
        if (name.contains("Blue")) {
            EXPECT_GT(b, r) << what;
            ++named;
        } else if (name.contains("Green")) {
            EXPECT_GT(g, qMax(r, b)) << what;
            ++named;
        } else if (name.contains("Crimson") || name.contains("Burgundy")) {
            EXPECT_GT(r, qMax(g, b)) << what;
            ++named;
        }
    }
    // Guards against a loop that checked nothing because no name matched.
    EXPECT_GT(named, 3);

    for (int i = 1; i <= art.ColorCount(); ++i) {
        const qint32 v = art.ColorValue(i);
        // The same colour at both ends must come out flat and unchanged, so the pixel put back
        // together equals v exactly.
        art.PaintGradient(&target, v, v);
        const QColor c = target.pixelColor(2, 40);
        EXPECT_EQ(c.red() + 256 * c.green() + 65536 * c.blue(), v) << art.ColorName(i).toStdString();
    }
}

TEST_F(ArtProviderTest, PaintTiledRepeatsThePictureOverTheWholeTarget) {
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    // 35 x 25 is no multiple of 10, so the last column and row of tiles are cut off. (30, 20)
    // starts the corner tile, and (34, 24) is its point (4, 4), which is blue.
    QImage target(35, 25, QImage::Format_RGB32);
    target.fill(Qt::black);
    art.PaintTiled(&target, QPixmap::fromImage(tile));
    for (QPoint at : {QPoint(0, 0), QPoint(10, 0), QPoint(30, 20)})
        EXPECT_EQ(target.pixelColor(at), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(34, 24), QColor(Qt::blue));
    // Nothing to paint on, or nothing to paint: no harm done.
    art.PaintTiled(nullptr, QPixmap::fromImage(tile));
    art.PaintTiled(&target, QPixmap());
    art.PaintGradient(nullptr, 0, 0);
    EXPECT_EQ(target.pixelColor(34, 24), QColor(Qt::blue));
}

TEST_F(ArtProviderTest, TexturesJoinWithoutASeamWhenTiled) {
    // Across the tile's edge the colour changes no more than it does inside the tile.
    for (int i = 1; i <= art.TextureCount(); ++i) {
        const QImage t = art.Texture(i).toImage();
        const int w = t.width();
        auto diff = [&](int x0, int x1, int y) {
            const QColor a = t.pixelColor(x0, y), b = t.pixelColor(x1, y);
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        // across adds up the jump from the last column to the first, as neighbouring tiles would
        // show it; inside adds up the jump between the two middle columns. The extra 4 per row
        // leaves room for a flat texture, where inside may be 0.
        long across = 0, inside = 0;
        for (int y = 0; y < t.height(); ++y) {
            across += diff(w - 1, 0, y);
            inside += diff(w / 2 - 1, w / 2, y);
        }
        EXPECT_LT(across, inside * 2 + 4 * t.height()) << "texture " << i;
    }
}

// ---- markers ----

TEST_F(ArtProviderTest, MarkersStandOutOnLightAndDarkGrounds) {
    for (int code = 0; code <= 16; ++code) {
        const QPixmap m = art.PlaceMarker(code);
        EXPECT_EQ(m.size(), ArtProvider::kCardSize);
        // Both grounds are needed: a marker of one shade could vanish on one of them. 300 pixels
        // are about 4 percent of the 71 x 96 = 6816.
        const QImage onWhite = OnGround(m, Qt::white), onBlack = OnGround(m, Qt::black);
        const int darkOnWhite = CountPixels(onWhite, [](QColor c) { return c.lightness() < 150; });
        const int lightOnBlack = CountPixels(onBlack, [](QColor c) { return c.lightness() > 110; });
        EXPECT_GT(darkOnWhite, 300) << code;
        EXPECT_GT(lightOnBlack, 300) << code;
    }
}

// ---- windows and previews ----

TEST_F(ArtProviderTest, WindowPicturesFitTheirPlaces) {
    EXPECT_EQ(art.SelectSkinMax().size(), QSize(788, 515));
    EXPECT_EQ(art.SelectSkinMin().size(), QSize(788, 515));
    EXPECT_NE(Img(art.SelectSkinMax()), Img(art.SelectSkinMin()));
    EXPECT_EQ(art.SelectBlank().size(), QSize(250, 350));
    EXPECT_EQ(art.SelectBlankSub().size(), QSize(229, 130));
    EXPECT_FALSE(art.SplashPicture().isNull());
    // Drawn at the size it is shown, not drawn small and enlarged: as large as fits, proportions kept.
    struct Case {
        QSize box;
        qreal dpr;
        QSize pixels;
    } cases[] = {{{500, 230}, 1, {500, 193}}, {{880, 1000}, 1, {880, 340}}, {{500, 230}, 2, {1000, 386}}};
    // Width limits all three cases. 880 x 340 shows the proportions, so a width of 500 gives 500 *
    // 340 / 880 = 193.2, hence 193, and ratio 2 doubles that to 1000 x 386.
    for (const Case& c : cases) {
        const QPixmap pm = art.SplashPicture(c.box, c.dpr);
        EXPECT_EQ(pm.size(), c.pixels) << c.box.width() << "x" << c.box.height() << " at " << c.dpr;
        EXPECT_EQ(pm.devicePixelRatio(), c.dpr);
    }
}

// The three previews are drawn side by side and below into a 252 x 159 box.
TEST_F(ArtProviderTest, LayoutPreviewsFitTheBoxForAnyRuleValues) {
    const qint16 odd[] = {-32768, -1, 0, 1, 4, 6, 10, 13, 99, 32767};
    for (qint16 a : odd)
        for (qint16 b : odd) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const QPixmap reserve = art.ReservePreview(a, b), goal = art.GoalPreview(a, b),
                          home = art.HomePreview(a, b);
            ASSERT_FALSE(reserve.isNull() || goal.isNull() || home.isNull());
            // The reserve takes the top left 125 x 36, the goal stands to its right from x = 125,
            // which leaves it 127, and the home preview goes below from y = 36, which leaves it
            // 123.
            EXPECT_LE(reserve.width(), 125);
            EXPECT_LE(reserve.height(), 36);
            EXPECT_LE(125 + goal.width(), 252);
            EXPECT_LE(goal.height(), 36);
            EXPECT_LE(home.width(), 252);
            EXPECT_LE(36 + home.height(), 159);
        }
    // The tableau preview follows the rules it shows.
    EXPECT_NE(Img(art.HomePreview(10, 0)), Img(art.HomePreview(10, 2)));
    EXPECT_NE(Img(art.HomePreview(6, 2)), Img(art.HomePreview(10, 2)));
    EXPECT_NE(Img(art.GoalPreview(0, 0)), Img(art.GoalPreview(12, 0)));
    EXPECT_NE(Img(art.ReservePreview(0, 0)), Img(art.ReservePreview(4, 2)));
}

TEST_F(ArtProviderTest, DefaultCustomImageSavesAsABitmap) {
    const QImage img = art.DefaultCustomImage();
    ASSERT_FALSE(img.isNull());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "BMP"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(buffer.data(), "BMP"));
    EXPECT_EQ(back.size(), img.size());
}

} // namespace

// Dragging a window edge asks for a new card size at every step; the caches must not keep them all.
TEST(ArtProviderCache, ResizingKeepsAtMostTwoSizes) {
    ArtProvider art;
    // Each step asks for 56 pictures at a new size, from 60 x 81 up to 99 x 133. Keeping them all
    // would make 2240, while two sizes make 112. No notice is called in the loop, so the drawing
    // calls themselves have to drop old sizes.
    for (int step = 0; step < 40; ++step) {
        QSize size(60 + step, (60 + step) * 1440 / 1065);
        for (int card = 1; card <= 52; ++card)
            art.CardFace(card, size);
        art.DeckBack(7, size);
        for (int m = 13; m <= 15; ++m)
            art.PlaceMarker(m, size);
    }
    EXPECT_LE(art.CachedPictures(), 2 * (52 + 1 + 3));
    const QPixmap a = art.CardFace(5, QSize(99, 134));
    EXPECT_EQ(art.CardFace(5, QSize(99, 134)).cacheKey(), a.cacheKey()) << "the size in use is a lookup";
}

// Writes contact-sheet.png beside the test program: every face, back, marker, texture and
// preview on one picture, so anyone can look at them at once.
TEST(ArtProviderSheet, WritesAContactSheet) {
    ArtProvider art;
    const QSize card(71, 96);
    const int columns = 13, gap = 6;
    // Adding columns - 1 before dividing rounds up: 15 backs give 27 / 13 = 2 rows. The 17 markers
    // need the fixed 2 rows.
    const int rowsFaces = 4, rowsBacks = (art.DeckCount() + columns - 1) / columns, rowsMarkers = 2;
    const int rowsTextures = (art.TextureCount() + columns - 1) / columns;
    const int height = (rowsFaces + rowsBacks + rowsMarkers + rowsTextures) * (card.height() + gap) + 140;
    QImage sheet(columns * (card.width() + gap) + gap, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0, 64, 0));
    QPainter p(&sheet);
    int row = 0;
    // index counts from 0 within a section, and row is captured by reference, so raising it after
    // a section moves the next one down. Index 15 lands one row down in column 2, at x = 6 + 2 *
    // 77 = 160.
    auto put = [&](int index, const QPixmap& pm) {
        const int r = row + index / columns, c = index % columns;
        p.drawPixmap(gap + c * (card.width() + gap), gap + r * (card.height() + gap),
                     pm.scaled(card, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    for (int f = 1; f <= 52; ++f)
        put(f - 1, art.CardFace(f, card));
    row += rowsFaces;
    for (int d = 1; d <= art.DeckCount(); ++d)
        put(d - 1, art.DeckBack(d, card));
    row += rowsBacks;
    for (int m = 0; m <= 16; ++m)
        put(m, art.PlaceMarker(m, card));
    row += rowsMarkers;
    for (int t = 1; t <= art.TextureCount(); ++t)
        put(t - 1, art.Texture(t));
    row += rowsTextures;
    const int y = gap + row * (card.height() + gap);
    p.drawPixmap(gap, y, art.ReservePreview(2, 4));
    p.drawPixmap(gap + 130, y, art.GoalPreview(0, 0));
    p.drawPixmap(gap, y + 36, art.HomePreview(10, 2));
    // The painter has to let go of the image before it is saved.
    p.end();
    const QString path = QCoreApplication::applicationDirPath() + "/contact-sheet.png";
    ASSERT_TRUE(sheet.save(path));
    EXPECT_GT(QFileInfo(path).size(), 10000);
}
