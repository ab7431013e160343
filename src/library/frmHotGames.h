#pragma once

#include "library/FixedDialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// What the Hot Games dialog runs, apart from its widgets: the other games on the left, the
// hot games on the right, each flag stored the moment a game moves.
class HotGamesLogic {
public:
    // Both lists in game-table order, then the dialog's sound.
    void Load();

    const QStringList& Left() const { return m_left; }
    const QStringList& Right() const { return m_right; }
    bool AddEnabled() const { return !m_left.isEmpty(); }
    bool RemoveEnabled() const { return !m_right.isEmpty(); }

    // ">>" and "<<": the game at index moves to the end of the other list once its flag is
    // stored. False, both lists as they were, for no entry or a failed write (told).
    bool Add(int index);
    bool Remove(int index);

private:
    bool Move(QStringList& from, QStringList& to, int index, qint16 flag);

    QStringList m_left, m_right;
};

// "Hot Games": mark games as hot, or not.
class frmHotGames : public FixedDialog {
    Q_OBJECT
public:
    explicit frmHotGames(QWidget* parent = nullptr);

private:
    void FillLists(QListWidget* focus, int row);
    void UpdateButtons();

    HotGamesLogic m_logic;
    QListWidget* lvLeft = nullptr;
    QListWidget* lvRight = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The "Hot" command: the dialog, modal.
void OpenHotGames(QWidget* parent);
