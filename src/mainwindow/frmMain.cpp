#include "mainwindow/frmMain.h"

#include "core/CoreHooks.h"
#include "core/Numbers.h"
#include "core/SavedGameFile.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mGen.h"
#include "editor/RulesAndHelp.h"
#include "library/frmChoose.h"
#include "library/frmSelect.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "mainwindow/BoardBackground.h"
#include "mainwindow/QtBoard.h"
#include "mainwindow/frmFinish.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/m_Main.h"
#include "platform/AppIcon.h"
#include "platform/qMenu.h"

#include <QAction>

#include <QCloseEvent>
#include <QTimer>
#include <QToolBar>

// Set first thing in the constructor and cleared by the destructor; code that can run outside that
// span has to test it for null.
frmMain* gMainWindow = nullptr;

namespace {
// The interval is in milliseconds and the parent owns the timer. With run false it stays idle
// until someone calls start().
QTimer* MakeTimer(QObject* parent, int ms, bool run) {
    auto* t = new QTimer(parent);
    t->setInterval(ms);
    if (run) t->start();
    return t;
}
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    gMainWindow = this;
    setWindowIcon(AppIcon());
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_menu1 = new qMenu(this);
    // The signal gives the key before the code, while Menu1_ItemClick takes the code first; the
    // leading number is not used.
    connect(m_menu1, &qMenu::ItemClick, this,
            [this](qint32, const QString& key, qint32 code, const QString& data) {
                Menu1_ItemClick(code, key, data);
            });
    m_board = new QtBoard(this);
    m_board->SetBackColour(QColor(0, 64, 0));
    setCentralWidget(m_board);
    resize(1024, 720);

    // The title and the menus refresh from the start, 2 and 10 times a second. The other timers
    // stay idle here: the game clock and the replays are started through the hooks or by a press
    // on a card.
    tmrGame = MakeTimer(this, 1000, false);
    tmrTime = MakeTimer(this, 500, true);
    tmrMain = MakeTimer(this, 100, true);
    tmrForward = MakeTimer(this, 500, false);
    tmrBackward = MakeTimer(this, 500, false);
    tmrWallPaper = MakeTimer(this, 60000, false);
    connect(tmrGame, &QTimer::timeout, this, [] { gGamePlay->Tick(); });
    connect(tmrTime, &QTimer::timeout, this, [] { gGamePlay->Update_Title(); });
    // UpdateMenus may be unset, so each tick tests it; once it is set, the next tick picks it up.
    connect(tmrMain, &QTimer::timeout, this, [this] {
        if (UpdateMenus) UpdateMenus();
    });
    connect(tmrForward, &QTimer::timeout, this, &frmMain::tmrForward_Timer);
    connect(tmrBackward, &QTimer::timeout, this, &frmMain::tmrBackward_Timer);

    connect(m_board, &QtBoard::CardMouseDown, this,
            [this](int id, Qt::MouseButton, QPointF at) { PicCD_MouseDown(id, at); });
    connect(m_board, &QtBoard::CardMouseMove, this,
            [this](int id, Qt::MouseButtons, QPointF at) { PicCD_MouseMove(id, at); });
    connect(m_board, &QtBoard::CardMouseUp, this,
            [this](int id, Qt::MouseButton, QPointF) { PicCD_MouseUp(id); });
    connect(m_board, &QtBoard::CardDoubleClick, this, &frmMain::PicCD_DblClick);
    connect(m_board, &QtBoard::Resized, this, [] { gPlay->Relayout(); });

    gPlay->SetBoard(m_board);
    InstallBoardBackground(this);
    InstallCoreHooks();
}

frmMain::~frmMain() {
    // Everything the window put in goes with it; the message boxes stay for the shut-down.
    CoreHooks left;
    // Several of the other hooks capture this window, and leaving them in place would let the core
    // call into a destroyed object.
    left.Message = std::move(Hooks().Message);
    Hooks() = std::move(left);
    // The board is a child of the window and is deleted after this body ends, so gPlay has to let
    // go of it now.
    gPlay->SetBoard(nullptr);
    if (gMainWindow == this) gMainWindow = nullptr;
}

