#pragma once

#include <QString>

// What the Rules window fills in from the current game definition (gCustom).
struct RulesTexts {
    QString Game;    // lbGame: the game's name
    QString Tab;     // lbTab: "(10 Piles )"
    QString HOrder;  // lbHOrder: how single cards build on the tableau
    QString MOrder;  // lbMOrder: the order a moved group keeps
    QString MOrder1; // lbMOrder1: the order of a run of thirteen sent home (the same order)
    QString Space;   // lbSpace: the card an empty tableau pile takes
};

namespace frmRulesLogic {
RulesTexts FillRules();
} // namespace frmRulesLogic
