#pragma once

#include <QtGlobal>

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
