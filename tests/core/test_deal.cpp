#include "HeadlessDeal.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/Numbers.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "platform/ArtProvider.h"
#include "platform/BasicRnd.h"

#include <unistd.h>
#include <vector>

namespace {
class DealTest : public CoreTest {
protected:
    // The screen width is fixed before any layout is computed, since the expected coordinates
    // below depend on it. The board is attached before the first deal so that it records every box
    // from the start.
    void SetUp() override {
        CoreTest::SetUp();
        ScreenWidth = 15360;
        gPlay->SetBoard(&board);
    }
    // gPlay holds a plain pointer to a member of this fixture, so it is detached before the base
    // class tears down and before the board is destroyed.
    void TearDown() override {
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    bool Deal(const char* game, const QVariant& no, qint16 piles = 10) {
        return DealHeadless(game, no, piles);
    }
    // Lists the card values in id order, so the index is the card's id. A value runs from 0 to
    // 103: value % 13 is the rank, with 0 for an Ace, and value / 13 is one of eight suit piles.
    QVector<qint16> Deck() const {
        QVector<qint16> d;
        for (qint16 i = 0; i < gPlay->TotalCards(); ++i)
            d.append(gPlay->DeckValue(i));
        return d;
    }
    HeadlessBoard board;
};
} // namespace

TEST_F(DealTest, GameOneDealsAsItAlwaysDid) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(1))));
    // Literal values, not computed ones: a change in the generator, the rounding or the draw order
    // shows up here even if the deck is still well shuffled.
    const qint16 first[] = {41, 5, 10, 49, 4, 12, 38, 31, 95, 24, 69, 93};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gPlay->DeckValue(qint16(i)), first[i]) << i;
    EXPECT_EQ(gPlay->DeckValue(103), 97);
    // Sorting a copy must give 0 to 103 with no gap, which rules out a card that is doubled or
    // lost.
    QVector<qint16> sorted = Deck();
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 104; ++i)
        ASSERT_EQ(sorted[i], i) << "the deck is a permutation";
}

TEST_F(DealTest, SameNumberSameDealAndNumericTextDealsAsItsNumber) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(123456))));
    QVector<qint16> a = Deck();
    // The table is cleared between deals, so an equal deck comes from the number and not from
    // cards left lying.
    gPlay->ClearAll();
    ASSERT_TRUE(Deal("Spider", QVariant(QString("123456"))));
    EXPECT_EQ(Deck(), a);
    gPlay->ClearAll();
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(123457))));
    EXPECT_NE(Deck(), a);
    gPlay->ClearAll();
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(32))));
    QVector<qint16> g32 = Deck();
    gPlay->ClearAll();
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(8193))));
    EXPECT_EQ(Deck(), g32) << "a property of the generator, kept so old numbers deal alike";
}

