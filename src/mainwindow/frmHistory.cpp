#include "mainwindow/frmHistory.h"

#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "mainwindow/frmHistoryLogic.h"
#include "platform/Centring.h"
#include "platform/MenuIcons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The rows and the legend share these two colours, so a change here keeps them matching.
const QColor kUndone(128, 128, 0);
const QColor kLastMove(128, 0, 0);

// A small filled colour box with its text, explaining a row colour.
QHBoxLayout* Legend(const QColor& colour, const QString& text) {
    // The labels and the row start without a parent; the window's layout hands them to the window
    // once the row is part of it.
    auto* box = new QLabel;
    box->setFixedSize(12, 12);
    // A plain label leaves its background unpainted, so without this the palette colour would not
    // show.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    box->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(box);
    row->addWidget(new QLabel(text));
    return row;
}
} // namespace

frmHistory::frmHistory(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Game History"));

    lvHistory = new QTreeWidget;
    lvHistory->setObjectName(QStringLiteral("lvHistory"));
    lvHistory->setColumnCount(4);
    lvHistory->setHeaderLabels(
        {QString(), QStringLiteral("Source"), QStringLiteral("Destination"), QStringLiteral("Cards")});
    lvHistory->setRootIsDecorated(false);
    lvHistory->setUniformRowHeights(true);
    lvHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    lvHistory->setMinimumSize(560, 320);
    lvHistory->header()->setStretchLastSection(false);
    lvHistory->setColumnWidth(0, 80);
    lvHistory->setColumnWidth(1, 190);
    lvHistory->setColumnWidth(2, 190);
    lvHistory->setColumnWidth(3, 60);

    cmdExport = new QPushButton(QStringLiteral("Export"));
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdExport->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdExport, &QPushButton::clicked, this, [] { frmHistoryLogic::Export(); });

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(Legend(kUndone, QStringLiteral("Undo")));
    bottom->addSpacing(16);
    bottom->addLayout(Legend(kLastMove, QStringLiteral("Last Move")));
    bottom->addStretch();
    bottom->addWidget(cmdExport);
    bottom->addWidget(cmdClose);

    auto* v = new QVBoxLayout(this);
    v->setSizeConstraint(QLayout::SetFixedSize);
    v->addWidget(lvHistory);
    v->addLayout(bottom);

    FillHistory();
    gSound->History();
}

void frmHistory::FillHistory() {
    const QIcon picture = mMenu::MenuIcon(QStringLiteral("History"));
    QFont bold = lvHistory->font();
    bold.setBold(true);
    // Collected first and added in one call, which spares the tree an update for each row. The
    // tree owns the items from then on.
    QList<QTreeWidgetItem*> items;
    for (const frmHistoryLogic::HistoryRow& row : frmHistoryLogic::FillHistory()) {
        auto* item = new QTreeWidgetItem({row.Number, row.Source, row.Destination, row.Cards});
        item->setIcon(0, picture);
        // Colour and font belong to a single cell, so a marked row needs them in all four columns.
        // Normal rows keep the defaults.
        for (int c = 0; c < 4; ++c) {
            if (row.Colour == frmHistoryLogic::RowColour::LastMove) {
                item->setForeground(c, kLastMove);
                item->setFont(c, bold);
            } else if (row.Colour == frmHistoryLogic::RowColour::Undone) {
                item->setForeground(c, kUndone);
            }
        }
        items.append(item);
    }
    lvHistory->addTopLevelItems(items);
}

// The window lives on the stack and exec() holds this call until it closes, so each opening lists
// the moves afresh. Centring is set up beforehand because the first show happens inside exec().
void OpenHistory(QWidget* owner) {
    frmHistory dlg(owner);
    CentreOnFirstShow(&dlg);
    dlg.exec();
}
