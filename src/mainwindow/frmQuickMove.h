#pragma once

#include "mainwindow/frmQuickMoveLogic.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QTreeWidget;
class QWidget;

// The Moves Manager: jumps to any recorded position of the game in play with a slider, steps,
// a list of the moves, and starts or stops a replay of the main window's replay timers.
class frmQuickMove : public QDialog {
    Q_OBJECT
public:
    explicit frmQuickMove(ReplayTimers& timers, QWidget* owner = nullptr);
    ~frmQuickMove() override;

    frmQuickMoveLogic& Logic() { return m_logic; }

    QPushButton* cmdBack = nullptr;
    QSlider* Slider1 = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdReplayBack = nullptr;
    QPushButton* cmdReplayStop = nullptr;
    QPushButton* cmdReplayForward = nullptr;
    QPushButton* cmdMore = nullptr;
    QTreeWidget* lvQuick = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbText1 = nullptr;
    QLabel* lbText2 = nullptr;
    QLabel* lbText3 = nullptr;
    QTimer* tmrMove = nullptr;
    QTimer* tmrReplay = nullptr;

private:
    // Brings every control in line with the logic, and closes when the game is gone.
    void Sync();
    void StyleRow(int row);
    void ApplyHeight();

    frmQuickMoveLogic m_logic;
    QWidget* m_listPart = nullptr;
    int m_collapsedHeight = 0;
    int m_expandedHeight = 0;
    int m_appliedSelect = -1;
};

// The "MovesMan" command: the dialog, modal and centred on the main window, when at least one
// move is recorded.
void OpenMovesMan(QWidget* owner);