TEST_F(DealTest, TheDealOfTenPiles) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(777))));
    // Ids follow the stock from bottom to top, 0 to 103, and dealing takes from the top. The 44th
    // card is therefore 103 - 43 = 60, and 59 is left on top of the stock.
    EXPECT_EQ(gPlay->GetPicID(ccHome, 0, 0), 103) << "the first card dealt is the last one put on the stock";
    EXPECT_EQ(gPlay->GetPicID(ccHome, 3, 4), 60) << "the 44th card dealt";
    EXPECT_EQ(gPlay->GetTopPicID(ccStock, 0), 59);
    EXPECT_EQ(gPlay->GetTop(ccStock, 0), 59);
    for (qint16 pos = 0; pos < 60; ++pos)
        EXPECT_FALSE(gPlay->FaceMode(gPlay->GetPicID(ccStock, 0, pos)));
    for (qint16 p = 0; p < 10; ++p) {
        qint16 top = gPlay->GetTop(ccHome, p);
        // 44 cards over ten piles make four full rows and four cards more: piles 0 to 3 hold five
        // cards, the others four. Tops are zero-based, hence 4 and 3.
        EXPECT_EQ(top, p < 4 ? 4 : 3) << p;
        EXPECT_TRUE(gPlay->FaceMode(gPlay->GetTopPicID(ccHome, p)));
        // Only the top card lies face up, so the number of closed cards equals the index of the
        // top: a pile of five has top 4 and 4 closed.
        EXPECT_EQ(gPlay->ClosedCards(p), top);
        // The tables are kept in both directions, from place to card and from card to place. Each
        // card found by place must report that same place.
        for (qint16 pos = 0; pos <= top; ++pos) {
            qint16 id = gPlay->GetPicID(ccHome, p, pos);
            EXPECT_EQ(gPlay->Cell(id), ccHome);
            EXPECT_EQ(gPlay->Pile(id), p);
            EXPECT_EQ(gPlay->Pos(id), pos);
        }
    }
    for (qint16 f = 0; f < 8; ++f)
        EXPECT_EQ(gPlay->GetTop(ccGoal, f), -1);
    // Boxes: markers and cards where the layout puts them.
    for (int f = 0; f < 8; ++f) {
        const auto* m = board.Find(BoxKind::Right, f);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->picture, (BoxPicture{BoxPicture::Marker, 13}));
        EXPECT_TRUE(m->visible);
        EXPECT_EQ(m->pos, QPointF(gGames->GetCordX(ccGoal, f, 0), 560));
    }
    EXPECT_EQ(board.Find(BoxKind::Home, 9)->picture, (BoxPicture{BoxPicture::Marker, 14}));
    EXPECT_EQ(board.Find(BoxKind::Stock, 0)->picture, (BoxPicture{BoxPicture::Marker, 15}));
    // Each card has its own box. Home and foundation boxes number one more than the piles in play:
    // 11 for ten piles and 9 for eight.
    EXPECT_EQ(board.Count(BoxKind::Card), 104);
    EXPECT_EQ(board.Count(BoxKind::Right), 9);
    EXPECT_EQ(board.Count(BoxKind::Home), 11);
    qint16 top0 = gPlay->GetTopPicID(ccHome, 0);
    const auto* card = board.Find(BoxKind::Card, top0);
    // Closed cards are spaced 60 apart, so the fifth card of pile 0 lies 4 * 60 = 240 below the
    // pile's start at 2200.
    EXPECT_EQ(card->pos, QPointF(1905, 2200 + 4 * 60));
    EXPECT_EQ(card->picture.kind, BoxPicture::Face);
    EXPECT_EQ(card->moves, 1 + 3) << "placed on the stock at once, then dealt in two steps";
    EXPECT_EQ(board.Find(BoxKind::Card, 59)->picture, (BoxPicture{BoxPicture::Back, 7}));
    EXPECT_GT(board.processEventsCalls, 104 + 44) << "pending events run after every card";
}

TEST_F(DealTest, TheDealOfSixPilesAndTheEmptyPileMarker) {
    // Goes through the steps one by one because the pile count changes after gCustom->Init.
    // SetupLayout must run after the change, or the deal would use the layout of before.
    ASSERT_TRUE(gCustom->Init("Spider"));
    gCustom->HPiles = 6;
    gCustom->HSpace = 12;
    mStudio::SetupLayout();
    ASSERT_TRUE(gPlay->Init(QVariant(qlonglong(5))));
    for (qint16 p = 0; p < 6; ++p)
        EXPECT_EQ(gPlay->GetTop(ccHome, p), p < 2 ? 7 : 6) << p;
    EXPECT_EQ(board.Find(BoxKind::Home, 0)->picture, (BoxPicture{BoxPicture::Marker, 12}));
    EXPECT_EQ(gPlay->GetTop(ccStock, 0), 59);
}

TEST_F(DealTest, CardValuesBySuitsInPlay) {
    // How a value becomes a suit depends on the game. With four suits the suit piles simply
    // repeat: 51 is in pile 3 and has suit 3, 52 is in pile 4 and has suit 0. With two suits they
    // go in pairs: 25 (pile 1) has suit 0, 26 (pile 2) suit 1, 77 (pile 5) suit 0 and 78 (pile 6)
    // suit 1. With one suit all give 0.
    struct Case {
        const char* game;
        qint16 value, suit;
    } cases[] = {{"Spider", 51, 3},
                 {"Spider", 52, 0},
                 {"Spider", 27, 2},
                 {"Spider Two Suit", 25, 0},
                 {"Spider Two Suit", 26, 1},
                 {"Spider Two Suit", 77, 0},
                 {"Spider Two Suit", 78, 1},
                 {"Spider Single Suit", 51, 0},
                 {"Spider Single Suit", 103, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Deal(c.game, QVariant(qlonglong(99))));
        // The deck is indexed by id, so the position of the wanted value is the id of the card
        // that carries it in this deal.
        qint16 id = qint16(Deck().indexOf(c.value));
        ASSERT_GE(id, 0);
        EXPECT_EQ(gPlay->Suit(id), c.suit) << c.game << " " << c.value;
        EXPECT_EQ(gPlay->Color(id), c.suit == 1 || c.suit == 3 ? 1 : 0);
        EXPECT_EQ(gPlay->Num(id), c.value % 13);
        EXPECT_EQ(gPlay->Suitpile(id), c.value / 13);
        // The card may lie face down, where its box shows a back, so it is turned up first. Face
        // pictures count from 1: in Spider Two Suit, value 78 has rank 0 and suit 1, which gives 0
        // + 13 + 1 = 14.
        gPlay->ChangeFaceMode(id, true);
        EXPECT_EQ(board.Find(BoxKind::Card, id)->picture,
                  (BoxPicture{BoxPicture::Face, c.value % 13 + c.suit * 13 + 1}));
        gPlay->ClearAll();
    }
}

