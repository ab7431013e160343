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

void cGames::Goal(const GoalLayout& goal) {
    m_cells[ccGoal] = goal.Cell;
    m_goalType = goal.GoalType;
}

void cGames::Stock(const StockLayout& stock) {
    m_cells[ccStock] = stock.Cell;
    m_stockMove = stock.StockMove;
    m_stockNum = stock.StockNum;
    m_stockType = stock.StockType;
}

void cGames::Waste(const CellLayout& waste) {
    m_cells[ccWaste] = waste;
}

void cGames::Res(const ResLayout& res) {
    m_cells[ccRes] = res.Cell;
    m_cells[ccRes].Order = 0;
    m_cells[ccRes].AK = 0;
    m_resNum = res.ResNum;
}

void cGames::Ext(const Extent& ext) {
    m_baseX = ext.BaseX;
    m_baseY = ext.BaseY;
    m_totalCards = ext.TotalCards;
    m_redeals = ext.Redeals;
    m_tag = ext.Tag;
    m_disAutoPlay = ext.DisAutoPlay;
    m_goalDiv = ext.GoalDiv;
}

// The second argument is ignored: all piles of a cell share one order.
qint32 cGames::Order(int cell, int) const {
    return Layout(cell).Order;
}

bool cGames::PetalGoals() const {
    // The match is exact and case counts, so "petal" gives false.
    return GameName == QLatin1String("Petal");
}
