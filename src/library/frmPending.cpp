/*
 * Lists the pending games and lets the user play or delete one. PendingLogic reads the file
 * headers into rows, and the dialog copies those rows into a tree in the same order, so a row
 * number is the only link between an item and its file. Deleting rereads the disk, after which the
 * tree must be filled again. Playing goes through a replaceable function and closes the dialog.
 */
#include "library/frmPending.h"

#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mAutoSave.h"
#include "core/mFile.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "library/mPending.h"
#include "platform/MenuIcons.h"
#include "platform/cFileSystem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// ---- PendingLogic ----

PendingLogic::PendingLogic() {
    // The global is looked up when a game is played, not when this object is built.
    PlayPendFile = [](const QString& path) { return gGamePlay->PlayPendFile(path); };
}

void PendingLogic::Load() {
    LoadList();
    gSound->OrgPend();
}

void PendingLogic::LoadList() {
    // Row numbers taken before a load no longer hold after it, since the rows are rebuilt from the
    // files found now.
    m_rows.clear();
    for (const ListedGame& g : mFile::ReadHeaders(mPending::GetPendingFiles())) {
        PendingRow r;
        r.Path = g.Path;
        r.Text = cFileSystem::GetFileName(g.Path);
        if (const auto& h = g.Header) {
            // arg replaces %1 and leaves the last percent sign as text, so 5 gives "(5%)".
            r.Text = mGen::FileTitle(g.Path) + QStringLiteral(" (%1%)").arg(h->Percentage);
            r.Time = mFunc::FormatSeconds(h->Time);
            r.Moves = QString::number(h->Moves);
            r.Score = QString::number(h->Score);
        }
        m_rows.append(r);
    }
}

void PendingLogic::Delete(int row) {
    // The list is read again even after a refused deletion, so the rows follow what is really on
    // disk.
    if (row >= 0 && row < m_rows.size()) mAutoSave::DeleteGameFile(m_rows[row].Path);
    mPending::RefreshPendMenu();
    LoadList();
}

bool PendingLogic::Play(int row) {
    if (row < 0 || row >= m_rows.size()) return false;
    // A copy of the path keeps the call independent of later changes to m_rows.
    const QString path = m_rows[row].Path;
    return PlayPendFile(path);
}

// ---- frmPending ----

frmPending::frmPending(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmPending"));
    setWindowTitle(QStringLiteral("Pending List Manager"));

    lvPend = new QTreeWidget(this);
    lvPend->setObjectName(QStringLiteral("lvPend"));
    lvPend->setHeaderLabels({"Game (% Completed)", "Time", "Moves", "Score"});
    lvPend->setRootIsDecorated(false);
    lvPend->setAllColumnsShowFocus(true);
    lvPend->setUniformRowHeights(true);
    lvPend->header()->setStretchLastSection(false);
    lvPend->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 3; ++c)
        lvPend->setColumnWidth(c, 70);
    lvPend->setMinimumSize(480, 260);

    cmdDelete = MakeButton("cmdDelete", QStringLiteral("Delete "));
    cmdPlay = MakeButton("cmdPlay", QStringLiteral("Play Now"));
    cmdClose = MakeButton("cmdClose", QStringLiteral("Close"));
    cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvPend);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The rows must be loaded before the tree is filled from them.
    m_logic.Load();
    FillList(0);

    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        if (row < 0) return;
        m_logic.Delete(row);
        // The same number now points at the game that followed the deleted one.
        FillList(row);
        lvPend->setFocus();
    });
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        if (row < 0) return;
        // The dialog leaves the screen before the game starts, and it closes whether or not the
        // start succeeded.
        hide();
        m_logic.Play(row);
        accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPending::FillList(int select) {
    lvPend->clear();
    const QIcon icon = mMenu::MenuIcon(QStringLiteral("Q1"));
    for (const PendingRow& r : m_logic.Rows()) {
        auto* item = new QTreeWidgetItem(lvPend, {r.Text, r.Time, r.Moves, r.Score});
        item->setIcon(0, icon);
        for (int c = 1; c <= 3; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // An empty list has no row to clamp to. Otherwise the number is held in range: after deleting
    // row 4 of five, four rows remain and row 3 is chosen.
    if (lvPend->topLevelItemCount() > 0)
        lvPend->setCurrentItem(lvPend->topLevelItem(std::clamp(select, 0, lvPend->topLevelItemCount() - 1)));
    cmdDelete->setEnabled(m_logic.ButtonsEnabled());
    cmdPlay->setEnabled(m_logic.ButtonsEnabled());
}

int frmPending::SelectedRow() const {
    // With nothing selected this gives -1, which both button handlers ignore.
    const QList<QTreeWidgetItem*> selected = lvPend->selectedItems();
    return selected.isEmpty() ? -1 : lvPend->indexOfTopLevelItem(selected.front());
}

void OpenPending(QWidget* parent) {
    frmPending dialog(parent);
    dialog.exec();
}
