/*
 * Builds the Moves Manager dialog around a frmQuickMoveLogic object, which holds the state that
 * the widgets show. Each wired click, slider action and timer tick calls one method of the logic
 * and then Sync, which copies the resulting state back into the controls. The constructor fills
 * the move list once, so the rows stay those of the game the dialog was opened on. When the logic
 * reports that game gone, Sync stops both timers and closes the dialog. The replay itself runs on
 * the main window's timers, reached through the ReplayTimers interface.
 */
#include "mainwindow/frmQuickMove.h"

#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "mainwindow/frmMain.h"
#include "platform/MenuIcons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Sizes given in twips are divided by this: the width of 8700 makes 580 pixels, the collapsed
// height of 1400 makes 93.
constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTwips = 8700;
const QColor kHighlight(128, 0, 0);
const QColor kGrey(150, 150, 150);

// Auto-default is off because QDialog could otherwise let Enter press one of these buttons. The
// button has no parent until its layout is attached to the dialog.
QPushButton* PictureButton(const QString& key, const QString& tip) {
    auto* b = new QPushButton;
    b->setIcon(mMenu::MenuIcon(key));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFixedWidth(36);
    return b;
}

// Plain text keeps a game name that contains markup characters from being rendered as rich text.
QLabel* PlainLabel(const QString& text = QString()) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The replay timers of the main window.
class MainWindowTimers : public ReplayTimers {
public:
    // gMainWindow must be set before a call here; OpenMovesMan returns early when it is null.
    void StartForward() override { gMainWindow->tmrForward->start(); }
    void StartBack() override { gMainWindow->tmrBackward->start(); }
    bool Running() const override {
        return gMainWindow->tmrForward->isActive() || gMainWindow->tmrBackward->isActive();
    }
};
} // namespace

