#pragma once

#include "stats/frmGameStatLogic.h"

#include <QDialog>

class ChartView;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Game Statistics": the summary, the game-wise, date-wise and player-wise lists, each with
// two charts; Clear and Export.
class frmGameStat : public QDialog {
    Q_OBJECT
public:
    explicit frmGameStat(QWidget* parent = nullptr);
    ~frmGameStat() override;

    QTabWidget* SSTab1;
    QTreeWidget *lvGeneral, *lvGames, *lvDate, *lvPlayer;
    QComboBox *imcGames, *imcDate, *imcPlayer;
    ChartView *chGen, *chGen1, *chGames, *chGames1, *chDate, *chDate1, *chPlayer, *chPlayer1;
    QPushButton *cmdClear, *cmdExport, *cmdClose;

    const GameStatLogic& Logic() const { return m_logic; }

private:
    void ShowDateWise();
    GameStatLogic m_logic;
};

// The "GameStat" command: the dialog, modal, with its sound.
void OpenGameStat(QWidget* parent);