TEST_F(DealTest, BadNumbersAndBadLayoutsAreNeverDealt) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(3))));
    // Kept for comparison: a refused number must leave the cards already dealt in place, so the
    // check has to come before anything is cleared.
    QVector<qint16> before = Deck();
    const QVariant bad[] = {QVariant(QString("12a")), QVariant(QString("")), QVariant(std::nan("")),
                            QVariant(std::numeric_limits<double>::infinity()), QVariant()};
    for (const QVariant& no : bad) {
        // Cleared in each round, so the count of 1 means one message for this number alone.
        messages->texts.clear();
        EXPECT_FALSE(gPlay->Init(no));
        EXPECT_EQ(messages->texts.size(), 1);
        EXPECT_EQ(Deck(), before) << "the table is untouched";
    }
    gCustom->Suits = 3;
    mStudio::SetupLayout();
    EXPECT_FALSE(gPlay->Init(QVariant(qlonglong(3))));
    // Restores the game's own settings, so that the next refusal is caused by the eleventh pile
    // and not by the suit count set above.
    ASSERT_TRUE(gCustom->Init("Spider"));
    gCustom->HPiles = 11;
    mStudio::SetupLayout();
    EXPECT_FALSE(gPlay->Init(QVariant(qlonglong(3))));
    EXPECT_EQ(Deck(), before);
}

TEST_F(DealTest, ReadersAreTotal) {
    gPlay->ClearAll();
    EXPECT_EQ(gPlay->GetTop(ccHome, 0), -1);
    EXPECT_EQ(gPlay->GetPicID(ccHome, 0, 0), -1);
    EXPECT_EQ(gPlay->GetTopPicID(ccStock, 0), -1);
    EXPECT_EQ(gPlay->ClosedCards(0), 0);
    EXPECT_EQ(gPlay->Num(5), -1);
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(3))));
    // Places inside and outside the tables, up to the limits of qint16. The loops compare nothing:
    // they pass when none of the 175 combinations of calls reads outside an array and brings the
    // test down.
    const qint16 cells[] = {-1, 0, 4, 5, 300, -32768, 32767};
    for (qint16 c : cells)
        for (qint16 p : {qint16(-1), qint16(0), qint16(20), qint16(21), qint16(32767)})
            for (qint16 pos : {qint16(-1), qint16(0), qint16(23), qint16(24), qint16(32767)}) {
                gPlay->GetPicID(c, p, pos);
                gPlay->GetTop(c, p);
                gPlay->GetTopPicID(c, p);
            }
    EXPECT_EQ(gPlay->GetPicID(ccHome, 0, 5), -1) << "above the top";
    EXPECT_EQ(gPlay->GetTop(ccWaste, 0), -1);
    EXPECT_EQ(gPlay->ClosedCards(15), 0);
    // Ids end at 103, so 104 is the first one past the end. The writer ChangeFaceMode has to
    // ignore such an id just as the readers do.
    for (qint16 id : {qint16(-1), qint16(104), qint16(32767)}) {
        EXPECT_EQ(gPlay->Cell(id), -1);
        EXPECT_FALSE(gPlay->FaceMode(id));
        gPlay->ChangeFaceMode(id, true);
    }
}

TEST_F(DealTest, ClearAllAndChangeDecks) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(3))));
    // Gives box 0 an odd height first, because that box outlives the clearing. ClearAll must set
    // it back to 1440, or the next deal would start with a stretched card.
    board.SetSize(BoxKind::Card, 0, 1065, 4000);
    gPlay->ClearAll();
    // One box of each of these kinds remains, with index 0.
    EXPECT_EQ(board.Count(BoxKind::Card), 1);
    EXPECT_EQ(board.Count(BoxKind::Right), 1);
    EXPECT_EQ(board.Count(BoxKind::Home), 1);
    EXPECT_FALSE(board.Find(BoxKind::Card, 0)->visible);
    EXPECT_FALSE(board.Find(BoxKind::Stock, 0)->visible);
    EXPECT_EQ(board.Find(BoxKind::Card, 0)->size, QSizeF(1065, 1440));
    EXPECT_EQ(gPlay->BaseRank(), 0);
    gPlay->ChangeDecks(); // nothing dealt: only the back changes
    EXPECT_EQ(board.Count(BoxKind::Card), 1);
}

