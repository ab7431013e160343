#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/Numbers.h"
#include "core/RegKeys.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "core/mGen1.h"
#include "core/mRegistry.h"
#include "platform/TextFile.h"

#include <QFile>

#include <limits>

// Hours are neither padded nor turned into days: 90061 is 25 * 3600 + 60 + 1 and gives 25:01:01.
// The smallest qint64 is listed because it has no positive counterpart, so a sign change on the
// way would overflow.
TEST(FormatSeconds, Table) {
    struct Case {
        qint64 t;
        const char* text;
    } cases[] = {{0, "0:00:00"},
                 {59, "0:00:59"},
                 {65, "0:01:05"},
                 {3600, "1:00:00"},
                 {3725, "1:02:05"},
                 {90061, "25:01:01"},
                 {216000, "60:00:00"},
                 {2147483647, "596523:14:07"},
                 // totals of many games pass the 32-bit range
                 {2147483648LL * 3, "1789569:42:24"},
                 // a clock never shows a negative time
                 {-5, "0:00:00"},
                 {-3725, "0:00:00"},
                 {std::numeric_limits<qint64>::min(), "0:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(mFunc::FormatSeconds(c.t), c.text) << c.t;
}

// Codes count from 0, so the King is 12, and 13 has a different name in each of the two card
// tables. A code outside a table gives an empty text, below zero as well as past the end. For
// BoolName that includes -1: true is 1 alone.
TEST(NameTables, CodesAndUnknownCodes) {
    EXPECT_EQ(mGen::RankName(0), "Ace");
    EXPECT_EQ(mGen::RankName(10), "Jack");
    EXPECT_EQ(mGen::RankName(12), "King");
    EXPECT_EQ(mGen::RankName(13), "Random");
    EXPECT_EQ(mGen::SpaceCardName(13), "Any Card");
    EXPECT_EQ(mGen::SpaceCardName(11), "Queen");
    for (qint16 bad : {qint16(14), qint16(-1)}) {
        EXPECT_EQ(mGen::RankName(bad), "");
        EXPECT_EQ(mGen::SpaceCardName(bad), "");
    }
    EXPECT_EQ(mGen::BoolName(0), "False");
    EXPECT_EQ(mGen::BoolName(1), "True");
    EXPECT_EQ(mGen::BoolName(-1), "");
    EXPECT_EQ(mGen::SuitsName(0), "One");
    EXPECT_EQ(mGen::SuitsName(1), "Two");
    EXPECT_EQ(mGen::SuitsName(2), "Four");
    EXPECT_EQ(mGen::SuitsName(3), "");
}

TEST(FileTitle, CutsOnlyARealThreeLetterExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/some/where/Spider-42.lw0", "Spider-42"},
        {"/p/Spider-1.5.lw1", "Spider-1.5"}, // a number with a dot keeps it
        {"/p/ab", "ab"},                     // shorter than an extension
        {"/p/abcd", "abcd"},                 // four characters, no dot among them
        {"/p/Spider-1.5", "Spider-1.5"},     // no extension at all
        {"/p/.lw0", ".lw0"},                 // nothing before the dot
        {"/x/Picture.jpeg", "Picture.jpeg"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(mGen::FileTitle(path), title) << path;
}

// The draw is scaled by ten to the number of digits, cut to a whole number and raised to at least
// 1. With one digit 0.99 gives 9.9 and so 9, not 10; with six digits 0.1234567 gives 123456. Zero
// or fewer digits leave less than 1 from the draw, hence 1.
TEST(RandomGameNo, DrawsAndRanges) {
    EXPECT_EQ(mFunc::GameNoFromDraw(1, 0.05), 1) << "a draw below 0.1 gives 1, not 0";
    EXPECT_EQ(mFunc::GameNoFromDraw(1, 0.99), 9);
    EXPECT_EQ(mFunc::GameNoFromDraw(6, 0.1234567), 123456);
    EXPECT_EQ(mFunc::GameNoFromDraw(0, 0.9), 1);
    EXPECT_EQ(mFunc::GameNoFromDraw(-3, 0.9), 1);
    EXPECT_EQ(mFunc::GameNoFromDraw(15, 0.5), 500000000000000.0);
}

class RandomGameNoTest : public CoreTest {};

TEST_F(RandomGameNoTest, FollowsTheRangeOption) {
    // The saved index is used as the number of digits, so 1 means 1 to 9. The save is asserted
    // because the loop would otherwise test whatever range was set before.
    ASSERT_TRUE(mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, 1));
    for (int i = 0; i < 50; ++i) {
        QVariant no = mFunc::RandomGameNo();
        EXPECT_GE(no.toLongLong(), 1);
        EXPECT_LE(no.toLongLong(), 9);
    }
    ASSERT_TRUE(mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, 0));
    // Without digits there is only one possible number, so a single draw is enough.
    EXPECT_EQ(mFunc::RandomGameNo().toLongLong(), 1);
    // More digits than a number keeps exactly stop at fifteen, never an overflow.
    ASSERT_TRUE(mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, 20));
    // Fifteen nines lie below 2 to the 53rd, so a double still holds each whole number up to there
    // exactly.
    for (int i = 0; i < 20; ++i)
        EXPECT_LE(mFunc::RandomGameNo().toLongLong(), 999999999999999LL);
}

