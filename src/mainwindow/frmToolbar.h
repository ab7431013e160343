#pragma once

#include "mainwindow/frmToolbarLogic.h"

#include <QDialog>
#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;

// The Customize Toolbar dialog: one ticked row per customisable button of `bar`. A change is
// stored and shown on the toolbar at once; Close (also Enter and Esc) just closes. After each
// change `apply` runs; without one, the dialog re-applies the settings to `bar` itself.
class frmToolbar : public QDialog {
    Q_OBJECT
public:
    explicit frmToolbar(QToolBar* bar, std::function<void()> apply = {}, QWidget* owner = nullptr);

    const frmToolbarLogic& Logic() const { return m_logic; }

    QListWidget* lvTool = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void lvTool_ItemCheck(QListWidgetItem* item);
    void ShowChecks();

    frmToolbarLogic m_logic;
};
