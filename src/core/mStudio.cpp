#include "core/mStudio.h"

#include "core/Numbers.h"
#include "core/RuleValues.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cTable.h"
#include "core/mGen.h"

namespace mStudio {

namespace {
struct StdGame {
    const char* name;
    qint16 suits;
    qint16 mOrder;
};
constexpr StdGame kStdGames[] = {
    {"Spider", scFourSuits, ocDownSameSuit},         {"Spider Single Suit", scOneSuit, ocDownSameSuit},
    {"Spider Two Suit", scTwoSuits, ocDownSameSuit}, {"Scarab", scFourSuits, ocDownRegardlessOfSuit},
    {"Plaza", scFourSuits, ocDownAlternateColor},    {"Coral", scFourSuits, ocDownSameColor},
    {"Spider Plus", scFourSuits, ocDownOtherSuits},
};
} // namespace

void InitProduct() {
    gData->InitCD(QStringLiteral("Loomwell"), QStringLiteral("6.0"), 7, QStringLiteral("loomwell.chm"),
                  QStringLiteral("lw"));
}

void InitEdition() {
    InitProduct();
    qint16 id = 1;
    for (const StdGame& g : kStdGames)
        gData->SetGame(id++, QLatin1String(g.name), false, cData::Two);
    gData->Refresh_NewGames();
}

bool LoadStdGame(const QString& name, cCustom& into) {
    for (const StdGame& g : kStdGames) {
        if (name == QLatin1String(g.name)) {
            // Ten piles built down regardless of suit, any card on an empty pile, no Ace-King
            // wrap, groups moved.
            into.Home(10, ocDownRegardlessOfSuit, kAnyRank, 0, 1, g.suits, g.mOrder);
            into.GameName = name;
            return true;
        }
    }
    return false;
}

QString OrderName(qint16 code) {
    static const char* const kNames[] = {"Down Same Suit",   "Down Alternate Color",    "Down Same Color",
                                         "Down Other Suits", "Down Regardless of Suit", "Any Card"};
    return code >= ocDownSameSuit && code <= ocAnyCard ? QLatin1String(kNames[code]) : QString();
}

const QVector<RuleComboDef>& RuleCombos() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QVector<RuleComboDef> kCombos = {
        {RuleCombo::HPiles, "imcHPiles", false}, {RuleCombo::HSpace, "imcHSpace", true},
        {RuleCombo::HOrder, "imcHorder", true},  {RuleCombo::MOrder, "imcMOrder", false},
        {RuleCombo::Suits, "imcSuits", false},
    };
    return kCombos;
}

QVector<ComboItem> ComboItems(RuleCombo which) {
    QVector<ComboItem> items;
    auto add = [&items](qint16 from, qint16 to, QString (*name)(qint16)) {
        for (qint16 code = from; code <= to; ++code)
            items.append({code, name ? name(code) : QString::number(code)});
    };
    switch (which) {
    case RuleCombo::HPiles:
        add(6, 10, nullptr);
        break;
    case RuleCombo::HSpace:
        add(0, kAnyRank, &mGen::SpaceCardName);
        break;
    case RuleCombo::HOrder:
        add(ocDownRegardlessOfSuit, ocAnyCard, &OrderName);
        break;
    case RuleCombo::MOrder:
        add(ocDownSameSuit, ocDownRegardlessOfSuit, &OrderName);
        break;
    case RuleCombo::Suits:
        add(scOneSuit, scFourSuits, &mGen::SuitsName);
        break;
    }
    return items;
}

// Reads gCustom at the time of the call. With HPiles at 8, ItemIndex finds row 2 in the items 6 to
// 10.
qint16 RuleValue(RuleCombo which) {
    switch (which) {
    case RuleCombo::HPiles:
        return gCustom->HPiles;
    case RuleCombo::HSpace:
        return gCustom->HSpace;
    case RuleCombo::HOrder:
        return gCustom->HOrder;
    case RuleCombo::MOrder:
        return gCustom->MOrder;
    case RuleCombo::Suits:
        return gCustom->Suits;
    }
    return -1;
}

int ItemIndex(const QVector<ComboItem>& items, qint16 value) {
    for (int i = 0; i < items.size(); ++i)
        if (items[i].Code == value) return i;
    return -1;
}

SingleSuitOutcome SingleSuitRule(qint16 suits, qint16 mOrder) {
    if (suits == scOneSuit && mOrder != ocDownSameSuit) return {true, ocDownSameSuit};
    return {false, mOrder};
}

QString SingleSuitMessage() {
    return gData->ProdNameX() +
           QStringLiteral(" will change Multi Card order to Down Same Suit since it is a Single Suit Game ");
}

bool IsBuiltInName(const QString& name) {
    for (const StdGame& g : kStdGames)
        if (name == QLatin1String(g.name)) return true;
    return false;
}

void SetupLayout() {
    SetupLayout(*gTable);
}

void SetupLayout(cTable& table) {
    const cCustom& d = table.Custom;
    cGames& layout = table.Games;
    auto homeStartX = static_cast<qint16>(RoundHalfEven((10 - d.HPiles) * 1165 / 2.0));
    auto stockStartX = static_cast<qint16>(RoundHalfEven(1065 / 2.0));
    // No reserve and no waste.
    layout.Res({.Cell = {.Div = 20}, .ResNum = -1});
    layout.Waste({.PosWidth = 30});
    // Piles 1165 twips apart under the foundation row, open cards 250 apart; 44 cards dealt,
    // the last of them, one on each pile, face up.
    layout.Home({.Cell = {.Piles = d.HPiles,
                          .Cards = 44,
                          .Order = d.HOrder,
                          .AK = d.HAK,
                          .StartX = homeStartX,
                          .StartY = 1640,
                          .PileWidth = 1165,
                          .PosWidth = 250,
                          .Div = 20},
                 .EmptyNum = d.HSpace,
                 .MultiMove = 1,
                 .MultiOrder = d.MOrder,
                 .SuitType = d.Suits,
                 .CardsOpen = d.HPiles});
    // Eight foundations in a row along the top, each taking a run in the group order.
    layout.Goal({.Cell = {.Piles = 8, .Order = d.MOrder, .StartX = 2130, .PileWidth = 1115, .Div = 20},
                 .GoalType = 13});
    // One stock, its cards 30 twips apart.
    layout.Stock(
        {.Cell = {.Piles = 1, .StartX = stockStartX, .PosWidth = 30}, .StockMove = 2, .StockNum = 1});
    layout.Ext({.BaseX = 11550,
                .BaseY = 200,
                .TotalCards = 104,
                .Redeals = -1,
                .Tag = QStringLiteral("Spider"),
                .DisAutoPlay = true});
    layout.GameName = d.GameName;
}

} // namespace mStudio
