/*
 * Lays out a page of fixed sentences with six labels left empty among them, then fills those
 * labels from the current game definition. The constructor makes the labels first, places them in
 * one column and calls FillRules last. The values are read once, so a window already open keeps
 * the texts of the game it was made for.
 */
#include "editor/frmRules.h"

#include "editor/frmRulesLogic.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor kValueColour(192, 0, 0);
const QColor kCountColour(64, 0, 0);

// Makes a label with no parent; adding it to the window's layout gives it one. Plain text format
// shows a game name holding markup characters as typed.
QLabel* Text(const QString& text, bool bold = false, const QColor& colour = Qt::black) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    // Sets WindowText on the label itself, so its colour wins over the black text set on the
    // window.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A text with its value beside it.
QHBoxLayout* Row(QLabel* text, QLabel* value) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(text);
    row->addWidget(value);
    // The stretch takes the spare width, so the value stays right beside its text.
    row->addStretch();
    return row;
}

} // namespace

frmRules::frmRules(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Rules"));
    // The rules are printed matter: black on white whatever the desktop's colours.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    lbGame = Text(QString(), true);
    // Starts from the bold font Text just set, so the title stays bold while it grows, from 10
    // points to 15 for example.
    QFont title = lbGame->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    lbGame->setFont(title);
    lbTab = Text(QString(), false, kCountColour);
    lbHOrder = Text(QString(), false, kValueColour);
    lbMOrder = Text(QString(), false, kValueColour);
    lbMOrder1 = Text(QString(), false, kValueColour);
    lbSpace = Text(QString(), false, kValueColour);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* v = new QVBoxLayout(this);
    // The window follows the size its labels need, so it grows when FillRules puts longer texts
    // in, and cannot be resized by hand.
    v->setSizeConstraint(QLayout::SetFixedSize);
    v->setContentsMargins(16, 12, 16, 16);
    v->setSpacing(4);
    v->addWidget(lbGame);
    v->addWidget(Text(QStringLiteral("2 Decks (104 cards)"), true));
    v->addWidget(line);
    v->addWidget(Text(QStringLiteral("Object : "), true));
    v->addWidget(Text(QStringLiteral("To build 8 sets of 13 cards in the tableau in a sequence. ")));
    v->addSpacing(6);
    v->addWidget(Text(QStringLiteral("Layout : "), true));
    v->addLayout(Row(Text(QStringLiteral("Foundation"), true),
                     Text(QStringLiteral("(8 Piles)"), false, kCountColour)));
    v->addWidget(Text(QStringLiteral("No direct building on the foundations.")));
    v->addSpacing(6);
    v->addLayout(Row(Text(QStringLiteral("Tableau"), true), lbTab));
    v->addLayout(Row(Text(QStringLiteral("Build Tableau")), lbHOrder));
    v->addWidget(Text(QStringLiteral(
        "A group of cards can be moved to another tableau column only if they are in sequence")));
    v->addWidget(lbMOrder);
    v->addWidget(Text(QStringLiteral("Set of cards will be moved to foundation automatically if 13 cards are "
                                     "built in tableau in sequence ")));
    v->addWidget(lbMOrder1);
    v->addLayout(Row(Text(QStringLiteral("Spaces in tableau may be filled with ")), lbSpace));
    v->addSpacing(6);
    v->addWidget(Text(QStringLiteral("Stock "), true));
    v->addWidget(Text(QStringLiteral(
        "Click once on the stock to deal a row of cards to the tableau columns. No Redeal. ")));

    // Comes last, because FillRules writes through the six label pointers without testing them.
    FillRules();
}

void frmRules::FillRules() {
    const RulesTexts t = frmRulesLogic::FillRules();
    lbGame->setText(t.Game);
    lbTab->setText(t.Tab);
    lbHOrder->setText(t.HOrder);
    lbMOrder->setText(t.MOrder);
    lbMOrder1->setText(t.MOrder1);
    lbSpace->setText(t.Space);
}
