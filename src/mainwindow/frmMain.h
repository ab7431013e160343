#pragma once

#include <QMainWindow>
#include <QPointF>

class QtBoard;
class qMenu;
class QTimer;
class QToolBar;

// The main window: the board, the places for the menus and the toolbar, and the six timers.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QtBoard* Board() const { return m_board; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    // The menu-icon control: icons and the items other parts add at run time.
    qMenu* Menu1() const { return m_menu1; }
    // Routes a dynamic menu item by its code (recent lists, pending files, favorites).
    void Menu1_ItemClick(qint32 code, const QString& key, const QString& data);

    QTimer* tmrGame = nullptr;
    QTimer* tmrTime = nullptr;
    QTimer* tmrMain = nullptr;
    QTimer* tmrForward = nullptr;
    QTimer* tmrBackward = nullptr;
    QTimer* tmrWallPaper = nullptr;

    // The loading: caption, screen width, start-up settings, the first game.
    void Form_Load(const QString& commandLine);
    // The first game: the file named on the command line, the unfinished game, or the choice.
    void OpenStartupGame(const QString& commandLine);
    // Offers the game choice (the number dialog) and starts what was chosen.
    void ChooseGame();
    // The "Select a Game" window, modal; what it starts is dealt before it returns.
    void SelectGame();

    // Runs every 100 ms and after each command: the enabled and checked state of the commands.
    std::function<void()> UpdateMenus;

    // The replay steps of the two replay timers.
    void tmrForward_Timer();
    void tmrBackward_Timer();

    // Board events, as the board delivers them.
    void PicCD_MouseDown(int id, QPointF inBoxTwips);
    void PicCD_MouseMove(int id, QPointF inBoxTwips);
    void PicCD_MouseUp(int id);
    void PicCD_DblClick(int id);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Fills the one set of core hooks with what this window does for the core.
    void InstallCoreHooks();
    void ReplayStep(bool forward);
    void CommandStateChanged();

    QtBoard* m_board = nullptr;
    QToolBar* m_toolbar = nullptr;
    qMenu* m_menu1 = nullptr;
    bool m_closing = false;
};

extern frmMain* gMainWindow;
