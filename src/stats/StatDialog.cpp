/*
 * Builds the common parts of the statistics dialogs. SetUpFrame prepares the window, MakeList and
 * MakeCombo create its widgets, AddCloseRow finishes the layout, and Centre places the dialog once
 * its contents are there. ShowRows can be called again whenever the rows change.
 */
#include "stats/StatDialog.h"

#include "core/mCustomize.h"
#include "platform/MenuIcons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace StatDialog {
namespace {
// With CustomizeWindowHint only the listed title bar parts appear, so there are no minimize or
// maximize buttons.
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
} // namespace

void SetUpFrame(QDialog* dialog, const char* objectName, const QString& caption) {
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(caption);
    // Qt hides a visible widget when its flags change, so this belongs before the dialog is shown.
    dialog->setWindowFlags(kFixedDialog);
    dialog->setModal(true);
}

QPushButton* AddCloseRow(QDialog* dialog, QBoxLayout* layout, const QList<QPushButton*>& others) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : others) {
        // Buttons in a dialog are auto-default; without this, one that has the focus would take
        // Enter away from "Close".
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), dialog);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it and it follows
    // its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return close;
}

void Centre(QDialog* dialog) {
    // The size must be final before the middle is worked out.
    dialog->adjustSize();
    QRect area = dialog->parentWidget()             ? dialog->parentWidget()->window()->frameGeometry()
                 : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                    : QRect();
    // Without a parent or a screen the area is invalid and the dialog stays put. With the area's
    // centre at (960, 540), a 400 by 300 dialog moves to (761, 391).
    if (area.isValid()) dialog->move(area.center() - dialog->rect().center());
}

QTreeWidget* MakeList(QWidget* parent, const char* objectName, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(headers);
    list->header()->setSectionsMovable(false);
    list->setMinimumHeight(220);
    return list;
}

QComboBox* MakeCombo(QWidget* parent, const char* objectName, const QStringList& items, const QIcon& icon,
                     int selected, int minimumLength) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    for (const QString& item : items)
        combo->addItem(icon, item);
    combo->setCurrentIndex(selected);
    combo->setMinimumContentsLength(minimumLength);
    return combo;
}

// The accent colour is set after the running colour, so it wins in its cell; an accent that
// matches no cell highlights nothing.
void ShowRows(QTreeWidget* list, const QVector<StatRow>& rows, const QIcon& icon) {
    list->clear();
    QList<QTreeWidgetItem*> items;
    for (const StatRow& row : rows) {
        auto* item = new QTreeWidgetItem(row.cells);
        item->setIcon(0, icon);
        for (int c = 0; c < row.cells.size(); ++c) {
            if (row.running) item->setForeground(c, StatText::kRunning);
            if (c == row.accent) {
                QFont f = list->font();
                f.setBold(true);
                item->setFont(c, f);
                item->setForeground(c, StatText::kAccent);
            }
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
    // Widths are fitted after the rows are in, since they depend on the cell texts.
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

QIcon GameIcon() {
    return mMenu::MenuIcon(QStringLiteral("Select"));
}
QIcon RowIcon() {
    return mMenu::MenuIcon(QStringLiteral("GameStat"));
}
QIcon RunningIcon() {
    return mMenu::MenuIcon(QStringLiteral("AutoPlay"));
}

} // namespace StatDialog
