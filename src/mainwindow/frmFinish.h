#pragma once

#include "library/FixedDialog.h"
#include "mainwindow/FinishModel.h"

class ChartView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

// The "Congrats" dialog of a won game: results, chart, the save and favorite choices, and
// the next step. Closing it by any route carries out the choices and clears the table.
class frmFinish : public FixedDialog {
    Q_OBJECT
public:
    explicit frmFinish(QWidget* parent = nullptr);
    ~frmFinish() override;

    // The win: shows the dialog modally, then has the main window run the chosen next step
    // once the winning move has returned (the engine is still busy with it now).
    static void ShowFinish();
    // The dialog open now, if any.
    static frmFinish* Showing();
    // Closes as the close box does, with no next step: the program is quitting.
    void CloseForQuit();

    const FinishModel& Model() const { return m_model; }

    QGroupBox* Frame1 = nullptr;
    ChartView* chFin = nullptr;
    QListWidget* ListView1 = nullptr;
    QCheckBox* chkFav = nullptr;
    QCheckBox* chkSave = nullptr;
    QLineEdit* txtSave = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QToolBar* Toolbar1 = nullptr;

    void done(int r) override;

private:
    void SetupToolbar();
    void ShowResults();
    void ShowSaveState();
    void cmdBrowse_Click();
    void Toolbar1_ButtonClick(const QString& key);

    FinishModel m_model;
};

// Runs the next step chosen in the dialog once the engine is free; not through the
// command dispatcher, whose rules see no game in play after the table is cleared.
void RunFinishNext(FinishModel::Next next);