// The logic keeps a reference to timers, so that object must outlive the dialog. Sync comes last
// because it needs the loaded rows and the two measured heights.
frmQuickMove::frmQuickMove(ReplayTimers& timers, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logic(timers) {
    cmdBack = new QPushButton(QStringLiteral("<"));
    cmdForward = new QPushButton(QStringLiteral(">"));
    for (QPushButton* b : {cmdBack, cmdForward}) {
        b->setAutoDefault(false);
        b->setFixedWidth(28);
    }
    Slider1 = new QSlider(Qt::Horizontal);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setPageStep(10);
    Slider1->setTickPosition(QSlider::NoTicks);
    auto* quick = new QGroupBox(QStringLiteral("Quick Move"));
    auto* quickRow = new QHBoxLayout(quick);
    quickRow->addWidget(cmdBack);
    quickRow->addWidget(Slider1, 1);
    quickRow->addWidget(cmdForward);

    cmdReplayBack = PictureButton(QStringLiteral("Back"), QStringLiteral("Replay Back"));
    cmdReplayStop = PictureButton(QStringLiteral("Stop"), QStringLiteral("Replay Stop"));
    cmdReplayForward = PictureButton(QStringLiteral("Forward"), QStringLiteral("Replay Forward"));
    auto* replay = new QGroupBox(QStringLiteral("Replay"));
    auto* replayRow = new QHBoxLayout(replay);
    replayRow->addWidget(cmdReplayBack);
    replayRow->addWidget(cmdReplayStop);
    replayRow->addWidget(cmdReplayForward);

    cmdMore = new QPushButton;
    cmdMore->setAutoDefault(false);
    auto* top = new QHBoxLayout;
    top->addWidget(quick, 1);
    top->addWidget(replay);
    top->addWidget(cmdMore, 0, Qt::AlignBottom);

    lvQuick = new QTreeWidget;
    lvQuick->setObjectName(QStringLiteral("lvQuick"));
    lvQuick->setColumnCount(4);
    lvQuick->setHeaderLabels({QStringLiteral("Moves"), QStringLiteral("Source"),
                              QStringLiteral("Destination"), QStringLiteral("Cards")});
    lvQuick->setRootIsDecorated(false);
    lvQuick->setUniformRowHeights(true);
    lvQuick->setSelectionMode(QAbstractItemView::SingleSelection);
    lvQuick->setColumnWidth(0, 70);
    lvQuick->header()->setStretchLastSection(true);
    lvQuick->setColumnWidth(1, 175);
    lvQuick->setColumnWidth(2, 175);
    Label1 = PlainLabel(QStringLiteral("Click on an entry to go to that position."));
    // The move information lies outside the visible area at both heights; the caption
    // carries it for the player.
    lbText1 = PlainLabel();
    lbText2 = PlainLabel();
    lbText3 = PlainLabel();
    m_listPart = new QWidget;
    auto* listLayout = new QVBoxLayout(m_listPart);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(Label1);
    listLayout->addWidget(lvQuick, 1);
    for (QLabel* l : {lbText1, lbText2, lbText3}) {
        // No layout takes these three labels, so the dialog is made their parent and owns them.
        l->setParent(this);
        l->hide();
    }

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_listPart, 1);

    tmrMove = new QTimer(this);
    tmrMove->setInterval(300);
    tmrReplay = new QTimer(this);
    tmrReplay->setInterval(50);

    // The user's actions only: valueChanged also fires for the values set here.
    connect(Slider1, &QSlider::actionTriggered, this, [this] {
        // actionTriggered is emitted before value() changes, so the target is read from
        // sliderPosition(): a page step from 20 gives 30 here while value() is still 20. If the
        // logic refuses the jump, setValue in Sync puts the handle back.
        m_logic.SliderScroll(qint16(Slider1->sliderPosition()));
        Sync();
    });
    connect(lvQuick, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        m_logic.RowClick(lvQuick->indexOfTopLevelItem(item));
        Sync();
    });
    // Activation covers the keyboard. A double click may also arrive here after itemClicked, which
    // repeats the jump to the same position.
    connect(lvQuick, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        m_logic.RowClick(lvQuick->indexOfTopLevelItem(item));
        Sync();
    });
    // Takes the logic's method as a member pointer, so the six buttons share one handler that ends
    // in Sync.
    auto wire = [this](QPushButton* b, void (frmQuickMoveLogic::*action)()) {
        connect(b, &QPushButton::clicked, this, [this, action] {
            (m_logic.*action)();
            Sync();
        });
    };
    wire(cmdBack, &frmQuickMoveLogic::StepBack);
    wire(cmdForward, &frmQuickMoveLogic::StepForward);
    wire(cmdReplayBack, &frmQuickMoveLogic::ReplayBack);
    wire(cmdReplayForward, &frmQuickMoveLogic::ReplayForward);
    wire(cmdReplayStop, &frmQuickMoveLogic::ReplayStop);
    wire(cmdMore, &frmQuickMoveLogic::MoreClick);
    connect(tmrMove, &QTimer::timeout, this, [this] {
        m_logic.tmrMove_Timer();
        Sync();
    });
    connect(tmrReplay, &QTimer::timeout, this, [this] {
        m_logic.tmrReplay_Timer();
        Sync();
    });

    m_logic.Load();
    const QIcon picture = mMenu::MenuIcon(QStringLiteral("MovesMan"));
    QList<QTreeWidgetItem*> items;
    for (const frmQuickMoveLogic::MoveRow& row : m_logic.Rows()) {
        auto* item = new QTreeWidgetItem({row.Text, row.Source, row.Destination, row.Cards});
        item->setIcon(0, picture);
        items.append(item);
    }
    lvQuick->addTopLevelItems(items);
    // StyleRow finds its item through the list, so this loop has to follow addTopLevelItems.
    for (int r = 0; r < items.size(); ++r)
        if (m_logic.Style(r) != frmQuickMoveLogic::RowStyle::Normal) StyleRow(r);
    // Load queued its highlighted row as a change; the loop above has painted it already, so the
    // queue is emptied.
    m_logic.TakeChangedRows();

    // The heights of the two states, taller only where the system font needs it.
    const int width = kWidthTwips / kTwipsPerPixel;
    // With the list part hidden, sizeHint measures the top row alone. Collapsed is at least 93
    // pixels; expanded is at least 333, or the collapsed height plus the label and six text lines
    // if that is more.
    m_listPart->hide();
    m_collapsedHeight = std::max(frmQuickMoveLogic::kCollapsedTwips / kTwipsPerPixel, sizeHint().height());
    m_expandedHeight =
        std::max(frmQuickMoveLogic::kExpandedTwips / kTwipsPerPixel,
                 m_collapsedHeight + Label1->sizeHint().height() + 6 * lvQuick->fontMetrics().height());
    setFixedWidth(std::max(width, sizeHint().width()));
    tmrMove->start();
    Sync();
}

