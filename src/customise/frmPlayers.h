#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mCustomize {

// What the Players dialog runs, apart from its widgets: the list it shows, which entry is
// selected, and the commands on the selected entry.
class PlayersLogic {
public:
    // The names of slots 1..count; the current player's entry is selected.
    void LoadPlayers();
    const QStringList& Names() const { return m_names; }
    int Selected() const { return m_selected; }
    void SetSelected(int row);
    QString SelectedName() const;
    // Delete is offered for any selected player but the current one.
    bool DeleteEnabled() const;

    // "New": false, after telling the user, when all 20 slots are taken.
    bool CanAdd() const;
    // "Delete": asks, deletes the selected player with its score log file and reloads; false
    // when nothing was deleted.
    bool DeleteSelected();
    // "Select": the selected player becomes the current player.
    bool SelectPlayer() const;

private:
    QStringList m_names;
    int m_selected = -1;
};

// What "OK" of the name-input dialog does: adds the name when oldName is "", renames the
// player oldName otherwise. True when the dialog may close; false after a message.
bool AcceptPlayerName(const QString& oldName, const QString& text);

// Opens the name-input dialog modally with the prompt and the preset name; callers reload
// what they show afterwards.
void ShowInputDialog(const QString& prompt, const QString& preset, QWidget* parent = nullptr);

} // namespace mCustomize

// The small dialog that New and Edit open to take a player's name.
class dlGInput : public QDialog {
    Q_OBJECT
public:
    dlGInput(const QString& prompt, const QString& preset, QWidget* parent = nullptr);

    void accept() override;

protected:
private:
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QString m_oldName;
};

// The "Players" dialog: list, New, Edit, Delete, Select. "Select" stores the current
// player; "Cancel" (Esc) closes without storing. New, Edit and Delete store at once.
class frmPlayers : public QDialog {
    Q_OBJECT
public:
    explicit frmPlayers(QWidget* parent = nullptr);

protected:
private:
    void LoadPlayers();
    void UpdateButtons();

    mCustomize::PlayersLogic m_logic;
    QListWidget* lvPlayer = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSelect = nullptr;
    bool m_loading = false;
};
