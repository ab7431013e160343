#include "customise/frmPlayers.h"
#include "platform/Centring.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "core/mCustomize.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace mCustomize {

// Drops the earlier selection: the current player's row is selected again, or -1 if that name is
// not in the list.
void PlayersLogic::LoadPlayers() {
    m_names = GetPlayerNames();
    m_selected = int(m_names.indexOf(GetCurPlayer()));
}

// An out-of-range row becomes -1, so m_selected can index m_names without a further check. With
// three names, rows 0 to 2 are kept and row 3 gives -1.
void PlayersLogic::SetSelected(int row) {
    m_selected = row >= 0 && row < m_names.size() ? row : -1;
}

QString PlayersLogic::SelectedName() const {
    return m_selected >= 0 ? m_names[m_selected] : QString();
}

bool PlayersLogic::DeleteEnabled() const {
    return m_selected >= 0 && SelectedName() != GetCurPlayer();
}

// Counts the stored players, not m_names, so the answer does not depend on when the list was last
// loaded.
bool PlayersLogic::CanAdd() const {
    if (GetPlayerCount() < kMaxPlayers) return true;
    MsgBox(QStringLiteral("Maximum 20 Players Only!"), Buttons::Ok, Icon::Information);
    return false;
}

bool PlayersLogic::DeleteSelected() {
    // Repeats the test that greys the button, so the current player cannot be deleted even if this
    // is called another way. It also ensures that a name is selected before the question is asked.
    if (!DeleteEnabled()) return false;
    if (MsgBox(QStringLiteral("Are you sure you want to delete this player"), Buttons::YesNo,
               Icon::Critical) != Answer::Yes)
        return false;
    // The name has to be used before LoadPlayers, which moves the selection back to the current
    // player.
    bool deleted = DeletePlayer(SelectedName());
    LoadPlayers();
    return deleted;
}

bool PlayersLogic::SelectPlayer() const {
    return m_selected >= 0 && SetCurPlayer(SelectedName());
}

// An empty old name is the sign for adding, so a caller that means to rename must pass the name
// being changed.
bool AcceptPlayerName(const QString& oldName, const QString& text) {
    return oldName.isEmpty() ? AddPlayer(text) : RenamePlayer(oldName, text);
}

// Blocks until the dialog closes and returns nothing about the outcome, so callers cannot tell OK
// from Cancel.
void ShowInputDialog(const QString& prompt, const QString& preset, QWidget* parent) {
    dlGInput dialog(prompt, preset, parent);
    dialog.exec();
}

} // namespace mCustomize

namespace {
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

} // namespace

// ---- dlGInput ----

dlGInput::dlGInput(const QString& prompt, const QString& preset, QWidget* parent)
    : QDialog(parent), m_oldName(preset) {
    CentreOnFirstShow(this);
    setObjectName(QStringLiteral("dlGInput"));
    setWindowFlags(kFixedDialog);
    setWindowTitle(gData ? gData->ProdName() : QString());

    Label1 = new QLabel(prompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(mCustomize::kMaxPlayerNameLength);
    Text1->setText(preset);
    Text1->selectAll();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The box sets the window's width: room for a whole name of the longest kind, and for the
    // window's own title (a bold title font's allowance, the title bar's icon and buttons).
    QFont title = font();
    title.setBold(true);
    const int names = Text1->fontMetrics().averageCharWidth() * mCustomize::kMaxPlayerNameLength * 4 / 3;
    const int titleRoom = QFontMetrics(title).horizontalAdvance(windowTitle()) * 5 / 4 + 140;
    const QMargins m = layout->contentsMargins();
    Text1->setMinimumWidth(std::max(names + 16, titleRoom - m.left() - m.right()));
    Text1->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &dlGInput::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// OK and, through the default button, Enter arrive here. If the name is refused the dialog stays
// open with the text selected, ready to be typed over; the base accept, which closes it, runs
// after success alone.
void dlGInput::accept() {
    if (!mCustomize::AcceptPlayerName(m_oldName, Text1->text())) {
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    QDialog::accept();
}

// ---- frmPlayers ----

frmPlayers::frmPlayers(QWidget* parent) : QDialog(parent) {
    CentreOnFirstShow(this);
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(QStringLiteral("Players"));
    setWindowFlags(kFixedDialog);

    auto makeButton = [this](QPushButton*& button, const char* name, const QString& text,
                             QStyle::StandardPixmap pic) {
        button = new QPushButton(style()->standardIcon(pic), text, this);
        button->setObjectName(QLatin1String(name));
        // Stops a focused side button from becoming the default, so Enter goes to Select.
        button->setAutoDefault(false);
        return button;
    };

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    lvPlayer = new QListWidget(frame);
    lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
    lvPlayer->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* side = new QVBoxLayout;
    side->addWidget(makeButton(cmdAdd, "cmdAdd", QStringLiteral("New"), QStyle::SP_FileIcon));
    side->addWidget(
        makeButton(cmdEdit, "cmdEdit", QStringLiteral("Edit"), QStyle::SP_FileDialogDetailedView));
    side->addWidget(makeButton(cmdDelete, "cmdDelete", QStringLiteral("Delete"), QStyle::SP_TrashIcon));
    side->addStretch();
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->addWidget(lvPlayer, 1);
    inFrame->addLayout(side);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdSelect);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lvPlayer, &QListWidget::currentRowChanged, this, [this](int row) {
        // Refilling the list moves its current row too. Without this guard, clear() would report
        // row -1 and wipe the logic's selection before LoadPlayers could use it.
        if (m_loading) return;
        m_logic.SetSelected(row);
        UpdateButtons();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        if (!m_logic.CanAdd()) return;
        mCustomize::ShowInputDialog(QStringLiteral("Add Player"), QString(), this);
        // Runs after Cancel as well, because the input dialog does not report its result;
        // reloading unchanged names does no harm beyond moving the selection back to the current
        // player.
        LoadPlayers();
    });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        // Without a selection the name would be empty, and the input dialog would add a player
        // instead of renaming one.
        if (m_logic.Selected() < 0) return;
        mCustomize::ShowInputDialog(QStringLiteral("Edit Player"), m_logic.SelectedName(), this);
        LoadPlayers();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        if (m_logic.DeleteSelected()) LoadPlayers();
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        m_logic.SelectPlayer();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    LoadPlayers();
    cmdDelete->setEnabled(false);
    lvPlayer->setFocus();
    if (gSound) gSound->Players();
}

void frmPlayers::LoadPlayers() {
    m_logic.LoadPlayers();
    // Covers the whole refill, from clear() to setCurrentRow, so the row found by
    // m_logic.LoadPlayers survives. With row 2 selected, an unguarded clear() would set it to -1
    // and nothing would be highlighted.
    m_loading = true;
    lvPlayer->clear();
    QIcon icon = mCustomize::PlayerIcon();
    for (const QString& name : m_logic.Names())
        lvPlayer->addItem(new QListWidgetItem(icon, name));
    lvPlayer->setCurrentRow(m_logic.Selected());
    m_loading = false;
    // The guarded signals did not update the buttons, so it has to be done here.
    UpdateButtons();
}

// Edit needs just a selection, so the current player can be renamed but not deleted.
void frmPlayers::UpdateButtons() {
    cmdEdit->setEnabled(m_logic.Selected() >= 0);
    cmdDelete->setEnabled(m_logic.DeleteEnabled());
}
