#include "stats/frmHighScore.h"

#include "core/ScoreRecords.h"
#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "stats/StatDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The page has no parent until addTab takes it, and its layout then owns the placing of the
// widgets. The top list passes no combo, as it has nothing to choose.
QWidget* Page(QComboBox* combo, QTreeWidget* list) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    if (combo) layout->addWidget(combo, 0, Qt::AlignLeft);
    layout->addWidget(list);
    return page;
}
} // namespace

frmHighScore::frmHighScore(QWidget* parent) : QDialog(parent) {
    StatDialog::SetUpFrame(this, "frmHighScore", QStringLiteral("High Score"));
    m_logic.Load();
    using StatDialog::MakeList;

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lvTop =
        MakeList(SSTab1, "lvTop", {"Game", "Player", "Score", "Time", "Moves", "Status", "Date", "Game No."});
    lvGames = MakeList(SSTab1, "lvGames",
                       {"S No.", "Player", "Score", "Time", "Moves", "Status", "Date", "Game No."}, 1);
    lvPlayer = MakeList(SSTab1, "lvPlayer",
                        {"S No.", "Game", "Score", "Time", "Moves", "Status", "Date", "Game No."}, 1);
    lvFin =
        MakeList(SSTab1, "lvFin", {"S No.", "Game", "Player", "Score", "Time", "Moves", "Date", "Game No."}, 1);
    imcGames = StatDialog::MakeCombo(SSTab1, "imcGames", m_logic.GameItems(), StatDialog::GameIcon(),
                                     m_logic.GameIndex(), 24);
    imcPlayer = StatDialog::MakeCombo(SSTab1, "imcPlayer", m_logic.PlayerItems(), mCustomize::PlayerIcon(),
                                      m_logic.PlayerIndex(), 24);
    imcFin = StatDialog::MakeCombo(SSTab1, "imcFin", HighScoreLogic::FinItems(), StatDialog::GameIcon(),
                                   m_logic.FinIndex(), 24);
    SSTab1->addTab(Page(nullptr, lvTop), QStringLiteral("Top Score"));
    SSTab1->addTab(Page(imcGames, lvGames), QStringLiteral("Game-wise"));
    SSTab1->addTab(Page(imcPlayer, lvPlayer), QStringLiteral("Player-wise"));
    SSTab1->addTab(Page(imcFin, lvFin), QStringLiteral("Finished Games"));
    // All 20 rows in view, without scrolling.
    const int rowHeight = std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_SmallIconSize)) + 4;
    for (QTreeWidget* list : {lvTop, lvGames, lvPlayer, lvFin}) {
        list->setMinimumWidth(640);
        list->setMinimumHeight(ScoreRecords::kTopSize * rowHeight + list->header()->sizeHint().height() +
                               2 * list->frameWidth());
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    cmdClose = StatDialog::AddCloseRow(this, layout);

    const QIcon row = StatDialog::RowIcon();
    StatDialog::ShowRows(lvTop, m_logic.TopRows(), row);
    StatDialog::ShowRows(lvGames, m_logic.GameRows(), row);
    StatDialog::ShowRows(lvPlayer, m_logic.PlayerRows(), row);
    StatDialog::ShowRows(lvFin, m_logic.FinRows(), row);
    // The user's choice only: filling the combos above set off nothing.
    connect(imcGames, &QComboBox::activated, this, [this, row](int i) {
        m_logic.SelectGame(i);
        StatDialog::ShowRows(lvGames, m_logic.GameRows(), row);
    });
    connect(imcPlayer, &QComboBox::activated, this, [this, row](int i) {
        m_logic.SelectPlayer(i);
        StatDialog::ShowRows(lvPlayer, m_logic.PlayerRows(), row);
    });
    connect(imcFin, &QComboBox::activated, this, [this, row](int i) {
        m_logic.SelectFin(i);
        StatDialog::ShowRows(lvFin, m_logic.FinRows(), row);
    });
    StatDialog::Centre(this);
}

frmHighScore::~frmHighScore() {
    // The lists hold finished text, but a new choice would query gScore, so the records stay open
    // until here.
    m_logic.Close();
}

void OpenHighScore(QWidget* parent) {
    frmHighScore dlg(parent);
    // The records are loaded and the lists filled before this point; a missing sound object just
    // means no sound.
    if (gSound) gSound->HighScore();
    dlg.exec();
}
