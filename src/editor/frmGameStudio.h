#pragma once

#include "editor/StudioWindow.h"
#include "editor/frmGameStudioLogic.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The Game Editor: the created games, the selected one's preview and rules, and the ways to
// play, create, edit and delete them.
class frmGameStudio : public StudioWindow::CentredDialog {
    Q_OBJECT
public:
    // exec()'s result when the player asked for the New Game Wizard instead.
    static constexpr int kWizardResult = 2;

    explicit frmGameStudio(QWidget* parent = nullptr);

    QTreeWidget* lvGames = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Pic1 = nullptr;
    QTreeWidget* lvWiz = nullptr;
    QPushButton* cmdWizard = nullptr;
    QPushButton* cmdRules = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void LoadGames();
    // The list and the selected game as the logic holds them.
    void ShowList();
    void ShowGame(int row);
    void ShowSelected();
    void cmdPlay_Click();
    void cmdRules_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    GameStudioLogic m_logic;
};

// The "Editor" command: opens the Game Editor modally and, when it was left for the wizard,
// the New Game Wizard after it, owned by the same window.
void OpenGameEditor(QWidget* owner);