void frmMain::InstallCoreHooks() {
    CoreHooks& h = Hooks();
    h.NewRecent = [](int, const QString&) { mRecent::RefreshRecentMenus(); };
    h.SavePending = [](const QString& path) { return mPending::SavePending(path); };
    h.MarkPendingNowPlaying = [](const QString& path) { mPending::MarkPendingNowPlaying(path); };
    h.GameClock = [this](bool run) {
        if (run)
            tmrGame->start();
        else
            tmrGame->stop();
    };
    h.StartForwardReplay = [this] {
        tmrBackward->stop();
        tmrForward->start();
    };
    // The Pause item and button show the new state at once, not at the next refresh.
    h.ShowPaused = [](bool) { mMenu::UpdateMenus(); };
    h.SetTitle = [this](const QString& title) {
        if (windowTitle() != title) setWindowTitle(title);
    };
    h.ChooseGame = [this] { QTimer::singleShot(0, this, &frmMain::SelectGame); };
    h.StopReplay = [this] {
        tmrForward->stop();
        tmrBackward->stop();
        if (QAction* stop = mMenu::Action(QStringLiteral("Stop"))) stop->setEnabled(false);
    };
    h.ShowRules = [this](const QString& name, qint16 modal) { mRules::ShowRules(name, modal, this); };
    h.ShowContents = [] { mRules::ShowContents(); };
    h.Win = [] { frmFinish::ShowFinish(); };
}

// The code says what kind of entry was clicked and where its game is named: the recent lists carry
// it in data, while 300 and 400 carry it in key.
void frmMain::Menu1_ItemClick(qint32 code, const QString& key, const QString& data) {
    switch (code) {
    case mRecent::kPlayedCode:
        gGamePlay->PlayString(data);
        break;
    case mRecent::kSavedCode:
    case mRecent::kOpenedCode:
        gGamePlay->PlayFile(data, true);
        break;
    case 300:
        gGamePlay->PlayPendFile(key);
        break;
    case 400:
        gGamePlay->PlayFavFile(key);
        break;
    default:
        break; // folders and "None" placeholders
    }
}

// The window is on screen before InitApplication runs, and the startup game is opened only after
// that call has returned.
void frmMain::Form_Load(const QString& commandLine) {
    setWindowTitle(gData->ProdName());
    showMaximized();
    m_Main::InitApplication();
    OpenStartupGame(commandLine);
}

// Settles what is on the table at the start. With both a command line and a kept game the player
// chooses; with only a command line that game opens, or the selection window if it fails. With
// only a kept game that one opens, and if it fails the table stays empty. With neither, the
// selection window opens.
void frmMain::OpenStartupGame(const QString& commandLine) {
    using UserMessages::Answer;
    using UserMessages::Buttons;
    using UserMessages::Icon;
    const QString cmd = commandLine.trimmed();
    const bool unfin = mGen::GetUnFin() == 1;
    // The kept game of the last session opens without a word when it is gone or unreadable.
    auto playUnfinished = [] {
        // Reading the file first means PlayFile is not called at all for one that is missing or
        // unreadable.
        return SavedGames::Read(gData->UnFinFile()).has_value() &&
               gGamePlay->PlayFile(gData->UnFinFile(), false);
    };
    if (!cmd.isEmpty() && unfin) {
        Answer a = UserMessages::MsgBox(
            QStringLiteral(
                "An unfinished game from previous session exists! If you start this game then you will "
                "loose the previous Game.\nClick 'Yes' to start this game or 'No' to start the previous "
                "game."),
            Buttons::YesNo, Icon::Question);
        if (a == Answer::Yes) {
            // The unfinished mark is cleared only once the new game has opened. If it fails to
            // open, the kept game is still marked and is tried next.
            if (gGamePlay->PlayFile(cmd, true)) {
                mGen::SetUnFin(0);
                return;
            }
        }
        playUnfinished();
        return;
    }
    if (!cmd.isEmpty() && gGamePlay->PlayFile(cmd, true)) return;
    if (unfin) {
        if (playUnfinished()) return;
        if (cmd.isEmpty()) return;
    }
    SelectGame();
}

void frmMain::SelectGame() {
    // A request made during a deal or a move is dropped, not queued; the player has to ask again.
    if (gPlay->Busy()) return;
    frmSelect::Select(this);
}

void frmMain::ChooseGame() {
    if (gPlay->Busy()) return;
    // An empty result means nothing was chosen, and the game in play goes on untouched.
    if (auto chosen = frmChoose::Choose(this))
        gGamePlay->PlayNumber(chosen->GameName, QVariant(chosen->GameNo));
}

