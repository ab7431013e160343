#pragma once

#include "customise/frmSoundsLogic.h"

#include <QDialog>
#include <QIcon>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The Sounds dialog: the file each sound event plays, chosen, heard or silenced.
class frmSounds : public QDialog {
    Q_OBJECT
public:
    // The item roles of tvSound's items: an event's sound tag (none for the root and the
    // groups) and the node's place in the logic's tree.
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int NodeRole = Qt::UserRole + 1;

    explicit frmSounds(QWidget* owner = nullptr);

    // The picture shown for a tree picture key.
    static QIcon Picture(const QString& image);

    QTreeWidget* tvSound = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void FillTree();
    void tvSound_NodeClick(QTreeWidgetItem* item);
    void cmdBrowse_Click();
    void cmdApply_Click();
    void cmdRemove_Click();
    void ShowState();

    frmSoundsLogic m_logic;
    QList<QTreeWidgetItem*> m_items; // by node
};

// Opens the Sounds dialog modally over the owner.
void OpenSounds(QWidget* owner);
