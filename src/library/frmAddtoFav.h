#pragma once

#include "library/FixedDialog.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// What the Add to Favorites dialog runs, apart from its widgets.
class AddtoFavLogic {
public:
    // The folders, the proposed name, the dialog's sound; the menu is rebuilt with the tree.
    void Load();
    void LoadTree();

    QString DefaultName() const { return m_defaultName; }
    QString Root() const { return m_root; }
    const QStringList& Folders() const { return m_folders; }

    // "New Folder": asks for a name and makes the folder. Its path, or empty when the
    // answer was refused or cancelled.
    QString NewFolder();
    // "OK": writes the favorite into the folder; false, the dialog staying open, when the
    // name is refused or the write fails.
    bool Ok(const QString& name, const QString& folder);

private:
    QString m_defaultName, m_root;
    QStringList m_folders;
};

// "Add to Favorites": the game on the table as a favorite, named and put in a folder.
class frmAddtoFav : public FixedDialog {
    Q_OBJECT
public:
    explicit frmAddtoFav(QWidget* parent = nullptr);

private:
    void FillTree(const QString& select);

    AddtoFavLogic m_logic;
    QLineEdit* txFav = nullptr;
    QTreeWidget* tvFav = nullptr;
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
};

// The "AddFav" command: nothing without a game on the table, else the dialog, modal.
void OpenAddtoFav(QWidget* parent);
