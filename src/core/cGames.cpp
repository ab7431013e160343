#include "core/cGames.h"

#include "core/Numbers.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"

#include <cmath>

qint32 ScreenWidth = 15360;

void cGames::Home(qint16 piles, qint32 order, qint16 cards, qint16 ak, qint16 emptyNum, qint16 multiMove,
                  qint16 startX, qint16 startY, qint16 pileWidth, qint16 posWidth, qint16 div,
                  qint16 divWidth, qint32 pileOrder, qint32 cHomeType, qint32 cMultiOrder, qint32 suitType,
                  qint16 cCardsOpen) {
    m_cells[ccHome] = {piles,     cards,    order, ak,       startX,   startY,
                       pileWidth, posWidth, div,   divWidth, pileOrder};
    m_emptyNum = emptyNum;
    m_multiMove = multiMove;
    m_homeType = cHomeType;
    m_multiOrder = cMultiOrder;
    m_suitType = suitType;
    m_cardsOpen = cCardsOpen;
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

const cGames::CellLayout& cGames::Layout(int cell) const {
    return cell >= 0 && cell < kCellCount ? m_cells[cell] : m_none;
}

qint32 cGames::Order(int cell, int) const {
    return Layout(cell).Order;
}

cGames::Cord cGames::GetCord(int cell, int pile, int pos, int closed) const {
    const CellLayout& c = Layout(cell);
    if (cell == ccStock || cell == ccWaste) {
        qint32 k = pos > 0 ? static_cast<qint32>(RoundHalfEven(std::sqrt(double(pos)))) / 2 : 0;
        return {c.StartX - k * c.PosWidth, c.StartY - k * c.PosWidth};
    }
    qint32 div = c.Div > 0 ? c.Div : 1;
    qint32 column = pile % div;
    qint32 row = pile / div;
    qint32 x = c.StartX + column * c.PileWidth;
    qint32 fan = pos * c.PosWidth;
    if (cell == ccHome && closed > 0) fan = closed * 60 + (pos - closed) * c.PosWidth;
    qint32 y = c.StartY + row * c.DivWidth + fan;
    if (cell == ccGoal && pos > 0 && GameName == QLatin1String("Petal")) y += 250;
    return {x, y};
}

qint32 cGames::GetCordX(int cell, int pile, int pos) const {
    double shift = (double(ScreenWidth) - double(m_baseX)) / 2.0;
    return static_cast<qint32>(RoundHalfEven(shift + GetCord(cell, pile, pos, 0).x));
}

qint32 cGames::GetCordY(int cell, int pile, int pos, int closed) const {
    return m_baseY + GetCord(cell, pile, pos, closed).y + 360;
}
