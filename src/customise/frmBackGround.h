#pragma once

#include "customise/frmBackGroundLogic.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPixmap;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The Customize Background dialog: one tab per kind of background, the tile and timer
// choices below them, and OK, Cancel and Apply.
class frmBackGround : public QDialog {
    Q_OBJECT
public:
    explicit frmBackGround(QWidget* owner = nullptr);

    // Escape, the close box and Cancel all end here.
    void reject() override;

    const frmBackGroundLogic& Logic() const { return m_logic; }
    // The folder tree's item of a folder, opening the tree down to it; nullptr when none.
    QTreeWidgetItem* FolderItem(const QString& folder);

    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* tvTex = nullptr;
    QLabel* PicTex = nullptr;
    QListWidget* lvColor = nullptr;
    QLabel* PicColor = nullptr;
    QCheckBox* chkFade = nullptr;
    QListWidget* lvLarge = nullptr;
    QLabel* PicLarge = nullptr;
    QListWidget* lvScheme = nullptr;
    QLabel* PicCustCol = nullptr;
    std::array<QSlider*, frmBackGroundLogic::kSliders> Slider{};
    std::array<QLabel*, frmBackGroundLogic::kSliders> SliderLabel{}; // lbTopR .. lbBotB
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSave = nullptr;
    QListWidget* lvCustImg = nullptr;
    QLabel* picCustImg = nullptr;
    QPushButton* cmdAddPic = nullptr;
    QPushButton* cmdRemovePic = nullptr;
    QLabel* picImageFolder = nullptr;
    QTreeWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QCheckBox* chkTile = nullptr;
    QComboBox* imcTimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildTextures();
    QWidget* BuildColors();
    QWidget* BuildPictures();
    QWidget* BuildSchemes();
    QWidget* BuildCustomImages();
    QWidget* BuildImageFolders();
    void Connect();

    void ShowAll();
    void ShowSchemes();
    void ShowSliders();
    void ShowCustomPictures();
    void ShowFolderFiles();
    void ShowState();

    void PaintTexture();
    void PaintColor();
    void PaintLarge();
    void PaintScheme();
    void ShowPicture(QLabel* box, const QString& path);
    void Preview(QLabel* box, const std::function<void(QPixmap&)>& paint);
    void OpenFolderItem(QTreeWidgetItem* item);

    // Runs what the user did, unless the controls are being set by code.
    void UserEvent(const std::function<void()>& event);

    frmBackGroundLogic m_logic;
    bool m_settingControls = false;
    bool m_centred = false;
};

// The "Background" command: the dialog, modal over the owner.
void OpenBackground(QWidget* owner);
