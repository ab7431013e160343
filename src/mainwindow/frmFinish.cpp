/*
 * Builds and runs the dialog that follows a win, then starts whatever the player picked in it.
 * ShowFinish keeps the dialog on the stack while exec() runs: a button stores a choice in the
 * model and closes, done() has the model do its closing work, and the choice is copied out before
 * the dialog is destroyed. RunFinishNext then acts from the event loop, trying again until the
 * engine is free. The save and favorite settings go through static FinishModel functions, while
 * the path and the choice belong to the dialog's own model.
 */
#include "mainwindow/frmFinish.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "customise/BrowseFolder.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/frmMain.h"
#include "platform/MenuIcons.h"
#include "stats/ChartView.h"
#include "stats/frmGameStat.h"
#include "stats/frmHighScore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Null when no dialog is open. The constructor sets it last, and done() or the destructor clears
// it, each only if it still points at that same dialog.
frmFinish* gShowing = nullptr;

// key is both the object name and what Toolbar1_ButtonClick compares; icon is looked up separately
// and need not match it, as with Close, which uses the History picture.
struct ToolButton {
    const char* key;
    const char* caption;
    const char* icon;
};
// The order here is the order on the toolbar, top to bottom. A new key also needs a branch in
// Toolbar1_ButtonClick, or its button will just close the dialog as Close does.
constexpr ToolButton kButtons[] = {
    {"New", "New Game", "New"},
    {"Select", "Select Game", "Select"},
    {"Restart", "Restart Game", "Restart"},
    {"GameStat", "Statistics", "GameStat"},
    {"HighScore", "High Score", "HighScore"},
    {"Close", "Close", "History"},
};
} // namespace

frmFinish::frmFinish(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmFinish"));
    setWindowTitle(QStringLiteral("Congrats"));
    setModal(true);

    Frame1 = new QGroupBox(m_model.GameName(), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    FinishModel::StopClock();

    // The controls inside keep the normal weight; only the caption is bold.
    QFont plain = font();
    plain.setBold(false);
    chFin = new ChartView(ChartView::Kind::Bars, Frame1);
    chFin->setObjectName(QStringLiteral("chFin"));
    chFin->setMinimumSize(360, 220);
    ListView1 = new QListWidget(Frame1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Six text lines plus 12 pixels: a font height of 16 gives 16 * 6 + 12 = 108. Further lines
    // scroll.
    ListView1->setFixedHeight(ListView1->fontMetrics().height() * 6 + 12);
    chkFav = new QCheckBox(QStringLiteral("Add this Game to Favorites"), Frame1);
    chkFav->setObjectName(QStringLiteral("chkFav"));
    chkSave = new QCheckBox(QStringLiteral("Save this Game"), Frame1);
    chkSave->setObjectName(QStringLiteral("chkSave"));
    txtSave = new QLineEdit(Frame1);
    txtSave->setObjectName(QStringLiteral("txtSave"));
    // The path changes only through Browse, so ChooseFolder sees each new folder before it is
    // shown.
    txtSave->setReadOnly(true);
    txtSave->setMinimumWidth(300);
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), Frame1);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    // Push buttons in a QDialog are auto-default; without this, Enter could open the folder
    // dialog.
    cmdBrowse->setAutoDefault(false);
    // Qt passes a parent's font down to its children, so each control needs the plain font set on
    // itself.
    for (QWidget* w : std::initializer_list<QWidget*>{chFin, ListView1, chkFav, chkSave, txtSave, cmdBrowse})
        w->setFont(plain);

    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(chFin);
    frameLayout->addWidget(ListView1);
    frameLayout->addWidget(chkFav);
    frameLayout->addWidget(chkSave);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtSave, 1);
    pathRow->addWidget(cmdBrowse);
    frameLayout->addLayout(pathRow);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    SetupToolbar();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Toolbar1, 0, Qt::AlignTop);
    // Ties the dialog to its layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowResults();
    chkFav->setChecked(FinishModel::AddtoFav() == 1);
    chkSave->setChecked(FinishModel::SaveFile() == 1);
    ShowSaveState();
    // Only a click stores: ticking from code above wrote nothing.
    connect(chkFav, &QCheckBox::clicked, this, [](bool on) { FinishModel::SetAddtoFav(on); });
    connect(chkSave, &QCheckBox::clicked, this, [this](bool on) {
        FinishModel::SetSaveFile(on);
        ShowSaveState();
    });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmFinish::cmdBrowse_Click);

    // Runs after ShowResults has taken the lines and the chart, so what is on screen is the
    // model's state from before this call.
    m_model.Record();
    gShowing = this;
}

