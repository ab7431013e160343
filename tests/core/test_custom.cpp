/*
 * Checks how a game definition is filled from three sources (the built-in table, a .gam file in
 * the games folder, the header of a saved game) and how it is written back to a .gam file. The
 * tests work mostly on the shared gCustom, so each one first puts it into a known state with Init
 * or, where loading should overwrite it, compares the fields afterwards. Failure tests start from
 * a definition whose values differ from those in the bad input, so a partial load would show.
 * Messages to the user are collected in messages->texts and compared as text.
 */
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/mStudio.h"

#include <QFile>

namespace {
// A file that can't be opened reads as empty, so a save that wrote nothing fails the caller's
// comparison. Without the Text flag the \r\n endings come through unchanged and are compared byte
// for byte.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A saved-game header as the saved-game writer puts it, one print-form item a line.
QByteArray Header(const QString& name, const QVariant& no, QList<int> values) {
    // The number is a QVariant rather than an integer so that a test can also put a string in its
    // place.
    QString text = TextForm::PrintLine().Text(name).Finish() + TextForm::PrintLine().Var(no).Finish();
    for (int v : values)
        text += TextForm::PrintLine().Int(v).Finish();
    return text.toUtf8();
}

// time, moves, score, percentage, then GOrder GBase GCards HOrder HSpace HPiles HAK HMulti RPiles RCards
// MOrder Suits
const QList<int> kSingleSuitValues = {95, 3, -5, 12, 1, 2, 3, 4, 13, 10, 0, 1, 4, 5, 0, 0};

// Adds nothing to the fixture but gives these tests their own suite name; home and messages are
// inherited from CoreTest.
class CustomTest : public CoreTest {};
} // namespace

TEST_F(CustomTest, BuiltInGames) {
    struct Case {
        const char* name;
        qint16 suits, mOrder;
    } cases[] = {{"Spider", 2, 0},          {"Spider Single Suit", 0, 0},
                 {"Spider Two Suit", 1, 0}, {"Scarab", 2, 4},
                 {"Plaza", 2, 1},           {"Coral", 2, 2},
                 {"Spider Plus", 2, 3}};
    // The loop never sets these two again, so the checks after it can tell whether Init touched
    // them.
    gCustom->GCards = 5;
    gCustom->RPiles = 3;
    for (const Case& c : cases) {
        ASSERT_TRUE(gCustom->Init(c.name)) << c.name;
        EXPECT_EQ(gCustom->GameName, c.name);
        EXPECT_EQ(gCustom->Suits, c.suits) << c.name;
        EXPECT_EQ(gCustom->MOrder, c.mOrder) << c.name;
        EXPECT_EQ(gCustom->HPiles, 10);
        EXPECT_EQ(gCustom->HOrder, 4);
        EXPECT_EQ(gCustom->HSpace, 13);
        EXPECT_EQ(gCustom->HAK, 0);
        EXPECT_EQ(gCustom->HMulti, 1);
    }
    EXPECT_EQ(gCustom->GCards, 5) << "the built-in table leaves the foundation values alone";
    EXPECT_EQ(gCustom->RPiles, 3);
    // Names match by case: "spider" is refused although "Spider" is built in. The definition still
    // holds the last row of the table, Spider Plus.
    EXPECT_FALSE(gCustom->Init("spider"));
    EXPECT_EQ(gCustom->GameName, "Spider Plus") << "an unknown name leaves the definition as it was";

    // A definition of its own (a window's scratch) is filled, and the shared one left alone.
    cCustom scratch;
    ASSERT_TRUE(scratch.Init("Spider Single Suit"));
    EXPECT_EQ(scratch.GameName, "Spider Single Suit");
    EXPECT_EQ(scratch.Suits, 0);
    EXPECT_EQ(gCustom->GameName, "Spider Plus");
    EXPECT_EQ(gCustom->Suits, 2);
}

TEST_F(CustomTest, SavedGameFileRoundTrip) {
    ASSERT_TRUE(gCustom->Init("Spider Two Suit"));
    gCustom->HPiles = 8;
    ASSERT_TRUE(gCustom->SaveStudioGame("Two", true, false));
    // After the quoted name come HPiles, HOrder, HSpace, HAK, HMulti, Suits and MOrder. HPiles was
    // changed from 10 to 8 above, and the Suits value of 1 comes from Spider Two Suit, which gives
    // 8,4,13,0,1,1,0.
    EXPECT_EQ(ReadAll(gData->GamesFolder() + "/Two.gam"), QByteArray("\"Two\"\r\n8,4,13,0,1,1,0\r\n"));
    EXPECT_EQ(messages->texts.value(0), "Successfully Saved Game : Two");
    EXPECT_EQ(gData->TotalGames(), 8);
    EXPECT_TRUE(gData->IsOriginal("Two"));

    // Scarab sets HPiles 10, Suits 2 and MOrder 4, so the 8, 1 and 0 checked below can only come
    // from reading the file back.
    ASSERT_TRUE(gCustom->Init("Scarab"));
    ASSERT_TRUE(gCustom->Init("Two"));
    EXPECT_EQ(gCustom->GameName, "Two");
    EXPECT_EQ(gCustom->HPiles, 8);
    EXPECT_EQ(gCustom->Suits, 1);
    EXPECT_EQ(gCustom->MOrder, 0);
}

