#pragma once

#include "editor/StudioCombos.h"
#include "editor/StudioWindow.h"
#include "editor/frmNewGameWizardLogic.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The New Game Wizard: a name, the tableau rules and a preview, one page at a time.
class frmNewGameWizard : public StudioWindow::CentredDialog, public mStudio::RuleControls {
    Q_OBJECT
public:
    explicit frmNewGameWizard(QWidget* parent = nullptr);

    QStackedWidget* SSTab1 = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* PicTab = nullptr;
    QLabel* PicPreview = nullptr;
    QPushButton* lbCancel = nullptr;
    QPushButton* lbBack = nullptr;
    QPushButton* lbNext = nullptr;
    QPushButton* lbFinish = nullptr;

private:
    void UpdatePreview();
    void ShowPage();
    void lbNext_Click();
    void lbBack_Click();
    void lbFinish_Click();

    NewGameWizardLogic m_logic;
};

// The "Wizard" command: the wizard, modally, owned by the owner.
void OpenNewGameWizard(QWidget* owner);
