#include "editor/StudioChoices.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cCustom.h"
#include "editor/GameMenus.h"

namespace StudioChoices {

using mStudio::RuleCombo;

Outcome Choose(RuleCombo which, qint16 code, qint16 selSuits, qint16 selMOrder) {
    Outcome out;
    auto singleSuit = [&out](qint16 suits, qint16 mOrder) {
        const mStudio::SingleSuitOutcome rule = mStudio::SingleSuitRule(suits, mOrder);
        if (rule.ShowMessage) {
            UserMessages::MsgBox(mStudio::SingleSuitMessage(), UserMessages::Buttons::Ok,
                                 UserMessages::Icon::Information);
            out.SelectSameSuit = true;
        }
        return rule;
    };
    switch (which) {
    case RuleCombo::HOrder:
        gCustom->HOrder = code;
        out.Redraw = true;
        break;
    case RuleCombo::HPiles:
        gCustom->HPiles = code;
        out.Redraw = true;
        break;
    case RuleCombo::HSpace:
        gCustom->HSpace = code;
        break;
    case RuleCombo::MOrder:
        gCustom->MOrder = singleSuit(selSuits, code).MOrder;
        out.Redraw = true;
        break;
    case RuleCombo::Suits:
        if (singleSuit(code, selMOrder).ShowMessage) gCustom->MOrder = ocDownSameSuit;
        gCustom->Suits = code;
        out.Redraw = true;
        break;
    }
    return out;
}

void ChooseHAK(bool ticked) {
    gCustom->HAK = ticked ? 1 : 0;
}

bool Save(const QString& name, bool isNew) {
    if (isNew && mStudio::IsBuiltInName(name)) {
        UserMessages::MsgBox(
            QStringLiteral("\"%1\" is the name of a built-in game. Please enter another name.").arg(name),
            UserMessages::Buttons::Ok, UserMessages::Icon::Information);
        return false;
    }
    // The menus are rebuilt only after a successful save; a failed one leaves them as they were.
    if (!gCustom->SaveStudioGame(name, isNew, false)) return false;
    GameMenus::RefreshGameMenus();
    return true;
}

} // namespace StudioChoices
