/*
 * Builds a three-page dialog that edits gCustom and hands page turning and saving to m_logic. The
 * constructor loads the template, builds the pages and the button strip, fills the rule controls
 * and only then connects them, so that choices redraw the pictures from that point on. Each Next
 * or Back click goes to m_logic, and ShowPage copies the resulting page and button states to the
 * widgets. Finish saves the definition under the typed name and closes the dialog only if that
 * succeeds.
 */
#include "editor/frmNewGameWizard.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "editor/StudioCombos.h"
#include "platform/AppIcon.h"
#include "platform/ArtProvider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QColor kDarkGreen(0, 80, 0);

// Works from the label's own font size: 10 points become 14.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

QPushButton* StripButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    // With auto-default off, Enter on a focused strip button goes to the button ShowPage made the
    // default, not to the focused one.
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

frmNewGameWizard::frmNewGameWizard(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("frmNewGameWizard"));
    setWindowTitle(QStringLiteral("New Game Wizard"));
    setWindowIcon(AppIcon());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    // Must run before UpdatePreview below, which draws from the piles and suits in gCustom.
    m_logic.Load();

    SSTab1 = new QStackedWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* page0 = new QWidget(SSTab1);
    auto* welcome =
        new QLabel(QStringLiteral("Welcome to New Game Wizard. With this you can create totally new games "
                                  "by customizing entire rules for foundation, tableau and reserve."),
                   page0);
    welcome->setWordWrap(true);
    txtName = new QLineEdit(QStringLiteral("New Game 01"), page0);
    txtName->setObjectName(QStringLiteral("txtName"));
    auto* v0 = new QVBoxLayout(page0);
    v0->addWidget(Heading(QStringLiteral("New Game Wizard"), page0));
    v0->addSpacing(8);
    v0->addWidget(welcome);
    v0->addSpacing(16);
    v0->addWidget(new QLabel(QStringLiteral("Please enter a name for this new game"), page0));
    v0->addWidget(txtName);
    v0->addStretch();

    auto* page1 = new QWidget(SSTab1);
    PicTab = StudioWindow::PreviewBox("PicTab", kDarkGreen, page1);
    PicTab->setFixedSize(252, 123);
    MakeRuleControls(page1);
    QGridLayout* grid = mStudio::RuleGrid(page1,
                                          {{"Tableau Piles", imcHPiles},
                                           {"Tableau Card Arranging Order", imcHorder},
                                           {"Tableau Space filling card", imcHSpace},
                                           {"Multicard Arranging Order", imcMOrder},
                                           {"Suits", imcSuits}},
                                          chkHAK);
    auto* v1 = new QVBoxLayout(page1);
    v1->addWidget(Heading(QStringLiteral("Tableau"), page1));
    v1->addWidget(PicTab, 0, Qt::AlignHCenter);
    v1->addLayout(grid);
    v1->addStretch();

    auto* page2 = new QWidget(SSTab1);
    PicPreview = StudioWindow::PreviewBox("PicPreview", QColor(0, 128, 0), page2);
    auto* v2 = new QVBoxLayout(page2);
    v2->addWidget(Heading(QStringLiteral("Preview"), page2));
    v2->addStretch();
    v2->addWidget(PicPreview, 0, Qt::AlignHCenter);
    v2->addStretch();

    // Stack indexes follow this order and must match the page numbers of m_logic, 0 to kPages - 1;
    // a further page needs kPages raised as well.
    for (QWidget* page : {page0, page1, page2})
        SSTab1->addWidget(page);

    auto* strip = new QWidget(this);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    strip->setPalette(grey);
    lbCancel = StripButton("lbCancel", QStringLiteral("Cancel"), strip);
    lbBack = StripButton("lbBack", QStringLiteral("<< Back"), strip);
    lbNext = StripButton("lbNext", QStringLiteral("Next >>"), strip);
    lbFinish = StripButton("lbFinish", QStringLiteral("Finish"), strip);
    auto* h = new QHBoxLayout(strip);
    h->addWidget(lbCancel);
    h->addStretch();
    h->addWidget(lbBack);
    h->addWidget(lbNext);
    h->addWidget(lbFinish);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* pages = new QVBoxLayout;
    pages->setContentsMargins(16, 12, 16, 12);
    pages->addWidget(SSTab1);
    layout->addLayout(pages);
    layout->addWidget(strip);
    // Keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SSTab1->setMinimumSize(480, 330);

    // Filled before the choices are connected, so that filling does not redraw the previews; the
    // call to UpdatePreview below draws them once.
    mStudio::FillCombos(this);
    mStudio::ConnectChoices(this, [this] { UpdatePreview(); });
    connect(lbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbBack, &QPushButton::clicked, this, &frmNewGameWizard::lbBack_Click);
    connect(lbNext, &QPushButton::clicked, this, &frmNewGameWizard::lbNext_Click);
    connect(lbFinish, &QPushButton::clicked, this, &frmNewGameWizard::lbFinish_Click);

    UpdatePreview();
    ShowPage();
    // The proposed name is selected, so typing replaces it.
    txtName->setFocus();
    txtName->selectAll();
}

// Redraws both pictures, though just one page shows at a time, so going back a page needs no
// redraw.
void frmNewGameWizard::UpdatePreview() {
    PicTab->setPixmap(gArtProvider->HomePreview(gCustom->HPiles, gCustom->Suits));
    PicPreview->setPixmap(mStudio::LayoutPreview());
}

// Takes the page and button states from m_logic, so it has to follow each change of page.
void frmNewGameWizard::ShowPage() {
    SSTab1->setCurrentIndex(m_logic.Page());
    lbBack->setEnabled(m_logic.BackEnabled());
    lbNext->setEnabled(m_logic.NextEnabled());
    lbFinish->setEnabled(m_logic.FinishEnabled());
    // Enter goes on to the next page, and on the last one finishes.
    lbNext->setDefault(m_logic.NextEnabled());
    lbFinish->setDefault(m_logic.FinishEnabled());
}

void frmNewGameWizard::lbNext_Click() {
    // Next is true only on reaching the last page, which shows the layout preview; the step from
    // page 0 to page 1 redraws nothing.
    if (m_logic.Next()) UpdatePreview();
    ShowPage();
}

void frmNewGameWizard::lbBack_Click() {
    m_logic.Back();
    ShowPage();
}

void frmNewGameWizard::lbFinish_Click() {
    // A refused or failed save leaves the wizard open with the name and choices as they are.
    if (m_logic.Finish(txtName->text())) accept();
}

void OpenNewGameWizard(QWidget* owner) {
    // Comes before the wizard is made, since its constructor already asks gArtProvider for a
    // picture.
    gArtProvider->PreviewsStart();
    frmNewGameWizard wizard(owner);
    wizard.exec();
}
