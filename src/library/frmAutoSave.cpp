/*
 * Lists the automatically saved games, incomplete and finished, on two tabs and plays or deletes
 * the chosen one. AutoSaveLogic keeps one row vector for each tab and the dialog copies them into
 * its lists in the same order, so a list index is also a row index. After a deletion or emptying,
 * the rows are read again first and the lists filled from them. The tab is stored on Play and
 * Close.
 */
#include "library/frmAutoSave.h"

#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mAutoSave.h"
#include "core/mFile.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "platform/cFileSystem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;

// ---- AutoSaveLogic ----

AutoSaveLogic::AutoSaveLogic() {
    // Play goes through this member, so that what starts a game can be replaced.
    PlayFile = [](const QString& path, bool record) { return gGamePlay->PlayFile(path, record); };
}

void AutoSaveLogic::Load() {
    RefreshLists();
    m_tab = mAutoSave::GetAutoSaveTab();
    gSound->AutoSave();
}

void AutoSaveLogic::RefreshLists() {
    // The tab number doubles as the index into m_rows; Rows reads the same slots back as 0 for
    // incomplete and 1 for finished.
    for (qint16 tab : {mAutoSave::kIncomplete, mAutoSave::kFinished}) {
        QVector<AutoSaveRow>& rows = m_rows[std::size_t(tab)];
        rows.clear();
        for (const ListedGame& g :
             mFile::ReadHeaders(mAutoSave::GetAutoSaveGames(tab == mAutoSave::kFinished))) {
            AutoSaveRow r;
            // These values stand when the game has no header: the row still shows its file title
            // and can be deleted, with the date, time and value left empty.
            r.Path = g.Path;
            r.Text = mGen::FileTitle(g.Path);
            r.Tag = cFileSystem::GetFileName(g.Path);
            if (const auto& h = g.Header) {
                r.Tag = GameText::Make(h->GameName, GameText::NoText(h->GameNo));
                r.DatePlayed = h->DatePlayed;
                r.Time = mFunc::FormatSeconds(h->Time);
                // An incomplete game at 45 per cent shows 45%, a finished one its score.
                r.Value = tab == mAutoSave::kIncomplete ? QString::number(h->Percentage) + '%'
                                                        : QString::number(h->Score);
            }
            rows.append(r);
        }
    }
    // The row numbers may now mean other games, so an earlier choice is dropped.
    m_rowChosen = false;
}

const QVector<AutoSaveRow>& AutoSaveLogic::Rows(qint16 tab) const {
    return m_rows[tab == mAutoSave::kFinished ? 1 : 0];
}

// Gives null unless a row was chosen and the number lies within the tab's rows, so the -1 for no
// selection is refused too. The pointer goes into m_rows and dies at the next RefreshLists.
const AutoSaveRow* AutoSaveLogic::Row(int row) const {
    const QVector<AutoSaveRow>& rows = Rows(m_tab);
    return m_rowChosen && row >= 0 && row < rows.size() ? &rows[row] : nullptr;
}

// Treats a number other than kFinished as the incomplete tab, and drops the choice, which belonged
// to the old tab's rows.
void AutoSaveLogic::TabClicked(qint16 tab) {
    m_tab = tab == mAutoSave::kFinished ? mAutoSave::kFinished : mAutoSave::kIncomplete;
    m_rowChosen = false;
}

bool AutoSaveLogic::Play(int row) {
    const AutoSaveRow* r = Row(row);
    if (!r) return false;
    const QString path = r->Path; // the lists may be refreshed while the game starts
    // Stored before the game starts, since the dialog then closes without passing through Close.
    mAutoSave::SetAutoSaveTab(m_tab);
    return PlayFile(path, true);
}

void AutoSaveLogic::Delete(int row) {
    const AutoSaveRow* r = Row(row);
    if (!r) return;
    if (UserMessages::MsgBox(QStringLiteral("Are you sure you want to delete ") + r->Tag +
                                 QStringLiteral(" ?"),
                             Buttons::YesNo, Icon::Critical) == Answer::Yes)
        mAutoSave::DeleteGameFile(r->Path);
    // Runs after No as well, and must stay behind the use of r, because it clears the rows that r
    // points into.
    RefreshLists();
}

void AutoSaveLogic::Empty(qint16 tab) {
    if (mAutoSave::EmptyAutoSave(tab == mAutoSave::kFinished)) RefreshLists();
}

void AutoSaveLogic::Close() {
    mAutoSave::SetAutoSaveTab(m_tab);
}

// ---- frmAutoSave ----

