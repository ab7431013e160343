#pragma once

#include "stats/frmHighScoreLogic.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "High Score": four tabs of at most 20 best results each.
class frmHighScore : public QDialog {
    Q_OBJECT
public:
    explicit frmHighScore(QWidget* parent = nullptr);
    ~frmHighScore() override;

    QTabWidget* SSTab1;
    QTreeWidget *lvTop, *lvGames, *lvPlayer, *lvFin;
    QComboBox *imcGames, *imcPlayer, *imcFin;
    QPushButton* cmdClose;

    const HighScoreLogic& Logic() const { return m_logic; }

private:
    HighScoreLogic m_logic;
};

// The "HighScore" command: the dialog, modal, with its sound.
void OpenHighScore(QWidget* parent);