TEST_F(DealTest, TheBacksFollowTheStoredDeckAtTheNextDealHoweverItWasStored) {
    // Looks at the top card of the stock, which lies face down after a deal and so shows the
    // current back.
    auto back = [&] { return board.Find(BoxKind::Card, gPlay->GetTopPicID(ccStock, 0))->picture; };
    // ASSERT_TRUE leaves only this lambda when a deal fails; the failure is recorded and the test
    // body carries on.
    auto deal = [&](qlonglong no) { ASSERT_TRUE(Deal("Spider", QVariant(no))); };
    deal(1);
    EXPECT_EQ(back(), (BoxPicture{BoxPicture::Back, 7}));
    ASSERT_TRUE(mCustomize::SetDeckIndex(3));
    deal(2);
    EXPECT_EQ(back(), (BoxPicture{BoxPicture::Back, 3})) << "the Card Deck dialog's write";
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::BackGround, RegKeys::DeckIndex, "5"));
    deal(3);
    EXPECT_EQ(back(), (BoxPicture{BoxPicture::Back, 5})) << "any other write to the store";

    // A deck stored beyond the installed ones reads as deck 7 until such a deck is installed.
    gArtProvider->SetDataFolders({home->Path() + "/nodecks"});
    // One more than the installed decks, so the stored index is out of range now and becomes valid
    // as soon as a single deck is added.
    const qint16 next = qint16(gArtProvider->DeckCount() + 1);
    ASSERT_TRUE(mCustomize::SetDeckIndex(next));
    // Settled, so the store's copy is trusted and nothing but the decks changes from here on.
    ::usleep(150000);
    deal(4);
    deal(5);
    EXPECT_EQ(back(), (BoxPicture{BoxPicture::Back, 7}));
    const QString decks = home->Path() + "/decks";
    // One folder with one picture counts as one deck. The stored index is not written again, so
    // the new back can only come from checking the index against the decks now installed.
    WriteFile(decks + "/carddecks/svg-extra/extra.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    gArtProvider->SetDataFolders({decks});
    ASSERT_EQ(gArtProvider->DeckCount(), next);
    deal(6);
    EXPECT_EQ(back(), (BoxPicture{BoxPicture::Back, next}));
    gArtProvider->UseStandardDataFolders();
}

TEST_F(DealTest, APileLongerThanItsTableKeepsEveryCardOfEveryPile) {
    ASSERT_TRUE(Deal("Spider", QVariant(qlonglong(11))));
    // Reads a pile from the bottom up. An empty pile has top -1, so the loop does not run and the
    // list stays empty.
    auto cards = [](qint16 cell, qint16 pile) {
        // Standard vectors: comparing two empty QVectors trips the sanitizer inside Qt.
        std::vector<qint16> ids;
        for (qint16 pos = 0; pos <= gPlay->GetTop(cell, pile); ++pos)
            ids.push_back(gPlay->GetPicID(cell, pile, pos));
        return ids;
    };
    // Gathers what must not change while pile 0 grows. Pile 0 and the stock are left out because
    // every step alters them. Piles() is used as the last index, so both loops include it.
    auto others = [&] {
        std::vector<std::vector<qint16>> piles;
        for (qint16 p = 1; p <= gGames->Piles(ccHome); ++p)
            piles.push_back(cards(ccHome, p));
        for (qint16 f = 0; f <= gGames->Piles(ccGoal); ++f)
            piles.push_back(cards(ccGoal, f));
        return piles;
    };
    // Two foundations started, so a grown table must carry the other cells along.
    for (qint16 f = 0; f < 2; ++f)
        gPlay->PlaceCard(gPlay->GetTopPicID(ccStock, 0), ccGoal, f, 0, 0, true, true);
    const auto before = others();
    // Taken after the two foundation cards have left, so the stock holds 58. With the 5 cards of
    // pile 0 the loop ends at 63.
    std::vector<qint16> stock = cards(ccStock, 0);
    std::vector<qint16> pile0 = cards(ccHome, 0);
    // Every stock card onto pile 0: 63 cards, more than twice the positions it was given.
    while (!stock.empty()) {
        const qint16 card = stock.back();
        stock.pop_back();
        // The size before the push is the next free position: 5 for the first card, as 0 to 4 are
        // taken.
        gPlay->PlaceCard(card, ccHome, 0, qint16(pile0.size()), 0, true, true);
        pile0.push_back(card);
        // Everything is compared after each card, so a loss while the table grows is caught at the
        // very step that caused it.
        ASSERT_EQ(cards(ccHome, 0), pile0);
        ASSERT_EQ(size_t(gPlay->Pos(card)), pile0.size() - 1);
        ASSERT_EQ(cards(ccStock, 0), stock);
        ASSERT_EQ(others(), before) << "at " << pile0.size();
    }
    EXPECT_EQ(pile0.size(), 63u);
    // Positions above the top still read as no card, also past where the table first ended.
    EXPECT_EQ(gPlay->GetPicID(ccHome, 0, 63), -1);
    EXPECT_EQ(gPlay->GetPicID(ccHome, 1, 40), -1);
}

