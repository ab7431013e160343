#include "mainwindow/frmToolbar.h"

#include "mainwindow/mToolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
std::function<void()> ApplyTo(QToolBar* bar, std::function<void()> apply) {
    if (apply) return apply;
    // The toolbar belongs to the main window and may go before the dialog does.
    QPointer<QToolBar> guarded(bar);
    return [guarded] { mToolbar::ApplyToolbar(guarded.data()); };
}
} // namespace

frmToolbar::frmToolbar(QToolBar* bar, std::function<void()> apply, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_logic(ApplyTo(bar, std::move(apply))) {
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lvTool = new QListWidget(this);
    lvTool->setObjectName(QStringLiteral("lvTool"));
    lvTool->setIconSize(QSize(16, 16));
    lvTool->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTool->setMinimumSize(240, 320);
    layout->addWidget(lvTool);

    cmdDefault = new QPushButton(QStringLiteral("Load Defaults"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault->setAutoDefault(false);
    cmdSelectAll = new QPushButton(QStringLiteral("Select All"), this);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    cmdSelectAll->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    m_logic.Load();
    for (const frmToolbarLogic::Row& row : m_logic.Rows()) {
        auto* item = new QListWidgetItem(row.Caption, lvTool);
        item->setData(Qt::UserRole, row.Key);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The picture the toolbar's button carries now, whatever gave it.
        if (QAction* button = mToolbar::Button(bar, row.Key)) item->setIcon(button->icon());
    }
    ShowChecks();
    if (lvTool->count() > 0) lvTool->setCurrentRow(0);
    lvTool->setFocus();

    connect(lvTool, &QListWidget::itemChanged, this, &frmToolbar::lvTool_ItemCheck);
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        m_logic.LoadDefaults();
        ShowChecks();
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        m_logic.SelectAll();
        ShowChecks();
    });
    // Everything is stored already: closing only closes.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmToolbar::lvTool_ItemCheck(QListWidgetItem* item) {
    int row = lvTool->row(item);
    if (row < 0 || row >= m_logic.Rows().size()) return;
    bool checked = item->checkState() == Qt::Checked;
    // itemChanged also reports other changes of the row; only a new tick is a choice.
    if (checked != m_logic.Rows()[row].Checked) m_logic.ItemCheck(row, checked);
    ShowChecks();
}

void frmToolbar::ShowChecks() {
    // Ticks set from the settings are no choices of the user: they must not be stored again.
    QSignalBlocker block(lvTool);
    const QList<frmToolbarLogic::Row>& rows = m_logic.Rows();
    for (int i = 0; i < rows.size() && i < lvTool->count(); ++i)
        lvTool->item(i)->setCheckState(rows[i].Checked ? Qt::Checked : Qt::Unchecked);
}
