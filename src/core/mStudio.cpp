#include "core/mStudio.h"

#include "core/Numbers.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cGames.h"
#include "core/cPlay.h"

namespace mStudio {

namespace {
struct StdGame {
    const char* name;
    qint16 suits;
    qint16 mOrder;
};
constexpr StdGame kStdGames[] = {
    {"Spider", 2, 0},          {"Spider Single Suit", 0, 0},
    {"Spider Two Suit", 1, 0}, {"Scarab", 2, 4},
    {"Plaza", 2, 1},           {"Coral", 2, 2},
    {"Spider Plus", 2, 3},
};
} // namespace

void InitEdition() {
    gData->InitCD(QStringLiteral("Loomwell"), QStringLiteral("6.0"), 7, QStringLiteral("loomwell.chm"),
                  QStringLiteral("lw"));
    qint16 id = 1;
    for (const StdGame& g : kStdGames)
        gData->SetGame(id++, QLatin1String(g.name), false, cData::Two);
    gData->Refresh_NewGames();
}

bool LoadStdGame(const QString& name) {
    for (const StdGame& g : kStdGames) {
        if (name == QLatin1String(g.name)) {
            gCustom->Home(10, 4, 13, 0, 1, g.suits, g.mOrder);
            gCustom->GameName = name;
            return true;
        }
    }
    return false;
}

QString OrderName(qint16 code) {
    static const char* const kNames[] = {"Down Same Suit",   "Down Alternate Color",    "Down Same Color",
                                         "Down Other Suits", "Down Regardless of Suit", "Any Card"};
    return code >= 0 && code <= 5 ? QLatin1String(kNames[code]) : QString();
}

void SetupLayout() {
    const cCustom& d = *gCustom;
    auto homeStartX = static_cast<qint16>(RoundHalfEven((10 - d.HPiles) * 1165 / 2.0));
    auto stockStartX = static_cast<qint16>(RoundHalfEven(1065 / 2.0));
    gGames->Res(0, 0, 0, 0, 0, 0, 20, 0, 0, -1);
    gGames->Waste(0, 0, 0, 0, 0, 30);
    gGames->Home(d.HPiles, d.HOrder, 44, d.HAK, d.HSpace, 1, homeStartX, 1640, 1165, 250, 20, 0, 0, 0,
                 d.MOrder, d.Suits, d.HPiles);
    gGames->Goal(8, d.MOrder, 0, 13, 0, 2130, 0, 1115, 0, 20, 0, 0);
    gGames->Stock(1, 2, stockStartX, 0, 30, 1, 0);
    gGames->Ext(11550, 200, 104, -1, QStringLiteral("Spider"), true, 0);
    gGames->GameName = d.GameName;
}

bool CheckOrder(qint16 pB, qint16 pT, qint32 orderCode, bool ak) {
    static const qint32 kColorSuit[] = {1, 2, 5, 4, 3};
    if (orderCode == 5) return true;
    if (orderCode < 0 || orderCode > 4) return false;
    return gPlay->CheckNum(pB, pT, -1, kColorSuit[orderCode], ak);
}

} // namespace mStudio
