/*
 * Checks where cards lie on the screen and which rule values a game gets from its definition. The
 * definition goes from gCustom through mStudio::SetupLayout into gGames, so a change to gCustom is
 * followed by another SetupLayout before gGames is asked. ScreenWidth is different: it takes part
 * when a coordinate is computed, and a test may change it after the layout is made. Places are in
 * twips, 15 to a pixel here, so the usual width of 15360 is 1024 pixels.
 */
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <cmath>

namespace {
class LayoutTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The width is shared and one test changes it, so it is set afresh for each test.
        ScreenWidth = 15360;
    }
    void Layout(const char* game, qint16 piles = 10) {
        ASSERT_TRUE(gCustom->Init(game));
        // The pile count is replaced after Init, which loads the named game's definition, and
        // before SetupLayout, which works from it.
        gCustom->HPiles = piles;
        mStudio::SetupLayout();
    }
};
} // namespace

// A missing pile moves the start by half the pile distance of 1165, ties rounded to even: one
// gives 582.5 and so 582, three give 1747.5 and so 1748.
TEST_F(LayoutTest, TableauIsCentredWithinTenPiles) {
    struct Case {
        qint16 piles, startX;
    } cases[] = {{10, 0}, {9, 582}, {8, 1165}, {7, 1748}, {6, 2330}};
    for (const Case& c : cases) {
        Layout("Spider", c.piles);
        EXPECT_EQ(gGames->Layout(ccHome).StartX, c.startX) << c.piles;
        EXPECT_EQ(gGames->Piles(ccHome), c.piles);
        EXPECT_EQ(gGames->CardsOpen(), c.piles);
        EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), 1905 + c.startX);
    }
}

TEST_F(LayoutTest, ScreenPlacesOnA15360TwipScreen) {
    Layout("Spider");
    // Ten piles span 9 * 1165 + 1065 = 11550, and half of the remaining 3810 is 1905.
    EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), 1905);
    EXPECT_EQ(gGames->GetCordY(ccHome, 0, 0), 2200);
    EXPECT_EQ(gGames->GetCordX(ccHome, 9, 0), 1905 + 9 * 1165);
    EXPECT_EQ(gGames->GetCordX(ccGoal, 0, 0), 4035);
    EXPECT_EQ(gGames->GetCordX(ccGoal, 7, 0), 4035 + 7 * 1115);
    EXPECT_EQ(gGames->GetCordY(ccGoal, 3, 12), 560) << "foundation cards lie on each other";
    EXPECT_EQ(gGames->GetCordX(ccStock, 0, 0), 2437);
    EXPECT_EQ(gGames->GetCordY(ccStock, 0, 0), 560);
    // The formula simply runs on below zero, giving a place one open-card step above the first
    // card.
    EXPECT_EQ(gGames->GetCordY(ccHome, 0, -1), 2200 - 250) << "position -1 of an empty pile";
    EXPECT_EQ(gGames->GetCordY(ccHome, 2, 3), 2200 + 750);
    // Four face-down cards below: they lie 60 apart, the open cards above them 250.
    EXPECT_EQ(gGames->GetCordY(ccHome, 2, 4, 4), 2200 + 240);
    EXPECT_EQ(gGames->GetCordY(ccHome, 2, 5, 4), 2200 + 240 + 250);
    EXPECT_EQ(gGames->GetCordY(ccGoal, 2, 5, 4), 560) << "only the tableau fans face-down cards";
}

// The offset is 30 times half the rounded square root, the half cut to a whole number. Position 12
// has root 3.46, rounded 3, halved 1 and so 30; position 13 has 3.61, rounded 4, halved 2 and so
// 60.
TEST_F(LayoutTest, StockCreepsUpAndLeft) {
    Layout("Spider");
    struct Case {
        int pos, offset;
    } cases[] = {{0, 0},   {1, 0},   {2, 0},   {3, 30},  {8, 30},   {9, 30},   {12, 30},
                 {13, 60}, {15, 60}, {30, 60}, {31, 90}, {59, 120}, {103, 150}};
    for (const Case& c : cases) {
        EXPECT_EQ(gGames->GetCordX(ccStock, 0, c.pos), 2437 - c.offset) << c.pos;
        EXPECT_EQ(gGames->GetCordY(ccStock, 0, c.pos), 560 - c.offset) << c.pos;
    }
}

