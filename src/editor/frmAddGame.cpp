/*
 * Builds the create and edit dialog on top of AddGameLogic and the shared rule controls. The
 * definition is loaded first, then the widgets are made and filled from it, and from then on each
 * choice goes into gCustom at once and the preview is drawn from there. Only the name waits in its
 * box until the save.
 */
#include "editor/frmAddGame.h"

#include "editor/StudioCombos.h"
#include "editor/StudioWindow.h"
#include "platform/AppIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAddGame::frmAddGame(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("frmAddGame"));
    setWindowIcon(AppIcon());
    // Load comes before the other calls on m_logic, since the caption, the name and the button
    // text depend on the edit name it reads. After a failed load the dialog is still built, and
    // Open checks Loaded() before running it.
    m_loaded = m_logic.Load();
    setWindowTitle(m_logic.Caption());

    QGroupBox* general = StudioWindow::BoldFrame(QStringLiteral("General"), this);
    txtName = new QLineEdit(m_logic.InitialName(), general);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setEnabled(m_logic.NameEnabled());
    auto* inGeneral = new QVBoxLayout(general);
    inGeneral->addWidget(new QLabel(QStringLiteral("Enter a Name for this New Game"), general));
    inGeneral->addWidget(txtName);

    QGroupBox* tableau = StudioWindow::BoldFrame(QStringLiteral("Tableau"), this);
    MakeRuleControls(tableau);
    Pic1 = StudioWindow::PreviewBox("Pic1", QColor(0, 128, 0), tableau);
    // MakeRuleControls must have run by now, because the rows copy the combo pointers. The order
    // given here is both the display order and the Tab order.
    QGridLayout* grid = mStudio::RuleGrid(tableau,
                                          {{"Card Arranging Order", imcHorder},
                                           {"Multi Card Arranging Order", imcMOrder},
                                           {"Piles", imcHPiles},
                                           {"Space filling card", imcHSpace},
                                           {"Suits", imcSuits}},
                                          chkHAK);
    auto* inTableau = new QHBoxLayout(tableau);
    inTableau->addLayout(grid);
    inTableau->addSpacing(8);
    inTableau->addWidget(Pic1, 0, Qt::AlignTop);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel does not become the default button when it gets the focus, so Enter keeps triggering
    // cmdAdd.
    cmdCancel->setAutoDefault(false);
    cmdAdd = new QPushButton(m_logic.ButtonText(), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdAdd);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(tableau);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    mStudio::FillCombos(this);
    mStudio::ConnectChoices(this, [this] { UpdatePreview(); });
    // Filling the combos triggers no redraw, so the first preview is drawn explicitly.
    UpdatePreview();

    connect(cmdAdd, &QPushButton::clicked, this, &frmAddGame::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (txtName->isEnabled()) {
        txtName->setFocus();
        txtName->selectAll();
    }
}

void frmAddGame::Open(QWidget* parent) {
    frmAddGame dialog(parent);
    if (dialog.Loaded()) dialog.exec();
}

void frmAddGame::UpdatePreview() {
    Pic1->setPixmap(mStudio::LayoutPreview());
}

void frmAddGame::cmdAdd_Click() {
    // A refused or failed save leaves the dialog open with the typed name and the choices intact.
    if (m_logic.Save(txtName->text())) accept();
}
