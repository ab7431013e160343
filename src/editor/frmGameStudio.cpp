#include "editor/frmGameStudio.h"

#include "core/SharedObjects.h"
#include "editor/RulesAndHelp.h"
#include "editor/StudioCombos.h"
#include "editor/StudioWindow.h"
#include "editor/frmAddGame.h"
#include "editor/frmNewGameWizard.h"
#include "platform/AppIcon.h"
#include "platform/ArtProvider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* List(const char* name, const QString& column, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels({column});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsClickable(false);
    return list;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // QDialog would otherwise make one of these buttons its default, and Enter in the game list
    // would press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmGameStudio::frmGameStudio(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("frmGameStudio"));
    setWindowTitle(QStringLiteral("Game Editor"));
    setWindowIcon(AppIcon());

    lvGames = List("lvGames", QStringLiteral("Created Games List"), this);
    lvGames->setFixedWidth(220);
    Frame1 = StudioWindow::BoldFrame(QString(), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Pic1 = StudioWindow::PreviewBox("Pic1", QColor(0, 128, 0), Frame1);
    lvWiz = List("lvWiz", QStringLiteral("Game Details"), Frame1);
    // The details are for reading only, so rows can be neither selected nor reached by keyboard.
    lvWiz->setSelectionMode(QAbstractItemView::NoSelection);
    lvWiz->setFocusPolicy(Qt::NoFocus);
    lvWiz->setMinimumWidth(380);
    lvWiz->setFixedHeight(160);

    cmdWizard = Button("cmdWizard", QStringLiteral("New Game Wizard"), this);
    cmdRules = Button("cmdRules", QStringLiteral("Rules"), this);
    cmdDelete = Button("cmdDelete", QStringLiteral("Delete Game"), this);
    cmdEdit = Button("cmdEdit", QStringLiteral("Edit Game"), this);
    cmdAdd = Button("cmdAdd", QStringLiteral("New Game"), this);
    cmdPlay = Button("cmdPlay", QStringLiteral("Play"), this);
    cmdClose = Button("cmdClose", QStringLiteral("Close"), this);

    auto* inFrame = new QVBoxLayout(Frame1);
    inFrame->addWidget(Pic1, 0, Qt::AlignHCenter);
    inFrame->addWidget(lvWiz);

    auto* top = new QHBoxLayout;
    top->addWidget(lvGames);
    top->addWidget(Frame1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdWizard);
    buttons->addStretch();
    for (QPushButton* b : {cmdRules, cmdDelete, cmdEdit, cmdAdd, cmdPlay, cmdClose})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The signal also carries the previous item, which is ignored. A null item means that no row
    // is current and is passed on as -1.
    connect(lvGames, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowGame(item ? lvGames->indexOfTopLevelItem(item) : -1); });
    connect(cmdPlay, &QPushButton::clicked, this, &frmGameStudio::cmdPlay_Click);
    connect(cmdRules, &QPushButton::clicked, this, &frmGameStudio::cmdRules_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmGameStudio::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmGameStudio::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmGameStudio::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGameStudio::cmdClose_Click);
    // The result 2 differs from QDialog's Rejected (0) and Accepted (1), so OpenGameEditor can
    // tell this exit from the others.
    connect(cmdWizard, &QPushButton::clicked, this, [this] { done(kWizardResult); });

    // Runs last because ShowSelected uses the frame, both lists and the buttons made above.
    LoadGames();
}

void frmGameStudio::LoadGames() {
    m_logic.LoadGames();
    ShowList();
}

void frmGameStudio::ShowList() {
    {
        // clear() would otherwise emit currentItemChanged with no item, and ShowGame(-1) would
        // drop the selection in the logic before it is read below.
        const QSignalBlocker quiet(lvGames);
        lvGames->clear();
        const QIcon picture = mStudio::StudioIcon(1);
        for (const QString& name : m_logic.Names())
            lvGames->addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
        for (int i = 0; i < lvGames->topLevelItemCount(); ++i)
            lvGames->topLevelItem(i)->setIcon(0, picture);
        // When Selected() is -1, topLevelItem gives null and the list has no current item.
        lvGames->setCurrentItem(lvGames->topLevelItem(m_logic.Selected()));
    }
    // The signals were blocked during the rebuild, so the details are refreshed by a direct call.
    ShowSelected();
}

void frmGameStudio::ShowGame(int row) {
    m_logic.ShowGame(row);
    ShowSelected();
}

void frmGameStudio::ShowSelected() {
    // A long name is shortened, so the window keeps its size whichever game is chosen.
    const QString caption = m_logic.Caption();
    QFont bold = Frame1->font();
    bold.setBold(true);
    const QString shown = QFontMetrics(bold).elidedText(caption, Qt::ElideRight, lvWiz->minimumWidth() - 40);
    Frame1->setTitle(StudioWindow::FrameCaption(shown));
    Frame1->setToolTip(shown == caption ? QString() : caption);
    if (m_logic.HasPreview())
        Pic1->setPixmap(mStudio::LayoutPreview());
    else
        Pic1->clear();
    lvWiz->clear();
    const QIcon picture = mStudio::StudioIcon(2);
    for (const QString& line : m_logic.DetailLines()) {
        auto* item = new QTreeWidgetItem(lvWiz, QStringList{line});
        item->setIcon(0, picture);
    }
    cmdEdit->setEnabled(m_logic.CanEdit());
    cmdDelete->setEnabled(m_logic.CanDelete());
    cmdPlay->setEnabled(m_logic.CanPlay());
    cmdRules->setEnabled(m_logic.CanRules());
}

void frmGameStudio::cmdPlay_Click() {
    // The editor leaves the screen before the game starts. It closes afterwards whatever Play
    // returns.
    hide();
    m_logic.Play();
    accept();
}

void frmGameStudio::cmdRules_Click() {
    // The value 1 makes the rules window modal, so this call returns once it is closed.
    mRules::ShowRules(m_logic.SelectedName(), 1, this);
}

void frmGameStudio::cmdAdd_Click() {
    // EditGameName has to be settled before Open, because the dialog's constructor reads it: empty
    // here for a new game, filled by BeginEdit for an existing one.
    GameStudioLogic::BeginNew();
    frmAddGame::Open(this);
    LoadGames();
}

void frmGameStudio::cmdEdit_Click() {
    if (!m_logic.BeginEdit()) return;
    frmAddGame::Open(this);
    // Needed even after Cancel, since choices in the dialog have already changed gCustom. Loading
    // again also moves the selection to the first game.
    LoadGames();
}

void frmGameStudio::cmdDelete_Click() {
    if (!m_logic.CanDelete()) return;
    m_logic.Delete();
    // ShowList is enough, because Delete has already reloaded the names. After a refusal it shows
    // the unchanged state.
    ShowList();
}

void frmGameStudio::cmdClose_Click() {
    gArtProvider->PreviewsDone();
    accept();
}

void OpenGameEditor(QWidget* owner) {
    gArtProvider->PreviewsStart();
    int result = 0;
    {
        frmGameStudio editor(owner);
        result = editor.exec();
    }
    // Opened only now, so the editor is gone and the wizard belongs to the owner.
    if (result == frmGameStudio::kWizardResult) OpenNewGameWizard(owner);
}
