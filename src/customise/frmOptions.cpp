#include "customise/frmOptions.h"
#include "platform/Centring.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "core/mOptions.h"
#include "library/mRecent.h"
#include "platform/cRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace mOptions::OptionsLogic {

// Multiplies by ten i times, then takes one off: for i = 4 the bound runs 10, 100, 1000, 10000 and
// the text is 9999 with the locale's grouping. The 64-bit type is needed because 10^15 does not
// fit in 32 bits; it holds powers up to 10^18.
QString RangeText(int i) {
    qint64 bound = 1;
    for (int k = 0; k < i; ++k)
        bound *= 10;
    return QLocale().toString(bound - 1);
}

// The order of the texts matters: the dialog turns a row into a range index by adding one, so the
// first text has to belong to index 1.
QStringList RangeTexts() {
    QStringList texts;
    for (int i = kMinRangeIndex; i <= kMaxRangeIndex; ++i)
        texts.append(RangeText(i));
    return texts;
}

bool CanClearRecent(int n) {
    return mRecent::GetRecentCount(n) > 0;
}

bool ClearRecentList(int n) {
    if (MsgBox(QStringLiteral("Are you sure you want to clear this recent list ?"), Buttons::YesNo,
               Icon::Critical) != Answer::Yes)
        return false;
    mRecent::ClearRecent(n);
    MsgBox(QStringLiteral("Successfully Cleared"), Buttons::Ok, Icon::Information);
    return true;
}

} // namespace mOptions::OptionsLogic

namespace {
namespace Logic = mOptions::OptionsLogic;

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QLabel* Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// The small picture beside each range item.
QIcon RangeIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 120), 1));
    p.setBrush(QColor(250, 250, 250));
    // The half-pixel offsets put the outline's edges at 1.5 and 14.5, the middle of a pixel row or
    // column, so the one-pixel pen stays sharp under antialiasing.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setBrush(QColor(40, 40, 120));
    for (QPointF c : {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11)})
        p.drawEllipse(c, 1.4, 1.4);
    return QIcon(pm);
}

// Stores a control's new value; a failed write is shown, and false tells the caller to put
// the control back to what the store holds.
bool Stored(bool ok) {
    if (!ok)
        MsgBox(QStringLiteral("The setting could not be stored: ") + gRegistry->LastError().Description,
               Buttons::Ok, Icon::Critical);
    return ok;
}
} // namespace

