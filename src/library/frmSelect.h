#pragma once

#include "library/frmSelectLogic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Select a Game": the categories at the left, the chosen category's games or files in the
// tree, the chosen entry's details, preview and rules, and Play, Cancel and Rules over the
// painted skin.
class frmSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmSelect(QWidget* parent = nullptr);

    // Shows the window modally; true when Play started a game.
    static bool Select(QWidget* parent = nullptr);

    const SelectLogic& Logic() const { return m_logic; }
    bool Started() const { return m_started; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillCategories();
    void ResetCategoryColors();
    void FillPlayers();
    void ShowTree();
    void UpdatePreview();
    void CategoryChosen(QListWidgetItem* item);
    void NodeChosen(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void Play();
    void Cancel();

    SelectLogic m_logic;
    bool m_started = false;
    QLabel* imgMax = nullptr;
    QLabel* imgMin = nullptr;
    QListWidget* lvMain = nullptr;
    QTreeWidget* tvRight = nullptr;
    QListWidget* lvDet = nullptr;
    QLabel* PicBlankSub = nullptr;
    QComboBox* imcPlayer = nullptr;
    QLabel* lbGame = nullptr;
    QLabel* PicPreview = nullptr;
    QLabel* PicBlank = nullptr;
    QListWidget* lvSub = nullptr;
    QPushButton* lbPlay = nullptr;
    QPushButton* lbCancel = nullptr;
    QPushButton* lbRules = nullptr;
};
