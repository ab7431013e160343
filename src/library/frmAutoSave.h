#pragma once

#include "library/FixedDialog.h"

#include <QString>
#include <QVector>

#include <array>
#include <functional>

class QPushButton;
class QTabWidget;
class QTreeWidget;

// One row of an Auto Save list. A file that does not read as a saved game keeps its row,
// its cells empty, so it can still be deleted.
struct AutoSaveRow {
    QString Path;
    QString Text; // file name less its extension
    QString Tag;  // "name - number", or the file name when there is no header
    QString DatePlayed;
    QString Time;  // h:mm:ss
    QString Value; // "45%" for an incomplete game, the score for a finished one
};

// What the Auto Save dialog runs, apart from its widgets. Tab 0 lists the incomplete
// games, tab 1 the finished ones.
class AutoSaveLogic {
public:
    // Plays a file; the session's PlayFile unless a test puts its own.
    std::function<bool(const QString& path, bool record)> PlayFile;

    AutoSaveLogic();

    // Fills both lists, opens the stored tab, plays the dialog's sound.
    void Load();
    void RefreshLists();

    const QVector<AutoSaveRow>& Rows(qint16 tab) const;
    qint16 Tab() const { return m_tab; }
    bool EmptyEnabled(qint16 tab) const { return !Rows(tab).isEmpty(); }
    bool PlayDeleteEnabled() const { return m_rowChosen; }

    void RowClicked() { m_rowChosen = true; }
    void TabClicked(qint16 tab);

    // Stores the tab and plays the row's file; true when the game started.
    bool Play(int row);
    // Asks, deletes the row's file on Yes, and refreshes in either case.
    void Delete(int row);
    // Empties one kind; the lists are refreshed when it did.
    void Empty(qint16 tab);
    // Close: stores the tab. The close box does not.
    void Close();

private:
    const AutoSaveRow* Row(int row) const;

    std::array<QVector<AutoSaveRow>, 2> m_rows;
    qint16 m_tab = 0;
    bool m_rowChosen = false;
};

// "Auto Save": the auto-saved incomplete and finished games; play, delete or empty them.
class frmAutoSave : public FixedDialog {
    Q_OBJECT
public:
    explicit frmAutoSave(QWidget* parent = nullptr);

    AutoSaveLogic& Logic() { return m_logic; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillLists();
    void UpdateButtons();
    int SelectedRow() const;

    AutoSaveLogic m_logic;
    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* lvInc = nullptr;
    QTreeWidget* lvFin = nullptr;
    QPushButton* cmdEmpInc = nullptr;
    QPushButton* cmdEmpFin = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The "AutoSave" command: the dialog, modal.
void OpenAutoSave(QWidget* parent);
