#pragma once

#include <QDialog>

class QLabel;

// The Rules window: the rules of the current game definition in a fixed text with the
// game's own values filled in when it is made. No buttons; its close box closes it.
class frmRules : public QDialog {
    Q_OBJECT
public:
    explicit frmRules(QWidget* owner = nullptr);

    QLabel* lbGame = nullptr;
    QLabel* lbTab = nullptr;
    QLabel* lbHOrder = nullptr;
    QLabel* lbMOrder = nullptr;
    QLabel* lbMOrder1 = nullptr;
    QLabel* lbSpace = nullptr;

private:
    void FillRules();
};