frmFinish::~frmFinish() {
    if (gShowing == this) gShowing = nullptr;
}

void frmFinish::SetupToolbar() {
    for (const ToolButton& b : kButtons) {
        const QString key = QLatin1String(b.key);
        QAction* a = Toolbar1->addAction(mMenu::MenuIcon(QLatin1String(b.icon)), QLatin1String(b.caption));
        a->setObjectName(key);
        // The lambda holds its own copy of key, because the loop's string is gone by the time the
        // button is clicked.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        // Reached with Tab and pressed with Space, as any button.
        if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a))) {
            button->setObjectName(key);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setMinimumWidth(96);
        }
    }
}

void frmFinish::ShowResults() {
    ListView1->addItems(m_model.Lines());
    chFin->SetTable(m_model.Chart());
}

// Runs at opening and after each click on chkSave. The path is filled in either way; with saving
// off, it and Browse are only greyed.
void frmFinish::ShowSaveState() {
    txtSave->setText(m_model.Path());
    const bool on = FinishModel::SaveFile() != 0;
    txtSave->setEnabled(on);
    cmdBrowse->setEnabled(on);
}

void frmFinish::cmdBrowse_Click() {
    const QString folder =
        BrowseFolder::BrowseForFolder(this, QStringLiteral("Save Folder"), gData->SavedFolder());
    // ChooseFolder decides whether the folder is taken; when it returns false the path shown stays
    // as it was.
    if (m_model.ChooseFolder(folder)) txtSave->setText(m_model.Path());
}

// Statistics and High Score open over this dialog and leave it up. The other keys close it, and
// New, Select and Restart first store the step that ShowFinish reads once exec() has returned.
void frmFinish::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("GameStat")) {
        OpenGameStat(this);
        return;
    }
    if (key == QLatin1String("HighScore")) {
        OpenHighScore(this);
        return;
    }
    if (key == QLatin1String("New"))
        m_model.next = FinishModel::Next::New;
    else if (key == QLatin1String("Select"))
        m_model.next = FinishModel::Next::Select;
    else if (key == QLatin1String("Restart"))
        m_model.next = FinishModel::Next::Restart;
    // reject() leads to done(), as Esc and the close box do, so the model's closing work is not
    // tied to these buttons.
    reject();
}

void frmFinish::CloseForQuit() {
    // Wipes a choice already stored, so that ShowFinish schedules nothing while the program is
    // quitting.
    m_model.next = FinishModel::Next::None;
    reject();
}

void frmFinish::done(int r) {
    // The model finishes its work before the base class hides the dialog and ends exec(), so
    // ShowFinish resumes with that work done and Showing() already null.
    m_model.Close();
    if (gShowing == this) gShowing = nullptr;
    FixedDialog::done(r);
}

frmFinish* frmFinish::Showing() {
    return gShowing;
}

void frmFinish::ShowFinish() {
    // Declared outside the block so that the choice outlives the dialog, which is destroyed before
    // the next step is scheduled.
    FinishModel::Next next;
    {
        frmFinish dialog;
        dialog.exec();
        next = dialog.m_model.next;
    }
    // A zero timer fires from the event loop, after the callers of ShowFinish have had the chance
    // to return. With the main window as context, Qt drops the call if the window is destroyed
    // first.
    if (next != FinishModel::Next::None && gMainWindow)
        QTimer::singleShot(0, gMainWindow, [next] { RunFinishNext(next); });
}

void RunFinishNext(FinishModel::Next next) {
    // Looks again every 50 ms instead of blocking, since the engine can only finish if control
    // goes back to it. Without a main window the step is dropped.
    if (gPlay->Busy()) {
        if (gMainWindow) QTimer::singleShot(50, gMainWindow, [next] { RunFinishNext(next); });
        return;
    }
    switch (next) {
    case FinishModel::Next::New:
        gGamePlay->PlayRandom();
        break;
    case FinishModel::Next::Restart:
        gGamePlay->Restart();
        break;
    case FinishModel::Next::Select:
        // The command table's own Select action is preferred; if its row is absent, not built or
        // has nothing to run, the main window's chooser opens instead.
        if (const CommandRow* row = CommandTable::Find(QStringLiteral("Select"));
            row && row->Built && row->Run)
            row->Run();
        else if (gMainWindow)
            gMainWindow->ChooseGame();
        break;
    case FinishModel::Next::None:
        break;
    }
}
