#pragma once

#include "stats/frmSesStatLogic.h"

#include <QDialog>
#include <QMap>

class ChartView;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

// "Session Statistics": the game on the table and the games of this run, kept current by
// its timer.
class frmSesStat : public QDialog {
    Q_OBJECT
public:
    explicit frmSesStat(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QMap<QString, QLabel*> labels; // by name: lblGameStarted ... lblSesElapsedTime
    QTreeWidget *lvSession, *lvSesChart;
    ChartView *chSummary, *chChart;
    QPushButton *cmdRefresh, *cmdClose;
    QTimer* Timer1;

    const SesStatLogic& Logic() const { return m_logic; }
    void Timer1_Timer();

private:
    void ShowLabels();
    SesStatLogic m_logic;
};

// The "SessionStat" command: the dialog, modal, with its sound.
void OpenSesStat(QWidget* parent);