TEST_F(DealTest, EveryNumberShufflesAsTheGeneratorAndHalfToEvenRoundingSay) {
    // The shuffle as first written, step by step, for numbers across the generator's seeds.
    auto reference = [](double no) {
        QVector<qint16> pool(104), deck(104);
        for (int k = 0; k < 104; ++k)
            pool[k] = qint16(k);
        // Puts the generator into a fixed state first, so the deck depends on the game number
        // alone and not on earlier draws.
        BasicRnd::Rnd(-10);
        int remaining = 104;
        for (int j = 0; j < 104; ++j) {
            // Seeding with the same number before every draw, not once before the loop, is part of
            // the sequence that old game numbers rely on.
            BasicRnd::Randomize(no);
            // Lowered before the draw, so it is the index of the last card still in the pool: 103
            // at first and 0 at the end. The card drawn is replaced by that last one, which keeps
            // the pool without gaps. Rounding half to even matters for exact halves: 2.5 gives 2
            // and 3.5 gives 4.
            --remaining;
            const int index = int(RoundHalfEven(double(BasicRnd::Rnd()) * remaining));
            deck[j] = pool[index];
            pool[index] = pool[remaining];
        }
        return deck;
    };
    // Zero, negative, fractional and very large numbers, and one too small to be a normal double.
    // The loop adds 2000 whole numbers in uneven steps: 7920, 15840, 23757 and so on.
    std::vector<double> numbers = {0, -1, 1e9, 2147483647.0, 0.5, -12345.678, 1e-310};
    for (int i = 1; i <= 2000; ++i)
        numbers.push_back(i * 7919.0 + i % 3);
    for (double no : numbers) {
        ASSERT_TRUE(Deal("Spider", QVariant(no)));
        ASSERT_EQ(Deck(), reference(no)) << no;
    }
}

TEST_F(DealTest, APlaceOutsideTheTablesMovesNothing) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    mStudio::SetupLayout();
    // A crafted layout: more stock piles than the engine keeps tops for.
    gGames->Stock({.Cell = {.Piles = 30, .StartX = 532, .PosWidth = 30}, .StockMove = 2, .StockNum = 1});
    ASSERT_TRUE(gPlay->Init(QVariant(qlonglong(4))));
    auto tops = [] {
        std::vector<qint16> t;
        for (qint16 cell = 0; cell < kCellCount; ++cell)
            for (qint16 pile = 0; pile < 21; ++pile)
                t.push_back(gPlay->GetTop(cell, pile));
        return t;
    };
    const auto before = tops();
    const qint16 card = gPlay->GetTopPicID(ccHome, 0);
    struct Place {
        qint16 cell, pile, pos;
    } outside[] = {{ccStock, 21, 0}, {ccStock, 29, 0}, {ccHome, 11, 0}, {ccGoal, 9, 0}, {ccWaste, 0, 0},
                   {ccRes, 0, 0},    {5, 0, 0},        {-1, 0, 0},      {ccHome, 1, -1}};
    for (const Place& p : outside) {
        gPlay->PlaceCard(card, p.cell, p.pile, p.pos, 0, true, true);
        ASSERT_EQ(tops(), before) << p.cell << " " << p.pile << " " << p.pos;
        ASSERT_EQ(gPlay->Cell(card), ccHome);
        ASSERT_EQ(gPlay->Pile(card), 0);
        ASSERT_EQ(gPlay->GetTopPicID(ccHome, 0), card);
    }
}
