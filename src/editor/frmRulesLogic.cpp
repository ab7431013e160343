/*
 * Turns the values in gCustom into display texts, copied into a struct, so later changes to the
 * definition do not reach texts already handed out.
 */
#include "editor/frmRulesLogic.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/mGen.h"
#include "core/mStudio.h"

namespace frmRulesLogic {

RulesTexts FillRules() {
    RulesTexts t;
    t.Game = gCustom->GameName;
    t.Tab = QStringLiteral("(") + QString::number(gCustom->HPiles) + QStringLiteral(" Piles )");
    t.HOrder = mStudio::OrderName(gCustom->HOrder);
    t.MOrder = mStudio::OrderName(gCustom->MOrder);
    t.MOrder1 = t.MOrder;
    t.Space = mGen::SpaceCardName(gCustom->HSpace);
    return t;
}

} // namespace frmRulesLogic
