#pragma once

#include "customise/frmCardDeckLogic.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The Customize Card Deck dialog: the decks by group, the chosen deck's back beside them.
class frmCardDeck : public QDialog {
    Q_OBJECT
public:
    explicit frmCardDeck(QWidget* owner = nullptr);

    // Escape, the close box and Cancel all end here.
    void reject() override;

    // The deck a tree item stands for; 0 for the root and the groups.
    static int DeckOf(const QTreeWidgetItem* item);

    QTreeWidget* tvDeck = nullptr;
    QLabel* PicDeck = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
private:
    void tvDeck_NodeClick(QTreeWidgetItem* node);
    void cmdOK_Click();
    void ShowDeck();

    frmCardDeckLogic m_logic;
};