namespace {
QTreeWidget* MakeList(QWidget* parent, const char* name, const QStringList& columns) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(false);
    // The first column takes what the others leave: of the 620 wide minimum they use 170 + 70 + 60
    // = 300.
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->setColumnWidth(1, 170);
    list->setColumnWidth(2, 70);
    list->setColumnWidth(3, 60);
    return list;
}
} // namespace

frmAutoSave::frmAutoSave(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmAutoSave"));
    setWindowTitle(QStringLiteral("Auto Save"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lvInc = MakeList(SSTab1, "lvInc", {"Game", "Date Played", "Time", "Perc"});
    lvFin = MakeList(SSTab1, "lvFin", {"Game ", "Date Played", "Time", "Score"});
    SSTab1->addTab(lvInc, QStringLiteral(" Incomplete Games"));
    SSTab1->addTab(lvFin, QStringLiteral("Finished Games"));
    SSTab1->setMinimumSize(620, 320);

    cmdEmpInc = MakeButton("cmdEmpInc", QStringLiteral("Empty Incomplete Games"));
    cmdEmpFin = MakeButton("cmdEmpFin", QStringLiteral("Empty Finished Games"));
    cmdDelete = MakeButton("cmdDelete", QStringLiteral("Delete"));
    cmdPlay = MakeButton("cmdPlay", QStringLiteral("Play"));
    cmdClose = MakeButton("cmdClose", QStringLiteral("Close"));
    cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdEmpInc);
    buttons->addWidget(cmdEmpFin);
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_logic.Load();
    FillLists();
    // Set before currentChanged is connected, so restoring the stored tab does not run the
    // handler.
    SSTab1->setCurrentIndex(m_logic.Tab());

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        m_logic.TabClicked(qint16(tab));
        // A row left selected on the other tab would look chosen while Play is off.
        lvInc->clearSelection();
        lvFin->clearSelection();
        UpdateButtons();
    });
    for (QTreeWidget* list : {lvInc, lvFin}) {
        auto chosen = [this, list] {
            if (list->selectedItems().isEmpty()) return;
            m_logic.RowClicked();
            UpdateButtons();
        };
        connect(list, &QTreeWidget::itemSelectionChanged, this, chosen);
        // A click on a row already selected changes no selection, so the click is listened to as
        // well.
        connect(list, &QTreeWidget::itemClicked, this, chosen);
    }
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        // The row is read before the dialog hides and the game starts. The dialog then closes
        // whether Play worked or not.
        const int row = SelectedRow();
        hide();
        m_logic.Play(row);
        accept();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        m_logic.Delete(SelectedRow());
        // Refilled after No too, because Delete has read the rows again and dropped the choice.
        FillLists();
    });
    connect(cmdEmpInc, &QPushButton::clicked, this, [this] {
        m_logic.Empty(mAutoSave::kIncomplete);
        FillLists();
    });
    connect(cmdEmpFin, &QPushButton::clicked, this, [this] {
        m_logic.Empty(mAutoSave::kFinished);
        FillLists();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_logic.Close();
        accept();
    });
}

void frmAutoSave::FillLists() {
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (qint16 tab : {mAutoSave::kIncomplete, mAutoSave::kFinished}) {
        QTreeWidget* list = tab == mAutoSave::kIncomplete ? lvInc : lvFin;
        // Keeps the selection handler quiet while the items are replaced.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const AutoSaveRow& r : m_logic.Rows(tab)) {
            auto* item = new QTreeWidgetItem(list, {r.Text, r.DatePlayed, r.Time, r.Value});
            item->setIcon(0, icon);
            item->setToolTip(0, r.Tag);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    UpdateButtons();
}

void frmAutoSave::UpdateButtons() {
    cmdEmpInc->setEnabled(m_logic.EmptyEnabled(mAutoSave::kIncomplete));
    cmdEmpFin->setEnabled(m_logic.EmptyEnabled(mAutoSave::kFinished));
    cmdPlay->setEnabled(m_logic.PlayDeleteEnabled());
    cmdDelete->setEnabled(m_logic.PlayDeleteEnabled());
}

// Reads the list on the visible tab; -1 means nothing is selected, which Row turns into null.
int frmAutoSave::SelectedRow() const {
    const QTreeWidget* list = SSTab1->currentIndex() == mAutoSave::kFinished ? lvFin : lvInc;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.front());
}

void frmAutoSave::keyPressEvent(QKeyEvent* event) {
    // Esc is Close, which keeps the tab; only the close box leaves it as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking the button runs its handler, whereas the base class would reject the dialog and
        // skip storing the tab.
        cmdClose->click();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

void OpenAutoSave(QWidget* parent) {
    frmAutoSave dialog(parent);
    dialog.exec();
}