void frmMain::ReplayStep(bool forward) {
    (forward ? tmrBackward : tmrForward)->stop();
    if (gPlay->Busy() || DragOK) return; // a step or a drag under way; the next tick goes on
    if (QAction* stop = mMenu::Action(QStringLiteral("Stop"))) stop->setEnabled(true);
    qint16 speed = mCustomize::GetReplaySpeed();
    bool more = forward ? gEngine->Redo(speed) : gEngine->Undo(speed);
    if (gEngine->ReplayDamaged()) {
        gGamePlay->ClearDamagedReplay();
        return;
    }
    if (!more) mGen::StopReplay();
}

void frmMain::tmrForward_Timer() {
    ReplayStep(true);
}
void frmMain::tmrBackward_Timer() {
    ReplayStep(false);
}

// A press on a card ends a pause and starts the clock even if it goes no further, since the test
// for a drag or a busy engine comes after both.
void frmMain::PicCD_MouseDown(int id, QPointF inBoxTwips) {
    if (!gGamePlay->Game_Running) return;
    if (gGamePlay->PauseStatus()) gGamePlay->PauseGame(false);
    if (!tmrGame->isActive()) tmrGame->start();
    if (DragOK || gPlay->Busy()) return;
    // The drag's starting values are filled in before gPlay->MouseDown is called, so nothing is
    // left over from the last drag.
    DragCount = 0;
    MouseXY0 = QPoint(int(RoundHalfEven(inBoxTwips.x())), int(RoundHalfEven(inBoxTwips.y())));
    QPointF at = m_board->Position(BoxKind::Card, id);
    CardXY0 = QPoint(int(RoundHalfEven(at.x())), int(RoundHalfEven(at.y())));
    const auto card = qint16(id);
    gPlay->MouseDown(card, gPlay->Cell(card), gPlay->Pile(card), gPlay->Pos(card));
    m_board->ProcessEvents();
    CommandStateChanged();
}

void frmMain::PicCD_MouseMove(int id, QPointF inBoxTwips) {
    // Without a drag under way, passing the mouse over the cards does nothing.
    if (!gGamePlay->Game_Running || !DragOK) return;
    const auto card = qint16(id);
    gPlay->MouseMove(card, gPlay->Pile(card), gPlay->Pos(card), float(inBoxTwips.x()), float(inBoxTwips.y()));
}

void frmMain::PicCD_MouseUp(int id) {
    if (!gGamePlay->Game_Running || !DragOK) return;
    // Cleared before the drop is carried out, so that a mouse event arriving meanwhile is not
    // taken for part of this drag.
    DragOK = false;
    const auto card = qint16(id);
    gPlay->MouseUp(card, gPlay->Cell(card), gPlay->Pile(card), gPlay->Pos(card));
    gSound->MoveCard();
    CommandStateChanged();
}

void frmMain::PicCD_DblClick(int id) {
    gPlay->DoubleClick(qint16(id));
    CommandStateChanged();
}

void frmMain::CommandStateChanged() {
    // A move made on the board enables Undo at once, so Ctrl+Z right after it is not lost
    // waiting for the next refresh.
    if (UpdateMenus) UpdateMenus();
}

// A close can pass through here several times before it is accepted: the win dialog is closed
// first, a busy engine puts the close off, and the shut-down work runs once.
void frmMain::closeEvent(QCloseEvent* event) {
    // The won game's dialog holds the winning move open: it closes first, as its close box
    // would, so the close below is not put off for ever.
    if (frmFinish* finish = frmFinish::Showing()) finish->CloseForQuit();
    // Closing the win dialog only ends its event loop; the winning move can return only after this
    // handler does. The engine may therefore still be busy here, and the close then goes through
    // on a later try.
    if (gPlay->Busy() && !m_closing) {
        // Never in the middle of a deal or a move: the game on the table must be kept whole.
        // The close comes again once the engine is free; it is put off, never refused.
        event->ignore();
        // Calls close() again, which comes back to this handler, so the wait repeats every 50 ms
        // until the engine is free.
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    if (!m_closing) {
        // Set before the call, so that a close arriving while ExitApplication runs neither starts
        // it a second time nor waits for the engine.
        m_closing = true;
        m_Main::ExitApplication();
    }
    event->accept();
}
