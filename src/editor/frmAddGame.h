#pragma once

#include "editor/StudioCombos.h"
#include "editor/StudioWindow.h"
#include "editor/frmAddGameLogic.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Create a New Game / Edit Game: a name and the tableau rules of the current definition,
// with a layout preview that follows the choices.
class frmAddGame : public StudioWindow::CentredDialog, public mStudio::RuleControls {
    Q_OBJECT
public:
    explicit frmAddGame(QWidget* parent = nullptr);

    // Shows the dialog modally for EditGameName (empty: a new game). An edited game that
    // cannot be read is reported and the dialog is not shown.
    static void Open(QWidget* parent);

    bool Loaded() const { return m_loaded; }

    QLineEdit* txtName = nullptr;
    QLabel* Pic1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAdd = nullptr;

private:
    void UpdatePreview();
    void cmdAdd_Click();

    AddGameLogic m_logic;
    bool m_loaded = false;
};
