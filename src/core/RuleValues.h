#pragma once

#include <QtGlobal>

// How a card may lie on another in a game's orders (HOrder, MOrder). Every order runs down:
// the upper card one rank below the lower one, with the colour or suit test the name gives.
enum OrderCode : qint16 {
    ocDownSameSuit = 0,
    ocDownAlternateColor = 1,
    ocDownSameColor = 2,
    ocDownOtherSuits = 3,
    ocDownRegardlessOfSuit = 4,
    ocAnyCard = 5, // ranks not looked at
};

// The suits in play (Suits): every card of a one-suit game counts as one suit.
enum SuitsCode : qint16 { scOneSuit = 0, scTwoSuits = 1, scFourSuits = 2 };

// The rank an empty tableau pile takes (HSpace): 0 (Ace) to 12 (King), or this for any card.
inline constexpr qint16 kAnyRank = 13;

// The twelve rule values of a game: what a game definition holds and a saved game's header
// keeps, so a saved game deals with the rules it was played with.
struct RuleValues {
    qint16 GOrder = 0;
    qint16 GBase = 0;
    qint16 GCards = 0;
    qint16 HOrder = 0;
    qint16 HSpace = 0;
    qint16 HPiles = 0;
    qint16 HAK = 0;
    qint16 HMulti = 0;
    qint16 RPiles = 0;
    qint16 RCards = 0;
    qint16 MOrder = 0;
    qint16 Suits = 0;

    bool operator==(const RuleValues&) const = default;
};