frmQuickMove::~frmQuickMove() = default;

// Colour and font are held per cell, hence the loop over the four columns. The style is read from
// the logic at this moment, so painting a row twice gives the same result.
void frmQuickMove::StyleRow(int row) {
    QTreeWidgetItem* item = lvQuick->topLevelItem(row);
    if (!item) return;
    const frmQuickMoveLogic::RowStyle style = m_logic.Style(row);
    QFont font = lvQuick->font();
    font.setBold(style == frmQuickMoveLogic::RowStyle::Highlight);
    for (int c = 0; c < 4; ++c) {
        if (style == frmQuickMoveLogic::RowStyle::Normal)
            item->setData(c, Qt::ForegroundRole, QVariant()); // the list's own text colour
        else
            item->setForeground(c, style == frmQuickMoveLogic::RowStyle::Grey ? kGrey : kHighlight);
        item->setFont(c, font);
    }
}

void frmQuickMove::ApplyHeight() {
    m_listPart->setVisible(m_logic.Expanded());
    setFixedHeight(m_logic.Expanded() ? m_expandedHeight : m_collapsedHeight);
}

// The check for a lost game comes first, since the values below would no longer match the listed
// moves. reject() also ends the exec() loop in OpenMovesMan.
void frmQuickMove::Sync() {
    if (m_logic.GameGone()) {
        tmrMove->stop();
        tmrReplay->stop();
        reject();
        return;
    }
    // The range goes before the value because QSlider clamps: with its default maximum of 99,
    // position 120 would be cut to 99.
    Slider1->setRange(0, m_logic.SliderMax());
    Slider1->setValue(m_logic.SliderValue());
    Slider1->setEnabled(m_logic.SliderEnabled());
    cmdBack->setEnabled(m_logic.BackEnabled());
    cmdForward->setEnabled(m_logic.ForwardEnabled());
    cmdReplayBack->setEnabled(m_logic.ReplayBackEnabled());
    cmdReplayForward->setEnabled(m_logic.ReplayForwardEnabled());
    cmdReplayStop->setEnabled(m_logic.StopEnabled());
    cmdMore->setText(m_logic.MoreCaption());
    lbText1->setText(m_logic.Text1());
    lbText2->setText(m_logic.Text2());
    lbText3->setText(m_logic.Text3());
    if (windowTitle() != m_logic.Caption()) setWindowTitle(m_logic.Caption());
    for (int row : m_logic.TakeChangedRows())
        StyleRow(row);
    // m_appliedSelect starts at -1, so the selection made by Load is applied at the first Sync.
    // setCurrentItem emits neither itemClicked nor itemActivated, so it causes no further jump.
    if (m_appliedSelect != m_logic.SelectCount()) {
        m_appliedSelect = m_logic.SelectCount();
        if (QTreeWidgetItem* selected = lvQuick->topLevelItem(m_logic.SelectedRow())) {
            lvQuick->setCurrentItem(selected);
            lvQuick->scrollToItem(selected);
        }
    }
    // start() on an active QTimer begins its interval again, so a timer is touched only when its
    // state differs from the logic's; otherwise frequent Syncs could keep putting off a tick.
    if (m_logic.MoveTimerOn() != tmrMove->isActive())
        m_logic.MoveTimerOn() ? tmrMove->start() : tmrMove->stop();
    if (m_logic.ReplayTimerOn() != tmrReplay->isActive())
        m_logic.ReplayTimerOn() ? tmrReplay->start() : tmrReplay->stop();
    const int height = m_logic.Expanded() ? m_expandedHeight : m_collapsedHeight;
    // isHidden reports the widget's own flag; isVisible would be false during construction, while
    // the dialog is not yet shown.
    if (this->height() != height || m_listPart->isHidden() == m_logic.Expanded()) ApplyHeight();
}

// timers is declared before dlg so that it is destroyed after the dialog that refers to it. exec()
// runs an event loop, so the main window's timers can tick while the dialog is open.
void OpenMovesMan(QWidget* owner) {
    if (!gMainWindow || gEngine->GetTransTop() < 1) return;
    MainWindowTimers timers;
    frmQuickMove dlg(timers, owner);
    dlg.exec();
}
