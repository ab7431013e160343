#include "library/frmChoose.h"
#include "platform/Centring.h"

#include "core/GameHeader.h"
#include "core/Numbers.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mFunc.h"
#include "core/mOptions.h"
#include "platform/AppIcon.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace mChoose {

// Integer multiplication keeps the result exact: for rangeIndex 3, m runs 10, 100, 1000 and 999 is
// returned. An index of 0 or less skips the loop and gives 0, a limit under which no number
// passes. From 19 on the product would overflow qint64.
qint64 GetMaxNumber(qint16 rangeIndex) {
    qint64 m = 1;
    for (int i = 0; i < rangeIndex; ++i)
        m *= 10;
    return m - 1;
}

QString FormatNumber(qint64 n) {
    return QLocale().toString(n);
}

std::optional<QString> ParseGameNumber(const QString& text, qint64 max) {
    // The length is taken before trimming, so blanks around the number count towards the limit.
    if (text.size() > GameHeaders::kMaxGameNumberText) return std::nullopt;
    const auto value = ParseNumber(text.trimmed());
    // Written as !(value > 0) so that a NaN, for which every comparison is false, is refused too.
    // Turning max into a double loses nothing up to 10^15 - 1, which lies below 2^53. With max
    // 999, 999 passes and 1000 does not.
    if (!value || !(*value > 0) || *value > double(max)) return std::nullopt;
    return text;
}

} // namespace mChoose

// ---- ChooseLogic ----

void ChooseLogic::Load() {
    // Has to come first: m_max starts at 0, and against that limit the check below would turn down
    // every draw and always propose "1".
    GetMaxNumber();
    m_proposal = mFunc::RandomGameNo().toString();
    // A damaged range setting could make the draw leave the range the dialog accepts.
    if (!mChoose::ParseGameNumber(m_proposal, m_max)) m_proposal = QStringLiteral("1");
    FillGames();
    FillPlayers();
}

void ChooseLogic::GetMaxNumber() {
    m_max = mChoose::GetMaxNumber(mOptions::GetRangeIndex());
}

QString ChooseLogic::RangeText() const {
    return QStringLiteral("0 and ") + mChoose::FormatNumber(m_max);
}

// Game ids start at 1 while list positions start at 0, so the game with id 5 stands at index 4.
// Names are appended without gaps to keep that step constant.
void ChooseLogic::FillGames() {
    m_games.clear();
    for (qint16 gid = 1; gid <= gData->TotalGames(); ++gid)
        m_games.append(gData->GetGName(gid));
    m_gameIndex = m_games.isEmpty() ? -1 : 0;
    if (gGamePlay && !gGamePlay->GameName.isEmpty()) {
        // The game in play is preselected by name. A name not in the table gives -1, and the first
        // game stays chosen.
        qsizetype current = m_games.indexOf(gGamePlay->GameName);
        if (current >= 0) m_gameIndex = int(current);
    }
}

void ChooseLogic::FillPlayers() {
    m_players = mCustomize::GetPlayerNames();
    m_playerIndex = int(m_players.indexOf(mCustomize::GetCurPlayer()));
    // A stored current player who is none of the players must not leave the choice blank.
    if (m_playerIndex < 0 && !m_players.isEmpty()) m_playerIndex = 0;
}

// A bad number and a game index outside the list, such as the -1 of an empty combo box, end in the
// same message, and both are checked before the current player is touched.
std::optional<ChosenGame> ChooseLogic::Select(int gameIndex, int playerIndex, const QString& text) const {
    auto number = mChoose::ParseGameNumber(text, m_max);
    if (!number || gameIndex < 0 || gameIndex >= m_games.size()) {
        ShowRangeError();
        return std::nullopt;
    }
    ChosenGame chosen{m_games[gameIndex], *number, QString()};
    // A missing player is no error: Player stays empty, the stored current player is left alone
    // and the game is still returned.
    if (playerIndex >= 0 && playerIndex < m_players.size()) {
        chosen.Player = m_players[playerIndex];
        mCustomize::SetCurPlayer(chosen.Player);
    }
    return chosen;
}

void ChooseLogic::ShowRangeError() const {
    UserMessages::MsgBox(QStringLiteral("Please enter a number between 0 and ") +
                             mChoose::FormatNumber(m_max),
                         UserMessages::Buttons::Ok, UserMessages::Icon::Information);
}

// ---- frmChoose ----

namespace {

// CustomizeWindowHint switches off the default title bar buttons, leaving just the ones named
// here.
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

} // namespace

frmChoose::frmChoose(QWidget* parent) : QDialog(parent) {
    CentreOnFirstShow(this);
    setObjectName(QStringLiteral("frmChoose"));
    setWindowTitle(QStringLiteral("Select a Game Number"));
    setWindowFlags(kFixedDialog);
    setWindowIcon(AppIcon());

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);

    imcGames = new QComboBox(frame);
    imcGames->setObjectName(QStringLiteral("imcGames"));
    imcPlayer = new QComboBox(frame);
    imcPlayer->setObjectName(QStringLiteral("imcPlayer"));
    lblName = new QLabel(QStringLiteral("Enter a Game Number between"), frame);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblRange = new QLabel(frame);
    lblRange->setObjectName(QStringLiteral("lblRange"));
    lblRange->setTextFormat(Qt::PlainText);
    Text1 = new QLineEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont bold = Text1->font();
    bold.setBold(true);
    Text1->setFont(bold);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // A push button in a dialog is auto-default unless told otherwise, and would take over Enter
    // while it has the focus. Without that, Enter stays with Select.
    cmdCancel->setAutoDefault(false);
    cmdSelect = new QPushButton(QStringLiteral("Select"), frame);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(imcGames);
    inFrame->addWidget(imcPlayer);
    inFrame->addSpacing(6);
    inFrame->addWidget(lblName);
    inFrame->addWidget(lblRange);
    inFrame->addWidget(Text1);
    inFrame->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSelect);
    inFrame->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    imcGames->setMinimumWidth(240);

    m_logic.Load();
    Text1->setText(m_logic.Proposal());
    // The proposal is selected so that typing replaces it, while Enter alone accepts it.
    Text1->selectAll();
    lblRange->setText(m_logic.RangeText());
    QIcon gameIcon = AppIcon();
    for (const QString& name : m_logic.Games())
        imcGames->addItem(gameIcon, name);
    imcGames->setCurrentIndex(m_logic.GameIndex());
    QIcon playerIcon = mCustomize::PlayerIcon();
    for (const QString& name : m_logic.Players())
        imcPlayer->addItem(playerIcon, name);
    imcPlayer->setCurrentIndex(m_logic.PlayerIndex());
    Text1->setFocus();

    connect(cmdSelect, &QPushButton::clicked, this, &frmChoose::Select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<ChosenGame> frmChoose::Choose(QWidget* parent) {
    frmChoose dialog(parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

void frmChoose::Select() {
    // Each try overwrites m_result, so a refused one also clears it. The 0 then put into the field
    // is itself below the accepted range and cannot be selected by mistake.
    m_result = m_logic.Select(imcGames->currentIndex(), imcPlayer->currentIndex(), Text1->text());
    if (!m_result) {
        Text1->setText(QStringLiteral("0"));
        Text1->setFocus();
        Text1->selectAll(); // so the next number typed replaces the 0
        return;
    }
    accept();
}