TEST_F(CustomTest, RefusedNamesWriteNothing) {
    const char* names[] = {"",        "What?", "a/b",    "back\\slash", "x:y", "star*",     "<b>", "pipe|",
                           "quote\"", " lead", "trail ", "co,mma",      "..",  "tab\tname", ".",   ".hidden"};
    QStringList refused;
    for (const char* name : names)
        refused.append(name);
    // Too long to be saved with its ending ".gam", though a file name of its own would fit.
    refused.append(QString(252, 'x'));
    // With 255 as the usual limit for a file name, 252 characters plus the four of ".gam" make
    // 256, one too many.
    refused.append(QString(255, 'x'));
    for (const QString& name : refused) {
        // Cleared on each pass, because the check below expects exactly one message for each name.
        messages->texts.clear();
        EXPECT_FALSE(gCustom->SaveStudioGame(name, true, false)) << qPrintable(name);
        EXPECT_EQ(gCustom->GameName, name) << "the definition keeps the refused name";
        EXPECT_EQ(messages->texts, QStringList{"Please Enter a valid Game Name"}) << qPrintable(name);
    }
    EXPECT_EQ(gCustom->GetStudioGames().value(0), "0");
}

TEST_F(CustomTest, OverwriteAsksOnlyWhenAdding) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    ASSERT_TRUE(gCustom->SaveStudioGame("Mine", true, false));
    // Differs from the 2 already in Mine.gam, so the file shows which of the later saves really
    // wrote.
    gCustom->Suits = 0;
    messages->texts.clear();
    messages->answer = UserMessages::Answer::No;
    EXPECT_FALSE(gCustom->SaveStudioGame("Mine", true, false));
    EXPECT_EQ(messages->texts.value(0), "Another Game exists with the same name. Do you want to overwrite ?");
    // After the answer No the file still has Suits 2, although the definition in memory now has 0.
    EXPECT_EQ(ReadAll(gData->GamesFolder() + "/Mine.gam"), QByteArray("\"Mine\"\r\n10,4,13,0,1,2,0\r\n"));

    messages->texts.clear();
    EXPECT_TRUE(gCustom->SaveStudioGame("Mine", false, false)) << "editing keeps its own name and never asks";
    EXPECT_EQ(messages->texts, QStringList{"Successfully Saved Game : Mine"});
    EXPECT_EQ(ReadAll(gData->GamesFolder() + "/Mine.gam"), QByteArray("\"Mine\"\r\n10,4,13,0,1,0,0\r\n"));
}

TEST_F(CustomTest, FailedWriteIsNeverReportedAsSuccess) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    // A folder in the way of the file makes the write fail even for root.
    QDir().mkpath(gData->GamesFolder() + "/Blocked.gam/x");
    EXPECT_FALSE(gCustom->SaveStudioGame("Blocked", false, false));
    // An assertion, not an expectation, because the next line indexes the first message.
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("Could not save the game \"Blocked\""));
}

TEST_F(CustomTest, DamagedCustomGameFilesAreUnreadable) {
    const char* bodies[] = {
        "\"Bad\"\r\n10,4,13,0,1,x,0\r\n",  // not a number
        "\"Bad\"\r\n11,4,13,0,1,2,0\r\n",  // too many piles
        "\"Bad\"\r\n5,4,13,0,1,2,0\r\n",   // too few piles
        "\"Bad\"\r\n10,4,13,0,1,3,0\r\n",  // suits out of range
        "\"Bad\"\r\n10,4,13\r\n",          // cut short
        "\"Ba/d\"\r\n10,4,13,0,1,2,0\r\n", // stored name not a file name
        "",
    };
    // Coral has MOrder 2 while the complete lines above end in 0, so a value leaking from a
    // refused file would be noticed.
    ASSERT_TRUE(gCustom->Init("Coral"));
    for (const char* body : bodies) {
        WriteFile(gData->GamesFolder() + "/Bad.gam", body);
        // The file is written directly, not through SaveStudioGame, so the list of games is read
        // again before Init looks up the name.
        gData->Refresh_NewGames();
        EXPECT_FALSE(gCustom->Init("Bad")) << body;
        EXPECT_EQ(gCustom->GameName, "Coral") << body;
        EXPECT_EQ(gCustom->MOrder, 2) << body;
    }
}

