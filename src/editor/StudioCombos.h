#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QWidget;

namespace mStudio {

// Adds the rule items to the window's combos imcHPiles, imcHSpace, imcHorder, imcMOrder and
// imcSuits (each item's code as its data), selects in each the item of the definition's value
// (none when no item has it) and ticks chkHAK when HAK is 1. The boxes are not emptied first.
// Selections are made with signals blocked, so filling writes nothing.
void FillCombos(QWidget* window);

// Connects the rule controls to the definition: a player's choice (never a selection made by
// code) writes its code; redraw runs when the preview is to follow the choice.
void ConnectChoices(QWidget* window, std::function<void()> redraw);

// The code a rule combo shows; -1 when it shows none.
qint16 SelectedCode(const QComboBox* combo);

// The six rule controls of the create dialog and the wizard, named as FillCombos finds them.
struct RuleControls {
    void MakeRuleControls(QWidget* parent);

    QComboBox* imcHPiles = nullptr;
    QComboBox* imcHSpace = nullptr;
    QComboBox* imcHorder = nullptr;
    QComboBox* imcMOrder = nullptr;
    QComboBox* imcSuits = nullptr;
    QCheckBox* chkHAK = nullptr;
};

// The rule combos under their captions, one a row, the Ace-King box below them.
struct RuleRow {
    const char* Caption;
    QComboBox* Combo;
};
QGridLayout* RuleGrid(QWidget* parent, std::initializer_list<RuleRow> rows, QCheckBox* hak);

// The editor's pictures: 1 a created game, 2 a rule.
QIcon StudioIcon(int picture);

// The layout preview of the definition, as cCustom draws it, for a 252 x 159 box.
QPixmap LayoutPreview();

} // namespace mStudio