TEST_F(LayoutTest, EveryStockPositionStepsByItsRoundedRootHalved) {
    Layout("Spider");
    // The positions a deal uses come from a table, longer stacks from the formula: both, and
    // where one ends and the other begins, against the root taken in floating point.
    for (int pos = 0; pos <= 1100; ++pos) {
        // The division by 2 is done in whole numbers before the multiplication; in floating point
        // an odd root would give steps of 15.
        const int offset = 30 * int(std::lround(std::sqrt(double(pos))) / 2);
        ASSERT_EQ(gGames->GetCordX(ccStock, 0, pos), 2437 - offset) << pos;
        ASSERT_EQ(gGames->GetCordY(ccStock, 0, pos), 560 - offset) << pos;
    }
}

TEST_F(LayoutTest, WideScreensDoNotWrap) {
    Layout("Spider");
    ScreenWidth = 3840 * 15;
    // This comes to 23025 + 10485 = 33510, more than a 16-bit number can hold.
    EXPECT_EQ(gGames->GetCordX(ccHome, 9, 0), (57600 - 11550) / 2 + 9 * 1165);
    ScreenWidth = 15361;
    EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), 1906) << "1905.5 rounds to even";
    ScreenWidth = 15363;
    EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), 1906) << "1906.5 rounds to even";
    // On a screen narrower than the piles the left edge is negative, and ties must go to even
    // there too: (1 - 11550) / 2 is -5774.5.
    ScreenWidth = 1;
    EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), -5774) << "-5774.5 rounds to even";
    ScreenWidth = 3;
    EXPECT_EQ(gGames->GetCordX(ccHome, 0, 0), -5774) << "-5773.5 rounds to even";
}

TEST_F(LayoutTest, RuleValuesFromTheDefinition) {
    Layout("Spider");
    EXPECT_EQ(gGames->MultiOrder(), 0);
    EXPECT_EQ(gGames->Order(ccHome), 4);
    EXPECT_EQ(gGames->Order(ccGoal), 0);
    EXPECT_EQ(gGames->EmptyNum(), 13);
    EXPECT_TRUE(gGames->MultiMove());
    EXPECT_EQ(gGames->TotalCards(), 104);
    EXPECT_EQ(gGames->GoalType(), 13);
    EXPECT_EQ(gGames->StockNum(), 1);
    EXPECT_EQ(gGames->Redeals(), -1);
    EXPECT_TRUE(gGames->DisAutoPlay());
    EXPECT_EQ(gGames->Tag(), "Spider");
    // A second layout replaces the first one's values in gGames, so nothing from Spider may show
    // through here.
    Layout("Scarab");
    EXPECT_EQ(gGames->MultiOrder(), 4);
    EXPECT_EQ(gGames->Order(ccHome), 4);
    EXPECT_EQ(gGames->SuitType(), 2);
    gCustom->HMulti = 0;
    mStudio::SetupLayout();
    EXPECT_TRUE(gGames->MultiMove()) << "group moves are always allowed";
}

TEST_F(LayoutTest, PetalFansItsFoundations) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    // Only the name changes, the definition stays Spider's, so the fanning hangs on the name
    // alone. The second card lies 250 lower than the first and later ones share its place.
    gCustom->GameName = "Petal";
    mStudio::SetupLayout();
    EXPECT_EQ(gGames->GetCordY(ccGoal, 0, 0), 560);
    EXPECT_EQ(gGames->GetCordY(ccGoal, 0, 1), 810);
    EXPECT_EQ(gGames->GetCordY(ccGoal, 0, 5), 810);
}
