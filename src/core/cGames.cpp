#include "core/cGames.h"

#include <cmath>

qint32 ScreenWidth = 15360;

void cGames::Home(const HomeLayout& home) {
    m_cells[ccHome] = home.Cell;
    m_emptyNum = home.EmptyNum;
    m_multiMove = home.MultiMove;
    m_homeType = home.HomeType;
    m_multiOrder = home.MultiOrder;
    m_suitType = home.SuitType;
    m_cardsOpen = home.CardsOpen;
}

void cGames::Stock(qint16 piles, qint32 stockMove, qint16 startX, qint16 startY, qint16 posWidth,
                   qint16 stockNum, qint32 stockType) {
    CellLayout& c = m_cells[ccStock];
    c = {};
    c.Piles = piles;
    c.StartX = startX;
    c.StartY = startY;
    c.PosWidth = posWidth;
    m_stockMove = stockMove;
    m_stockNum = stockNum;
    m_stockType = stockType;
}

void cGames::Waste(qint16 piles, qint16 startX, qint16 startY, qint16 pileWidth, qint16 cards,
                   qint16 posWidth) {
    CellLayout& c = m_cells[ccWaste];
    c = {};
    c.Piles = piles;
    c.StartX = startX;
    c.StartY = startY;
    c.PileWidth = pileWidth;
    c.Cards = cards;
    c.PosWidth = posWidth;
}

void cGames::Goal(qint16 piles, qint32 order, qint16 cards, qint32 goalType, qint16 ak, qint16 startX,
                  qint16 startY, qint16 pileWidth, qint16 posWidth, qint16 div, qint16 divWidth,
                  qint32 pileOrder) {
    m_cells[ccGoal] = {piles,     cards,    order, ak,       startX,   startY,
                       pileWidth, posWidth, div,   divWidth, pileOrder};
    m_goalType = goalType;
}

void cGames::Res(qint16 piles, qint16 cards, qint16 startX, qint16 startY, qint16 pileWidth, qint16 posWidth,
                 qint16 div, qint16 divWidth, qint32 pileOrder, qint16 cResNum) {
    m_cells[ccRes] = {piles, cards, 0, 0, startX, startY, pileWidth, posWidth, div, divWidth, pileOrder};
    m_resNum = cResNum;
}

void cGames::Ext(qint16 baseX, qint16 baseY, qint16 cards, qint16 cRedeals, const QString& tag,
                 bool cDisAutoPlay, qint16 goalDiv) {
    m_baseX = baseX;
    m_baseY = baseY;
    m_totalCards = cards;
    m_redeals = cRedeals;
    m_tag = tag;
    m_disAutoPlay = cDisAutoPlay;
    m_goalDiv = goalDiv;
}

qint32 cGames::Order(int cell, int) const {
    return Layout(cell).Order;
}

bool cGames::PetalGoals() const {
    return GameName == QLatin1String("Petal");
}
