#include "library/frmHotGames.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "core/mGen1.h"
#include "platform/AppIcon.h"
#include "platform/MenuIcons.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

// ---- HotGamesLogic ----

void HotGamesLogic::Load() {
    m_left.clear();
    m_right.clear();
    for (qint16 id = 1; id <= gData->TotalGames(); ++id) {
        const QString name = gData->GetGName(id);
        const qint16 flag = mGen1::GetHotGame(name);
        // A flag other than 0 or 1 puts the game in neither list.
        if (flag == 0) m_left << name;
        if (flag == 1) m_right << name;
    }
    gSound->Hot();
}

// The caller's row comes in unchecked: -1, for no selection, is refused without a message. With
// from = A, B, C and index 1, success leaves A, C and puts B at the end of the other list. The
// moved game keeps that last place until the next Load sorts by id again.
bool HotGamesLogic::Move(QStringList& from, QStringList& to, int index, qint16 flag) {
    if (index < 0 || index >= from.size()) return false;
    if (!mGen1::SetHotGame(from[index], flag)) {
        UserMessages::MsgBox(QStringLiteral("The game \"%1\" could not be moved: the setting was not stored.")
                                 .arg(from[index]),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return false;
    }
    // takeAt removes the name and returns it in one step, so it must follow the last use of
    // from[index].
    to << from.takeAt(index);
    return true;
}

bool HotGamesLogic::Add(int index) {
    return Move(m_left, m_right, index, 1);
}

bool HotGamesLogic::Remove(int index) {
    return Move(m_right, m_left, index, 0);
}

// ---- frmHotGames ----

namespace {
// The selected entry, not merely the current one: a list given focus has a current row
// the player never chose.
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}
} // namespace

frmHotGames::frmHotGames(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmHotGames"));
    setWindowTitle(QStringLiteral("Hot Games"));

    lvLeft = new QListWidget(this);
    lvLeft->setObjectName(QStringLiteral("lvLeft"));
    lvRight = new QListWidget(this);
    lvRight->setObjectName(QStringLiteral("lvRight"));
    for (QListWidget* list : {lvLeft, lvRight}) {
        list->setFixedSize(220, 300);
        // The row drawn as current is the chosen one: a list given focus makes its first row
        // current without selecting it, and ">>" or "<<" would then do nothing.
        connect(list, &QListWidget::currentItemChanged, this, [](QListWidgetItem* current) {
            if (current && !current->isSelected()) current->setSelected(true);
        });
    }
    auto* heading = new QLabel(QStringLiteral("Hot Games List"), this);
    heading->setBuddy(lvRight);

    cmdAdd = MakeButton("cmdAdd", QStringLiteral(">>"));
    cmdRemove = MakeButton("cmdRemove", QStringLiteral("<<"));
    cmdClose = MakeButton("cmdClose", QStringLiteral("Close"));
    cmdClose->setDefault(true);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdRemove);
    middle->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 2);
    grid->addWidget(lvLeft, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lvRight, 1, 2);
    grid->addWidget(cmdClose, 2, 2, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_logic.Load();
    FillLists(lvLeft, 0);

    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow(lvLeft);
        if (m_logic.Add(row)) FillLists(lvLeft, row);
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow(lvRight);
        if (m_logic.Remove(row)) FillLists(lvRight, row);
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Clearing a list loses its selection, so the caller passes the list and row to select afterwards.
// If row 4 of five games was moved, four remain and min(4, 3) selects the new last one. An emptied
// list gets no selection.
void frmHotGames::FillLists(QListWidget* focus, int row) {
    const QIcon other = AppIcon();
    const QIcon hot = mMenu::MenuIcon(QStringLiteral("Hot"));
    for (auto [list, names, icon] :
         {std::tuple{lvLeft, &m_logic.Left(), other}, std::tuple{lvRight, &m_logic.Right(), hot}}) {
        // The list owns its items: clear deletes the old ones, and those made below belong to it
        // through their parent argument.
        list->clear();
        for (const QString& name : *names)
            new QListWidgetItem(icon, name, list);
    }
    // The next game stands where the moved one was, so a run of presses moves a run of games.
    if (row >= 0 && focus->count() > 0) focus->setCurrentRow(std::min(row, focus->count() - 1));
    UpdateButtons();
}

// The buttons follow whether a list has games, not whether one is selected. A press without a
// selection reaches Move as -1 and does nothing.
void frmHotGames::UpdateButtons() {
    cmdAdd->setEnabled(m_logic.AddEnabled());
    cmdRemove->setEnabled(m_logic.RemoveEnabled());
}

void OpenHotGames(QWidget* parent) {
    frmHotGames dialog(parent);
    dialog.exec();
}
