#pragma once

#include <QString>

#include <array>

// The screen width in twips, set by the board when it is laid out; the table is centred on it.
extern qint32 ScreenWidth;

enum CellCode : qint16 { ccHome = 0, ccStock = 1, ccWaste = 2, ccGoal = 3, ccRes = 4 };
inline constexpr int kCellCount = 5;

// The play definition of the game being dealt: piles, places and rules of every cell.
// Written only by mStudio::SetupLayout before each deal; read by the card-play engine.
class cGames {
public:
    struct CellLayout {
        qint16 Piles = 0;
        qint16 Cards = 0;
        qint32 Order = 0;
        qint16 AK = 0;
        qint16 StartX = 0, StartY = 0;
        qint16 PileWidth = 0, PosWidth = 0;
        qint16 Div = 0, DivWidth = 0;
        qint32 PileOrder = 0;
    };

    // The tableau: its places and order, and the rules only it has.
    struct HomeLayout {
        CellLayout Cell;
        qint16 EmptyNum = 0;  // the rank an empty pile takes; kAnyRank for any card
        qint16 MultiMove = 0; // 1: groups of cards may be moved
        qint32 HomeType = 0;
        qint32 MultiOrder = 0; // the OrderCode a group is picked up by
        qint32 SuitType = 0;   // the SuitsCode of the cards
        qint16 CardsOpen = 0;  // how many of the last cards dealt lie face up
    };
    void Home(const HomeLayout& home);
    // The foundations.
    struct GoalLayout {
        CellLayout Cell;
        qint32 GoalType = 0;
    };
    void Goal(const GoalLayout& goal);
    // The stock: its place, and how its cards are dealt.
    struct StockLayout {
        CellLayout Cell;
        qint32 StockMove = 0;
        qint16 StockNum = 0;
        qint32 StockType = 0;
    };
    void Stock(const StockLayout& stock);
    void Waste(const CellLayout& waste);
    // The reserve (free cells); its cards have no order.
    struct ResLayout {
        CellLayout Cell;
        qint16 ResNum = 0;
    };
    void Res(const ResLayout& res);
    // What the whole table shares.
    struct Extent {
        qint16 BaseX = 0, BaseY = 0; // the table's size in twips
        qint16 TotalCards = 0;
        qint16 Redeals = 0;
        QString Tag;
        bool DisAutoPlay = false; // automatic play cannot be switched once a game is dealt
        qint16 GoalDiv = 0;
    };
    void Ext(const Extent& ext);

    qint16 Piles(int cell) const { return Layout(cell).Piles; }
    qint16 Cards(int cell) const { return Layout(cell).Cards; }
    qint16 AK(int cell) const { return Layout(cell).AK; }
    qint32 Order(int cell, int pile = 0) const;
    qint32 HomePileOrder() const { return m_cells[ccHome].PileOrder; }
    const CellLayout& Layout(int cell) const {
        return cell >= 0 && cell < kCellCount ? m_cells[cell] : m_none;
    }

    qint32 MultiOrder() const { return m_multiOrder; }
    bool MultiMove() const { return m_multiMove != 0; }
    qint32 GoalType() const { return m_goalType; }
    qint32 StockType() const { return m_stockType; }
    qint32 StockMove() const { return m_stockMove; }
    QString Tag() const { return m_tag; }
    qint32 HomeType() const { return m_homeType; }
    qint32 SuitType() const { return m_suitType; }
    qint16 EmptyNum() const { return m_emptyNum; }
    qint16 TotalCards() const { return m_totalCards; }
    qint16 BaseX() const { return m_baseX; }
    qint16 BaseY() const { return m_baseY; }
    bool DisAutoPlay() const { return m_disAutoPlay; }
    qint16 CardsOpen() const { return m_cardsOpen; }
    qint16 GoalDiv() const { return m_goalDiv; }
    qint16 ResNum() const { return m_resNum; }
    qint16 Redeals() const { return m_redeals; }
    qint16 StockNum() const { return m_stockNum; }

