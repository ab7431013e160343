#include "customise/frmCardDeck.h"
#include "customise/DialogButtons.h"
#include "platform/Centring.h"
#include "platform/ItemViews.h"

#include "core/SharedObjects.h"
#include "platform/ArtProvider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

frmCardDeck::frmCardDeck(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    CentreOnFirstShow(this);
    setWindowTitle(QStringLiteral("Customize Card Deck"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QHBoxLayout(frame);
    tvDeck = new QTreeWidget(frame);
    tvDeck->setObjectName(QStringLiteral("tvDeck"));
    tvDeck->setHeaderHidden(true);
    tvDeck->setFixedSize(200, 180);
    frameLayout->addWidget(tvDeck);

    PicDeck = new QLabel(frame);
    PicDeck->setObjectName(QStringLiteral("PicDeck"));
    PicDeck->setFixedSize(ArtProvider::kCardSize + QSize(16, 16));
    PicDeck->setAlignment(Qt::AlignCenter);
    PicDeck->setAutoFillBackground(true);
    QPalette pal = PicDeck->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    PicDeck->setPalette(pal);
    frameLayout->addWidget(PicDeck, 0, Qt::AlignTop);
    layout->addWidget(frame);

    AddOkCancel(this, layout, cmdOK, cmdCancel);

    m_logic.Load();
    GroupTree::Fill(tvDeck, QLatin1String(frmCardDeckLogic::kRootText), m_logic.Groups(), m_logic.Deck());
    // Wide enough for every deck's name, so none is cut to "…".
    tvDeck->setFixedWidth(std::max(tvDeck->width(), TreeWidthForItems(tvDeck)));
    ShowDeck();

    connect(tvDeck, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { tvDeck_NodeClick(current); });
    OnClickOnCurrent(tvDeck, [this](const QModelIndex&) { tvDeck_NodeClick(tvDeck->currentItem()); });
    connect(cmdOK, &QPushButton::clicked, this, &frmCardDeck::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCardDeck::reject);
}

int frmCardDeck::DeckOf(const QTreeWidgetItem* item) {
    return GroupTree::IndexOf(item);
}

void frmCardDeck::tvDeck_NodeClick(QTreeWidgetItem* node) {
    int deck = DeckOf(node);
    if (deck < 1) return;
    m_logic.NodeClick(deck);
    ShowDeck();
}

void frmCardDeck::ShowDeck() {
    PicDeck->setPixmap(gArtProvider->DeckBack(m_logic.Deck(), ArtProvider::kCardSize, devicePixelRatioF()));
}

void frmCardDeck::cmdOK_Click() {
    // The logic calls hide between storing and redrawing; if storing fails, the dialog stays
    // visible and open.
    if (m_logic.OK([this] { hide(); })) accept();
}

void frmCardDeck::reject() {
    m_logic.Cancel();
    QDialog::reject();
}
