#include "HeadlessDeal.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mStudio.h"

#include <vector>

namespace {
// Finds card ids by value after a deal, so rules can be tried on chosen cards.
class RulesTest : public CoreTest {
protected:
    void Deal(const char* game) { ASSERT_TRUE(DealHeadless(game, QVariant(qlonglong(11)))); }
    // The card of a rank and suit (suit as four suits count it), first copy.
    qint16 Card(int rank, int suit4) const {
        for (qint16 id = 0; id < 104; ++id)
            if (gPlay->DeckValue(id) == suit4 * 13 + rank) return id;
        return -1;
    }
};
} // namespace

TEST_F(RulesTest, RankSteps) {
    Deal("Spider");
    const qint16 ace = Card(0, 0), two = Card(1, 0), king = Card(12, 0), queen = Card(11, 0);
    struct Case {
        qint16 b, t;
        int iNum;
        bool ak, ok;
    } cases[] = {
        {two, ace, -1, false, true},   {ace, two, -1, false, false},  {ace, king, -1, true, true},
        {ace, king, -1, false, false}, {king, ace, -1, true, false},  {king, ace, 1, true, true},
        {king, ace, 1, false, false},  {ace, two, 1, false, true},    {ace, two, 0, false, true},
        {two, ace, 0, false, true},    {king, queen, 0, false, true}, {ace, king, 0, true, true},
        {king, ace, 0, true, true},    {two, ace, 7, false, false},   {two, two, -1, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gPlay->CheckNum(c.b, c.t, c.iNum, 3, c.ak), c.ok)
            << gPlay->Num(c.b) << " " << gPlay->Num(c.t) << " " << c.iNum << " " << c.ak;
    EXPECT_FALSE(gPlay->CheckNum(two, ace, 7, 1, true)) << "an unknown step fails whatever the suit test";
}

TEST_F(RulesTest, OrdersWithFourSuits) {
    Deal("Spider");
    // Two of spades (suit 0, black) under: aces of each suit.
    const qint16 two = Card(1, 0);
    struct Case {
        int order;
        int aceSuit;
        bool ok;
    } cases[] = {
        {0, 0, true}, {0, 2, false}, {0, 1, false}, // same suit
        {1, 1, true}, {1, 3, true},  {1, 2, false}, // other colour
        {2, 2, true}, {2, 0, true},  {2, 1, false}, // same colour
        {3, 1, true}, {3, 2, true},  {3, 0, false}, // other suit
        {4, 0, true}, {4, 3, true},                 // rank only
        {5, 0, true}, {6, 0, false}, {-1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gPlay->CheckOrder(two, Card(0, c.aceSuit), c.order, false), c.ok)
            << "order " << c.order << " ace of suit " << c.aceSuit;
    EXPECT_TRUE(gPlay->CheckOrder(two, Card(1, 3), 5, false)) << "any card: equal ranks too";
}

TEST_F(RulesTest, OrdersWithOneAndTwoSuits) {
    Deal("Spider Single Suit");
    qint16 two = Card(1, 0), ace = Card(0, 3);
    for (int order : {0, 2, 4})
        EXPECT_TRUE(gPlay->CheckOrder(two, ace, order, false)) << order;
    for (int order : {1, 3})
        EXPECT_FALSE(gPlay->CheckOrder(two, ace, order, false)) << order;
    gPlay->ClearAll();
    Deal("Spider Two Suit");
    two = Card(1, 0);             // suit 0
    qint16 otherAce = Card(0, 2); // value 26: suit 1
    qint16 sameAce = Card(0, 1);  // value 13: suit 0
    for (int order : {1, 3}) {
        EXPECT_TRUE(gPlay->CheckOrder(two, otherAce, order, false)) << order;
        EXPECT_FALSE(gPlay->CheckOrder(two, sameAce, order, false)) << order;
    }
}

TEST_F(RulesTest, RunsThatMayBePickedUp) {
    Deal("Spider"); // runs of one suit, king down to ace, no turn from ace to king
    // Values as the deck counts them: suit * 13 + rank, ace 0; the second pack from 52.
    constexpr qint16 spade = 0, heart = 13, second = 52;
    constexpr qint16 A = 0, Seven = 6, Nine = 8, J = 10, Q = 11, K = 12;
    struct Case {
        const char* what;
        std::vector<qint16> pile; // bottom first, all face up
        qint16 from;              // the position picked up
        qint16 above;             // how many cards above it go along
        bool movable;
    } cases[] = {
        {"the top card alone", {spade + Nine, heart + K}, 1, 0, true},
        {"a run of one suit", {spade + K, spade + Q, spade + J}, 0, 2, true},
        {"the top of a run", {spade + K, spade + Q, spade + J}, 1, 1, true},
        {"one suit across both packs", {spade + K, second + spade + Q}, 0, 1, true},
        {"a suit break", {spade + K, heart + Q, spade + J}, 0, 2, false},
        {"above the suit break", {spade + K, heart + Q, spade + J}, 1, 1, false},
        {"a rank going up", {spade + Q, spade + K}, 0, 1, false},
        {"a rank left out", {spade + Nine, spade + Seven}, 0, 1, false},
        {"no turn from ace to king", {spade + A, spade + K}, 0, 1, false},
        {"a count past the top never reads outside", {spade + K, spade + Q}, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableBuilder::GatherAll();
        for (qint16 value : c.pile)
            ASSERT_GE(TableBuilder::Put(value, ccHome, 0, true), 0);
        EXPECT_EQ(gPlay->IsRunMovable(gPlay->GetPicID(ccHome, 0, c.from), c.above), c.movable);
    }
}