    // The name of the game the layout was built for (the foundations of "Petal" fan out).
    QString GameName;

    // Screen position of a place, in twips. Computed in 32 bits so wide screens do not wrap.
    // closed: the face-down cards below the place in its tableau pile (60 twips apart; the open
    // ones above them PosWidth apart); the caller counts them, so the layout never asks the engine.
    qint32 GetCordX(int cell, int pile, int pos) const;
    qint32 GetCordY(int cell, int pile, int pos, int closed = 0) const;
    // Both at once, as the engine asks for them on every placement (defined below, inline).
    struct Cord {
        qint32 x, y;
    };
    Cord GetCord(int cell, int pile, int pos, int closed = 0) const;

private:
    // How many steps back a stock or waste position lies (a step every few cards).
    static qint32 StockStep(int pos);
    // The foundations fan out (see GameName).
    bool PetalGoals() const;
    // The stock and the waste stack their cards; the other cells lay out piles in rows.
    static bool Stacked(int cell) { return cell == ccStock || cell == ccWaste; }
    static qint32 Columns(const CellLayout& c) { return c.Div > 0 ? c.Div : 1; }

    CellLayout m_cells[kCellCount];
    CellLayout m_none;
    qint32 m_goalType = 0, m_stockType = 0, m_stockMove = 0, m_homeType = 0, m_multiOrder = 0, m_suitType = 0;
    qint16 m_emptyNum = 0, m_resNum = 0, m_multiMove = 0, m_redeals = 0, m_cardsOpen = 0, m_totalCards = 0;
    qint16 m_baseX = 0, m_baseY = 0, m_stockNum = 0, m_goalDiv = 0;
    bool m_disAutoPlay = false;
    QString m_tag;
};

namespace CordDetail {
// The square root rounded to the nearest whole number (never a tie for a whole pos), halved,
// in integers.
constexpr qint32 StockStepOf(qint32 pos) {
    if (pos <= 0) return 0;
    qint64 root = 0;
    while ((root + 1) * (root + 1) <= pos)
        ++root;
    return qint32((pos - root * root > root ? root + 1 : root) / 2);
}
// Every stock position a deal of up to 255 cards uses, worked out once.
inline constexpr auto kStockSteps = [] {
    std::array<qint8, 256> steps{};
    for (int pos = 0; pos < 256; ++pos)
        steps[size_t(pos)] = qint8(StockStepOf(pos));
    return steps;
}();
} // namespace CordDetail

inline qint32 cGames::StockStep(int pos) {
    return pos >= 0 && pos < 256 ? CordDetail::kStockSteps[size_t(pos)] : CordDetail::StockStepOf(pos);
}

inline cGames::Cord cGames::GetCord(int cell, int pile, int pos, int closed) const {
    const CellLayout& c = Layout(cell);
    qint32 x, y;
    if (Stacked(cell)) {
        const qint32 back = StockStep(pos) * c.PosWidth;
        x = c.StartX - back;
        y = c.StartY - back;
    } else {
        const qint32 columns = Columns(c);
        qint32 fan = pos * c.PosWidth;
        if (cell == ccHome && closed > 0) fan = closed * 60 + (pos - closed) * c.PosWidth;
        x = c.StartX + pile % columns * c.PileWidth;
        y = c.StartY + pile / columns * c.DivWidth + fan;
        if (cell == ccGoal && pos > 0 && PetalGoals()) y += 250;
    }
    // The table is centred: half the room left over, a half rounded to even, all in integers.
    const qint64 twice = qint64(ScreenWidth) - m_baseX + 2 * qint64(x);
    const qint64 half = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    return {qint32((twice & 1) && (half & 1) ? half + 1 : half), m_baseY + y + 360};
}

inline qint32 cGames::GetCordX(int cell, int pile, int pos) const {
    return GetCord(cell, pile, pos).x;
}

inline qint32 cGames::GetCordY(int cell, int pile, int pos, int closed) const {
    return GetCord(cell, pile, pos, closed).y;
}