TEST_F(RandomGameNoTest, UnfinishedFlag) {
    EXPECT_EQ(mGen::GetUnFin(), 0);
    ASSERT_TRUE(mGen::SetUnFin(1));
    EXPECT_EQ(mGen::GetUnFin(), 1);
}

TEST(StopReplay, CallsWhatTheMainWindowInstalled) {
    // Three calls, but only the middle one finds a hook. The count of 1 shows that an empty hook
    // is passed over quietly, both before one is installed and after it is taken away.
    int calls = 0;
    mGen::StopReplay();
    Hooks().StopReplay = [&] { ++calls; };
    mGen::StopReplay();
    // The hook refers to the local counter and lives in shared state, so it must be gone before
    // this test returns.
    Hooks().StopReplay = {};
    mGen::StopReplay();
    EXPECT_EQ(calls, 1);
}

// Ties go to the even neighbour: 1.5 and 2.5 both give 2, where rounding half up would give 2 and
// 3. The values just beside 2.5 show that only an exact tie is treated so.
TEST(RoundHalfEven, Table) {
    struct Case {
        double in, out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(FileNames, SafeNamesAndPaths) {
    for (const char* ok : {"Spider", "My Game 2", "a.b", "Ünïcödé"})
        EXPECT_TRUE(FileNames::IsSafeFileName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a*", "a?", "a\"", "a<", "a>", "a|", "a\nb"})
        EXPECT_FALSE(FileNames::IsSafeFileName(bad)) << bad;
    // These are one-byte letters, so the limit of 255 is the same in characters and bytes; the
    // accented names further down tell the two apart.
    EXPECT_FALSE(FileNames::IsSafeFileName(QString(256, 'x')));
    EXPECT_TRUE(FileNames::IsSafeFileName(QString(255, 'x')));
    // Game names are held to stricter rules than file names: a comma or a leading space is refused
    // here, while a hyphen with spaces inside the name is accepted.
    EXPECT_FALSE(FileNames::IsValidGameName("a,b"));
    EXPECT_FALSE(FileNames::IsValidGameName(" a"));
    EXPECT_TRUE(FileNames::IsValidGameName("a - b"));
    // A created game's file is its name and ".gam": together at most 255 bytes.
    EXPECT_TRUE(FileNames::IsValidGameName(QString(251, 'x')));
    EXPECT_FALSE(FileNames::IsValidGameName(QString(252, 'x')));
    EXPECT_FALSE(FileNames::IsValidGameName(QString(126, QChar(0x00E9)))) << "252 bytes in UTF-8";
    // 125 letters of two bytes and one of a single byte make 251 bytes, which with the four of the
    // ending is exactly 255.
    EXPECT_TRUE(FileNames::IsValidGameName(QString(125, QChar(0x00E9)) + "x"));
    // A leading dot would hide the game's file, or make "..gam" a game called ".".
    for (const char* bad : {".", "..", ".x"})
        EXPECT_FALSE(FileNames::IsValidGameName(bad)) << bad;
    EXPECT_TRUE(FileNames::IsValidGameName("a.b."));
    EXPECT_TRUE(FileNames::IsInsideFolder("/tmp/x", "/tmp/x/y.lw0"));
    // Parent steps are resolved before comparing, so this path is really /tmp/y.lw0. The next line
    // needs the comparison to end at a separator, or /tmp/xy would count as lying in /tmp/x. The
    // folder is not inside itself.
    EXPECT_FALSE(FileNames::IsInsideFolder("/tmp/x", "/tmp/x/../y.lw0"));
    EXPECT_FALSE(FileNames::IsInsideFolder("/tmp/x", "/tmp/xy/z"));
    EXPECT_FALSE(FileNames::IsInsideFolder("/tmp/x", "/tmp/x"));
}

// A forbidden character is replaced by one underscore and not dropped, so the tab, 0x7f and 0x9b
// each leave one. Dots inside a longer name stay, but a name that is empty or just one or two dots
// becomes a single underscore.
TEST(FileNames, AProposedNameBecomesOneSafeName) {
    struct Case {
        QString proposed, safe;
    } cases[] = {
        {"Spider-42.txt", "Spider-42.txt"},
        {"Spider-../../etc/x.txt", "Spider-.._.._etc_x.txt"},
        {"a\\b:c*d?e\"f<g>h|i.txt", "a_b_c_d_e_f_g_h_i.txt"},
        {QString("tab\there\x7f") + QChar(0x9b) + ".txt", "tab_here__.txt"},
        {"", "_"},
        {".", "_"},
        {"..", "_"},
        {"Ünïcödé 🂡.txt", "Ünïcödé 🂡.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNames::SafeFileName(c.proposed), c.safe) << qPrintable(c.proposed);
        // The two functions must agree: whatever the first one makes has to pass the second one's
        // test.
        EXPECT_TRUE(FileNames::IsSafeFileName(FileNames::SafeFileName(c.proposed))) << qPrintable(c.proposed);
    }
    // Too long: shortened from the end of the stem, the ending and whole characters kept.
    for (const QString& stem : {QString(300, 'x'), QString(200, QChar(0x00e9)), QString("🂡").repeated(100)}) {
        // The stems need 300, 400 and 400 bytes in UTF-8, at one, two and four bytes a character,
        // and 251 are left beside the ending.
        const QString safe = FileNames::SafeFileName(stem + ".txt");
        EXPECT_TRUE(safe.endsWith(".txt"));
        EXPECT_LE(safe.toUtf8().size(), 255);
        // The lower bound shows that no more is cut than needed. Whole characters fit as 251, 125
        // * 2 and 62 * 4 bytes, which with the ending gives 255, 254 and 252.
        EXPECT_GT(safe.toUtf8().size(), 250);
        EXPECT_TRUE(stem.startsWith(safe.chopped(4)));
        // The card character takes two QChars; a high surrogate at the end of the stem would mean
        // that the cut went between them.
        EXPECT_FALSE(safe.chopped(4).back().isHighSurrogate());
    }
}

TEST(NameTables, CellNames) {
    const char* names[] = {"Tableau", "Stock", "Waste", "Foundation", "Reserve"};
    for (qint16 code = 0; code < 5; ++code)
        EXPECT_EQ(mGen1::CellName(code), names[code]);
    for (qint16 unknown : {qint16(-1), qint16(5), qint16(32767)})
        EXPECT_EQ(mGen1::CellName(unknown), "") << unknown;
}

// The separator is a hyphen with a space on each side, so the one in "Spider-Like" does not split.
// Taking the last separator lets a game name contain one itself. Without a separator the whole
// text is the name and the number is empty.
TEST(GameText, SplitsAtTheLastSeparator) {
    struct Case {
        const char* text;
        const char* name;
        const char* no;
    } cases[] = {{"Spider - 42", "Spider", "42"},
                 {"Spider-Like - 7", "Spider-Like", "7"},
                 {"A - B - 123", "A - B", "123"},
                 {"NoNumber", "NoNumber", ""}};
    for (const Case& c : cases) {
        GameText::Parts p = GameText::Split(c.text);
        EXPECT_EQ(p.GameName, c.name);
        EXPECT_EQ(p.GameNo, c.no);
    }
    EXPECT_EQ(GameText::Make("Scarab", "123456"), "Scarab - 123456");
}

TEST(TextFile, Utf8AndOldCodePage) {
    EXPECT_EQ(TextFile::Decode("Caf\xc3\xa9"), QString::fromUtf8("Café"));
    // The byte 0xe9 followed by a space is not valid UTF-8, so the text is read in the Windows
    // code page instead, where 0x80 is the euro sign and 0x96 the en dash.
    EXPECT_EQ(TextFile::Decode("Caf\xe9 \x80 \x96"), QString::fromUtf8("Café € –"));
}

class TextFileTest : public CoreTest {};

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
    QString path = home->Path() + "/f.txt";
    ASSERT_TRUE(TextFile::Write(path, "one\r\n"));
    QString error;
    // This write fails because its folder does not exist, and the reason must reach the caller
    // through the third argument.
    EXPECT_FALSE(TextFile::Write(home->Path() + "/no/such/folder/f.txt", "x", &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(TextFile::Append(path, "two\r\n"));
    QString content;
    ASSERT_TRUE(TextFile::Read(path, &content));
    // The line ends come back as they were written, with the carriage returns kept.
    EXPECT_EQ(content, "one\r\ntwo\r\n");
}

TEST(DateTextShort, FourDigitYears) {
    // The tests' locale is en-US, whose own short pattern has a two-digit year.
    EXPECT_EQ(DateText::ShortDate(QDate(2005, 10, 1)), "10/1/2005");
    EXPECT_EQ(DateText::ShortDate(QDate(1999, 1, 31)), "1/31/1999");
}

TEST(DateTextShown, ShortDateAndLongTimeWithSecondsAndNoZone) {
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {{"en_US", "3/5/2024 2:07:09 PM"}, {"de_DE", "05.03.2024 14:07:09"}};
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        EXPECT_EQ(DateText::ShownDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), c.text) << c.locale;
    }
    QLocale::setDefault(before);
}
