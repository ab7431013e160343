/*
 * Ties a window's rule controls to the shared definition in gCustom, finding them by object name
 * so that different windows can use the same functions. MakeRuleControls creates and names the
 * controls, FillCombos shows the definition's values in them, and ConnectChoices sends later
 * choices to StudioChoices. The named controls must exist before the last two run, because one
 * that is not found is skipped silently.
 */
#include "editor/StudioCombos.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "editor/StudioChoices.h"
#include "platform/AppIcon.h"
#include "platform/MenuIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

namespace mStudio {

void FillCombos(QWidget* window) {
    const QIcon picture = StudioIcon(2);
    for (const RuleComboDef& def : RuleCombos()) {
        auto* combo = window->findChild<QComboBox*>(QLatin1String(def.Control));
        if (!combo) continue;
        const QSignalBlocker quiet(combo);
        const QVector<ComboItem> items = ComboItems(def.Which);
        // Items already in the box stay in front, so the row is offset by their number: with 1
        // item present and the value at index 2 of items, row 3 is selected.
        const int first = combo->count();
        for (const ComboItem& item : items) {
            if (def.Picture)
                combo->addItem(picture, item.Text, int(item.Code));
            else
                combo->addItem(item.Text, int(item.Code));
        }
        const int index = ItemIndex(items, RuleValue(def.Which));
        // An empty combo box selects the first item added to it, so -1 must be set explicitly when
        // no item has the value.
        combo->setCurrentIndex(index < 0 ? -1 : first + index);
    }
    if (auto* chk = window->findChild<QCheckBox*>(QStringLiteral("chkHAK"))) {
        const QSignalBlocker quiet(chk);
        chk->setChecked(gCustom->HAK == 1);
    }
}

qint16 SelectedCode(const QComboBox* combo) {
    // Without this test an empty selection would convert to 0, which is a real code.
    if (!combo || combo->currentIndex() < 0) return -1;
    return static_cast<qint16>(combo->currentData().toInt());
}

void ConnectChoices(QWidget* window, std::function<void()> redraw) {
    auto* mOrder = window->findChild<QComboBox*>(QStringLiteral("imcMOrder"));
    auto* suits = window->findChild<QComboBox*>(QStringLiteral("imcSuits"));
    for (const RuleComboDef& def : RuleCombos()) {
        auto* combo = window->findChild<QComboBox*>(QLatin1String(def.Control));
        if (!combo) continue;
        const RuleCombo which = def.Which;
        // The box has already changed when activated arrives, so SelectedCode reads the new code.
        // The lambda keeps its own copies of the pointers and of redraw, and the connection ends
        // with window.
        QObject::connect(combo, &QComboBox::activated, window, [=] {
            const StudioChoices::Outcome out =
                StudioChoices::Choose(which, SelectedCode(combo), SelectedCode(suits), SelectedCode(mOrder));
            if (out.SelectSameSuit && mOrder) {
                const QSignalBlocker quiet(mOrder);
                mOrder->setCurrentIndex(mOrder->findData(0));
            }
            if (out.Redraw && redraw) redraw();
        });
    }
    if (auto* chk = window->findChild<QCheckBox*>(QStringLiteral("chkHAK")))
        QObject::connect(chk, &QCheckBox::clicked, window,
                         [](bool ticked) { StudioChoices::ChooseHAK(ticked); });
}

void RuleControls::MakeRuleControls(QWidget* parent) {
    // The order must match RuleCombos(), whose entries are assigned by position, and that table
    // may not have more entries than this array.
    QComboBox** combos[] = {&imcHPiles, &imcHSpace, &imcHorder, &imcMOrder, &imcSuits};
    int i = 0;
    for (const RuleComboDef& def : RuleCombos()) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QLatin1String(def.Control));
        combo->setMinimumWidth(200);
        *combos[i++] = combo;
    }
    chkHAK = new QCheckBox(QStringLiteral("Ace-King Wrapping"), parent);
    chkHAK->setObjectName(QStringLiteral("chkHAK"));
}

QGridLayout* RuleGrid(QWidget* parent, std::initializer_list<RuleRow> rows, QCheckBox* hak) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (const RuleRow& r : rows) {
        auto* label = new QLabel(QLatin1String(r.Caption), parent);
        label->setBuddy(r.Combo);
        grid->addWidget(label, row, 0);
        // The row advances only here, so a caption and its combo share one; after five rows hak
        // lands in row 5.
        grid->addWidget(r.Combo, row++, 1);
    }
    grid->addWidget(hak, row, 1);
    // Tab follows the rows as shown, not the order the controls were made in.
    QWidget* previous = nullptr;
    for (const RuleRow& r : rows) {
        if (previous) QWidget::setTabOrder(previous, r.Combo);
        previous = r.Combo;
    }
    if (previous) QWidget::setTabOrder(previous, hak);
    return grid;
}

QIcon StudioIcon(int picture) {
    return picture == 1 ? AppIcon() : mMenu::MenuIcon(QStringLiteral("Rules"));
}

QPixmap LayoutPreview() {
    QPixmap pixmap(252, 159);
    // A new pixmap has undefined content. The transparent fill lets the ground colour of the
    // preview box show wherever nothing is drawn.
    pixmap.fill(Qt::transparent);
    gCustom->Update_Pic(&pixmap);
    return pixmap;
}

} // namespace mStudio