TEST_F(CustomTest, StudioGamesAreTheGamFilesOfTheFolder) {
    for (const char* f :
         {"A.gam", "B.GAM", "notes.txt", "Cgam", ".gam", "D.gamx", "..gam", "...gam", ".E.gam"})
        WriteFile(gData->GamesFolder() + "/" + f, "\"x\"\r\n10,4,13,0,1,2,0\r\n");
    // The first entry is the number of games as text, then the names without their ending. The
    // ending matches in either case, but a name that is empty or starts with a dot is left out:
    // "..gam" would be a game called ".".
    EXPECT_EQ(gCustom->GetStudioGames(), (QStringList{"2", "A", "B"}));
}

TEST_F(CustomTest, LoadGameFileTakesTheHeaderValues) {
    QString path = WriteFile(home->Path() + "/Spider Single Suit-42.lw0",
                             Header("Spider Single Suit", QVariant(qlonglong(42)), kSingleSuitValues));
    // Time, moves, score and percentage come first in the list and have no counterpart among the
    // fields checked here; the fifth value, 1, is the one that lands in GOrder.
    ASSERT_TRUE(gCustom->LoadGameFile(path));
    EXPECT_EQ(gCustom->GameName, "Spider Single Suit");
    EXPECT_EQ(gCustom->GOrder, 1);
    EXPECT_EQ(gCustom->GBase, 2);
    EXPECT_EQ(gCustom->GCards, 3);
    EXPECT_EQ(gCustom->HOrder, 4);
    EXPECT_EQ(gCustom->HSpace, 13);
    EXPECT_EQ(gCustom->HPiles, 10);
    EXPECT_EQ(gCustom->HAK, 0);
    EXPECT_EQ(gCustom->HMulti, 1);
    EXPECT_EQ(gCustom->RPiles, 4);
    EXPECT_EQ(gCustom->RCards, 5);
    EXPECT_EQ(gCustom->MOrder, 0);
    EXPECT_EQ(gCustom->Suits, 0);
}

TEST_F(CustomTest, DamagedHeadersLeaveTheDefinitionAlone) {
    // Changes one entry in a copy of the valid list, so each body has a single fault. Indexes
    // count from time as 0: with(9, 12) sets HPiles to 12 and leaves the other fifteen values
    // valid.
    auto with = [](int index, int value) {
        QList<int> v = kSingleSuitValues;
        v[index] = value;
        return v;
    };
    QByteArray good = Header("Spider", QVariant(qlonglong(7)), kSingleSuitValues);
    // Elements of a braced list are evaluated in order, which matters here: replace changes good
    // itself, so the half-length cut has to be taken before it.
    QByteArray bodies[] = {
        Header("Spider", QVariant(qlonglong(7)), with(9, 12)),  // HPiles
        Header("Spider", QVariant(qlonglong(7)), with(15, 3)),  // Suits
        Header("Spider", QVariant(qlonglong(7)), with(14, 6)),  // MOrder
        Header("Spider", QVariant(qlonglong(7)), with(8, 14)),  // HSpace
        Header("Spider", QVariant(qlonglong(7)), with(3, 101)), // percentage
        Header("../x", QVariant(qlonglong(7)), kSingleSuitValues),
        Header("Spider", QVariant(QString("seven")), kSingleSuitValues),
        good.left(good.size() / 2),
        good.replace(" 13 ", "thirteen"),
        QByteArray(),
    };
    ASSERT_TRUE(gCustom->Init("Plaza"));
    for (const QByteArray& body : bodies) {
        QString path = WriteFile(home->Path() + "/bad.lw0", body);
        QString error;
        EXPECT_FALSE(gCustom->LoadGameFile(path, &error)) << body.constData();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(gCustom->GameName, "Plaza");
        EXPECT_EQ(gCustom->MOrder, 1);
    }
    // The error argument may be omitted, and a file that doesn't exist is refused like a damaged
    // one.
    EXPECT_FALSE(gCustom->LoadGameFile(home->Path() + "/missing.lw0"));
}

// Needs no fixture, since OrderName is called without an mStudio object.
TEST(OrderNames, Table) {
    const char* names[] = {"Down Same Suit",   "Down Alternate Color",    "Down Same Color",
                           "Down Other Suits", "Down Regardless of Suit", "Any Card"};
    for (qint16 i = 0; i < 6; ++i)
        EXPECT_EQ(mStudio::OrderName(i), names[i]);
    // Valid indexes run from 0 to 5; the nearest value on either side gives an empty string.
    EXPECT_EQ(mStudio::OrderName(6), "");
    EXPECT_EQ(mStudio::OrderName(-1), "");
}