frmOptions::frmOptions(QWidget* parent) : QDialog(parent) {
    CentreOnFirstShow(this);
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // Takes the member pointer by reference, so one call both fills the member and returns the box
    // for addWidget. The object name is passed separately and has to be kept in step with the
    // member by hand.
    auto makeCheck = [this](QCheckBox*& box, const char* name, const QString& text) {
        box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto makeClear = [this](QPushButton*& button, const char* name) {
        button = new QPushButton(QStringLiteral("Clear Now"), this);
        button->setObjectName(QLatin1String(name));
        // Without this a focused clear button would become the dialog's default, and Enter would
        // start clearing instead of pressing Close.
        button->setAutoDefault(false);
        return button;
    };

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* general = new QWidget;
    auto* g = new QVBoxLayout(general);
    g->addWidget(Heading(QStringLiteral("Display Options")));
    g->addWidget(makeCheck(chkTime, "chkTime", QStringLiteral("Show Game Time ")));
    g->addWidget(makeCheck(chkScore, "chkScore", QStringLiteral("Show Game Score")));
    g->addWidget(makeCheck(chkMoves, "chkMoves", QStringLiteral("Show Game Moves")));
    g->addWidget(makeCheck(chkCardsLeft, "chkCardsLeft", QStringLiteral("Show Cards Left")));
    g->addWidget(Heading(QStringLiteral("While exiting the Game")));
    g->addWidget(makeCheck(chkGameSave, "chkGameSave",
                           QStringLiteral("Save unfinished game and restart it in next session")));
    g->addStretch();
    SSTab1->addTab(general, QStringLiteral("General"));

    auto* random = new QWidget;
    auto* r = new QVBoxLayout(random);
    r->addWidget(Heading(QStringLiteral("Random Range Selection")));
    r->addWidget(new QLabel(QStringLiteral("Select Random Range ")));
    imcRange = new QComboBox(this);
    imcRange->setObjectName(QStringLiteral("imcRange"));
    r->addWidget(imcRange);
    r->addWidget(
        Note(QStringLiteral("When you select a game with random game number, radom generator will generate "
                            "a game number between 0 and this number.")));
    r->addStretch();
    SSTab1->addTab(random, QStringLiteral("Random "));

    auto* autoSave = new QWidget;
    auto* a = new QVBoxLayout(autoSave);
    a->addWidget(Heading(QStringLiteral("AutoSave Options")));
    a->addWidget(makeCheck(chkInc, "chkInc", QStringLiteral("Enable Incomplete AutoSave")));
    a->addWidget(
        Note(QStringLiteral("If this option is enabled then it will save all lost or unfinised games to "
                            "Incomplete AutoSave folder. ")));
    a->addWidget(makeCheck(chkFin, "chkFin", QStringLiteral("Enable Finished AutoSave")));
    a->addWidget(Note(QStringLiteral("If this option is enabled then it will save all Won games to Finished "
                                     "AutoSave folder. ")));
    a->addStretch();
    SSTab1->addTab(autoSave, QStringLiteral("AutoSave"));

    auto* recent = new QWidget;
    auto* rl = new QVBoxLayout(recent);
    // Captures by reference, which is fine because it is called just within this constructor. The
    // note gets stretch 1, so it takes the spare width and the button keeps its own size at the
    // right.
    auto addGroup = [&](const QString& heading, const QString& note, QPushButton* button) {
        rl->addWidget(Heading(heading));
        auto* row = new QHBoxLayout;
        row->addWidget(Note(note), 1);
        row->addWidget(button);
        rl->addLayout(row);
    };
    addGroup(QStringLiteral("Clear Recently Saved List"),
             QStringLiteral("Clear Recent List containing info of all recently saved games."),
             makeClear(cmdrSave, "cmdrSave"));
    addGroup(QStringLiteral("Clear Recently Opened List"),
             QStringLiteral("Clear Recent List containing info of all recently opened games."),
             makeClear(cmdrOpen, "cmdrOpen"));
    addGroup(QStringLiteral("Clear Recently Played List"),
             QStringLiteral("Clear Recent List containing info of all recently played games."),
             makeClear(cmdrPlay, "cmdrPlay"));
    rl->addStretch();
    SSTab1->addTab(recent, QStringLiteral("Recent List"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSTab1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);
    // Ties the dialog's size to the layout's size hint, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Load, in order: ranges, display and exit boxes, range, auto-save boxes, clear buttons.
    LoadRanges();
    // Just the value 1 ticks a box; any other stored number shows as unticked.
    chkTime->setChecked(mOptions::GetShowTime() == 1);
    chkMoves->setChecked(mOptions::GetShowMoves() == 1);
    chkScore->setChecked(mOptions::GetShowScore() == 1);
    chkCardsLeft->setChecked(mOptions::GetShowCardsLeft() == 1);
    chkGameSave->setChecked(mOptions::GetGameSave() == 1);
    // Range indexes start at 1 and rows at 0, so index 5 selects row 4. LoadRanges has to run
    // first, since an empty box has no row to select.
    imcRange->setCurrentIndex(mOptions::GetRangeIndex() - 1);
    chkInc->setChecked(mOptions::GetEnableInc() == 1);
    chkFin->setChecked(mOptions::GetEnableFin() == 1);
    EnableClearButtons();
    SSTab1->setCurrentIndex(0);

    // Connected after loading, and to user actions only, so opening the dialog stores nothing.
    auto bind = [this](QCheckBox* box, bool (*set)(qint16), qint16 (*get)()) {
        connect(box, &QCheckBox::clicked, this, [box, set, get](bool checked) {
            if (!Stored(set(checked ? 1 : 0))) box->setChecked(get() == 1);
        });
    };
    bind(chkTime, mOptions::SetShowTime, mOptions::GetShowTime);
    bind(chkScore, mOptions::SetShowScore, mOptions::GetShowScore);
    bind(chkMoves, mOptions::SetShowMoves, mOptions::GetShowMoves);
    bind(chkCardsLeft, mOptions::SetShowCardsLeft, mOptions::GetShowCardsLeft);
    bind(chkGameSave, mOptions::SetGameSave, mOptions::GetGameSave);
    bind(chkInc, mOptions::SetEnableInc, mOptions::GetEnableInc);
    bind(chkFin, mOptions::SetEnableFin, mOptions::GetEnableFin);
    // The signal activated comes from a choice by the user, not from setCurrentIndex, so restoring
    // the row does not store again. Row 0 is stored as range index 1, and picking the row already
    // shown writes the same value once more.
    connect(imcRange, &QComboBox::activated, this, [this](int index) {
        if (!Stored(mOptions::SetRangeIndex(qint16(index + 1))))
            imcRange->setCurrentIndex(mOptions::GetRangeIndex() - 1);
    });
    connect(cmdrSave, &QPushButton::clicked, this, [this] { ClearRecentList(Logic::kRecentSaved); });
    connect(cmdrOpen, &QPushButton::clicked, this, [this] { ClearRecentList(Logic::kRecentOpened); });
    connect(cmdrPlay, &QPushButton::clicked, this, [this] { ClearRecentList(Logic::kRecentPlayed); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    if (gSound) gSound->Options();
}

// Clears the box first, so a second call would replace the items instead of doubling them. The
// items share one icon, drawn once.
void frmOptions::LoadRanges() {
    imcRange->clear();
    QIcon icon = RangeIcon();
    for (const QString& text : Logic::RangeTexts())
        imcRange->addItem(icon, text);
}

// With no recent-list object, or with an empty list, CanClearRecent gives false and the button is
// greyed.
void frmOptions::EnableClearButtons() {
    cmdrSave->setEnabled(Logic::CanClearRecent(Logic::kRecentSaved));
    cmdrOpen->setEnabled(Logic::CanClearRecent(Logic::kRecentOpened));
    cmdrPlay->setEnabled(Logic::CanClearRecent(Logic::kRecentPlayed));
}

void frmOptions::ClearRecentList(int n) {
    if (!Logic::ClearRecentList(n)) return;
    EnableClearButtons();
    mRecent::RefreshRecentMenus();
}
