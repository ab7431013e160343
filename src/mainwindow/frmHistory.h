#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The Game History window: every recorded move of the game in play, the last one applied in
// dark red and bold, the undone ones in olive, and the export of the list as a text file.
class frmHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmHistory(QWidget* owner = nullptr);

    QTreeWidget* lvHistory = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void FillHistory();
};

// The "History" command: the window, modal, centred on the screen.
void OpenHistory(QWidget* owner);
