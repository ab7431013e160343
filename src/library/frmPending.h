#pragma once

#include "library/FixedDialog.h"

#include <QString>
#include <QVector>

#include <functional>

class QPushButton;
class QTreeWidget;

// One row of the Pending List Manager. A file that does not read keeps its row, shown by
// its file name with empty cells, so it can still be deleted.
struct PendingRow {
    QString Path;
    QString Text; // "Spider-42 (37%)"
    QString Time, Moves, Score;
};

// What the Pending List Manager runs, apart from its widgets.
class PendingLogic {
public:
    // Plays a pending file; the session's PlayPendFile unless a test puts its own.
    std::function<bool(const QString& path)> PlayPendFile;

    PendingLogic();

    // The list, then the dialog's sound.
    void Load();
    void LoadList();
    const QVector<PendingRow>& Rows() const { return m_rows; }
    bool ButtonsEnabled() const { return !m_rows.isEmpty(); }

    // Deletes the row's file without asking (a refusal is told), rebuilds the menu and
    // the list. A row outside the list does nothing but the menu rebuild.
    void Delete(int row);
    // True when the row's game started.
    bool Play(int row);

private:
    QVector<PendingRow> m_rows;
};

// "Pending List Manager": the pending games; play or delete one.
class frmPending : public FixedDialog {
    Q_OBJECT
public:
    explicit frmPending(QWidget* parent = nullptr);

    PendingLogic& Logic() { return m_logic; }

private:
    void FillList(int select);
    int SelectedRow() const;

    PendingLogic m_logic;
    QTreeWidget* lvPend = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The "OrgPend" command: the manager, modal.
void OpenPending(QWidget* parent);
