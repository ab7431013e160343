#include "stats/StatDialog.h"

#include "platform/MenuIcons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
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
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), dialog);
    close->setObjectName(QStringLiteral("cmdClose"));
    // The default on purpose, and the only one: no button takes Enter by having the focus.
    close->setDefault(true);
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return close;
}

void Centre(QDialog* dialog) {
    dialog->adjustSize();
    // The screen the parent is on, wherever the parent stands on it.
    QScreen* screen = dialog->parentWidget() ? dialog->parentWidget()->window()->screen()
                                             : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint corner = area.center() - dialog->rect().center();
    // A dialog larger than the screen keeps its title bar on it.
    dialog->move(std::max(corner.x(), area.left()), std::max(corner.y(), area.top()));
}

QTreeWidget* MakeList(QWidget* parent, const char* objectName, const QStringList& headers, int stretch) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(headers);
    QHeaderView* header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    // The figures as wide as they are; the name takes what is left.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(stretch, QHeaderView::Stretch);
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
    FitColumns(list);
}

void FitColumns(QTreeWidget* list) {
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < list->columnCount(); ++c) {
        const int header = list->isHeaderHidden() ? 0 : list->header()->sectionSizeHint(c);
        width += std::max(header, static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(c));
    }
    // Only ever wider: a new choice must not make the dialog jump narrower.
    list->setMinimumWidth(std::max(list->minimumWidth(), width));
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
