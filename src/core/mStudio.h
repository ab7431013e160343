#pragma once

#include <QString>
#include <QVector>

class cCustom;
class cTable;

// The edition: its built-in games, the layout every game of it uses, and its rule names.
namespace mStudio {

void InitEdition();
// Its first step alone: the product's names and file extensions, no file or folder touched.
void InitProduct();
// A built-in game's rules into the definition given (not always the shared one).
bool LoadStdGame(const QString& name, cCustom& into);
QString OrderName(qint16 code);

// Turns a table's definition into the layout every game of this edition uses; without a
// table, the one in play.
void SetupLayout(cTable& table);
void SetupLayout();

// The rule controls of the create dialog and the wizard: each item's code (what a choice
// writes into the definition) and text, in the order shown.
enum class RuleCombo { HPiles, HSpace, HOrder, MOrder, Suits };
struct ComboItem {
    qint16 Code;
    QString Text;
};
struct RuleComboDef {
    RuleCombo Which;
    const char* Control; // the control's name in either window
    bool Picture;        // items carry the rule picture
};
const QVector<RuleComboDef>& RuleCombos();
QVector<ComboItem> ComboItems(RuleCombo which);
// The definition's value a combo shows.
qint16 RuleValue(RuleCombo which);
// The row whose code is value; -1 when none is.
int ItemIndex(const QVector<ComboItem>& items, qint16 value);

// A one-suit game always moves groups in the same suit: for the suits and group-order codes
// now selected, whether the player is told so and the group order that is to be selected.
struct SingleSuitOutcome {
    bool ShowMessage;
    qint16 MOrder;
};
SingleSuitOutcome SingleSuitRule(qint16 suits, qint16 mOrder);
QString SingleSuitMessage();

// True for the name of a built-in game: the game table finds it before any created game.
bool IsBuiltInName(const QString& name);

} // namespace mStudio
