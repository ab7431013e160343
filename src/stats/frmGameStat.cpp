#include "stats/frmGameStat.h"

#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "stats/ChartView.h"
#include "stats/StatDialog.h"
#include "stats/mScoreExport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
ChartView* MakeChart(QWidget* parent, const char* name, ChartView::Kind kind) {
    auto* chart = new ChartView(kind, parent);
    chart->setObjectName(QLatin1String(name));
    chart->setMinimumSize(300, 220);
    return chart;
}

// The list under its combo with the pie beside it; the bars below both, over the whole width,
// so up to 50 records of three bars each stay apart.
QWidget* Page(QComboBox* combo, QTreeWidget* list, ChartView* pie, ChartView* bars) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    if (combo) grid->addWidget(combo, row++, 0, Qt::AlignLeft);
    grid->addWidget(list, row, 0);
    grid->addWidget(pie, row, 1);
    grid->addWidget(bars, row + 1, 0, 1, 2);
    // Spare width to the list beside a pie, to the chart when both are bars.
    grid->setColumnStretch(pie->ChartKind() == ChartView::Kind::Pie ? 0 : 1, 1);
    return page;
}
} // namespace

frmGameStat::frmGameStat(QWidget* parent) : QDialog(parent) {
    StatDialog::SetUpFrame(this, "frmGameStat", QStringLiteral("Game Statistics"));
    m_logic.Load();
    using StatDialog::MakeList;
    using Kind = ChartView::Kind;

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lvGeneral = MakeList(SSTab1, "lvGeneral", {QString()});
    lvGeneral->setHeaderHidden(true);
    lvGames =
        MakeList(SSTab1, "lvGames", {"Game", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"});
    lvDate = MakeList(SSTab1, "lvDate", {"Day", "Played", "Won"});
    lvPlayer =
        MakeList(SSTab1, "lvPlayer", {"Player", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"});
    QStringList spans;
    for (const auto& span : GameStatLogic::Spans())
        spans.append(QLatin1String(span.text));
    imcGames = StatDialog::MakeCombo(SSTab1, "imcGames", m_logic.GameItems(), StatDialog::GameIcon(),
                                     m_logic.GameIndex());
    imcDate = StatDialog::MakeCombo(SSTab1, "imcDate", spans, StatDialog::GameIcon(), m_logic.SpanIndex());
    imcPlayer = StatDialog::MakeCombo(SSTab1, "imcPlayer", m_logic.PlayerItems(), mCustomize::PlayerIcon(),
                                      m_logic.PlayerIndex());
    chGen = MakeChart(SSTab1, "chGen", Kind::Pie);
    chGen1 = MakeChart(SSTab1, "chGen1", Kind::Bars);
    chGames = MakeChart(SSTab1, "chGames", Kind::Pie);
    chGames1 = MakeChart(SSTab1, "chGames1", Kind::Bars);
    chDate = MakeChart(SSTab1, "chDate", Kind::Bars);
    chDate1 = MakeChart(SSTab1, "chDate1", Kind::Bars);
    chPlayer = MakeChart(SSTab1, "chPlayer", Kind::Pie);
    chPlayer1 = MakeChart(SSTab1, "chPlayer1", Kind::Bars);
    SSTab1->addTab(Page(nullptr, lvGeneral, chGen, chGen1), QStringLiteral("General Summary"));
    SSTab1->addTab(Page(imcGames, lvGames, chGames, chGames1), QStringLiteral("Game-wise"));
    SSTab1->addTab(Page(imcDate, lvDate, chDate, chDate1), QStringLiteral("Date-wise"));
    SSTab1->addTab(Page(imcPlayer, lvPlayer, chPlayer, chPlayer1), QStringLiteral("Player-wise"));

    cmdClear = new QPushButton(QStringLiteral("Clear Statistics"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdExport = new QPushButton(QStringLiteral("Export Statistics"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    cmdClose = StatDialog::AddCloseRow(this, layout, {cmdClear, cmdExport});

    const QIcon row = StatDialog::RowIcon();
    QVector<StatRow> general;
    for (const QString& line : m_logic.GeneralLines())
        general.append(StatRow{{line}});
    StatDialog::ShowRows(lvGeneral, general, row);
    chGen->SetTable(m_logic.GenChart());
    chGen1->SetTable(m_logic.GenChart1());
    StatDialog::ShowRows(lvGames, m_logic.GameRows(), row);
    chGames->SetTable(m_logic.GamesChart());
    chGames1->SetTable(m_logic.GamesChart1());
    ShowDateWise();
    StatDialog::ShowRows(lvPlayer, m_logic.PlayerRows(), mCustomize::PlayerIcon());
    chPlayer->SetTable(m_logic.PlayerChart());
    chPlayer1->SetTable(m_logic.PlayerChart1());

    // The user's choice only; the lists of games and players stay as built.
    connect(imcGames, &QComboBox::activated, this, [this](int i) {
        m_logic.SelectGame(i);
        chGames->SetTable(m_logic.GamesChart());
        chGames1->SetTable(m_logic.GamesChart1());
    });
    connect(imcDate, &QComboBox::activated, this, [this](int i) {
        m_logic.SelectSpan(i);
        ShowDateWise();
    });
    connect(imcPlayer, &QComboBox::activated, this, [this](int i) {
        m_logic.SelectPlayer(i);
        chPlayer->SetTable(m_logic.PlayerChart());
        chPlayer1->SetTable(m_logic.PlayerChart1());
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] { m_logic.ClearStatistics(); });
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { m_logic.ExportStatistics(&mScoreExport::AskFileName); });
    StatDialog::Centre(this);
}

frmGameStat::~frmGameStat() {
    // Runs before m_logic and the child widgets are destroyed, so the logic is still whole here.
    m_logic.Close();
}

void frmGameStat::ShowDateWise() {
    StatDialog::ShowRows(lvDate, m_logic.DateRows(), StatDialog::RowIcon());
    // The first column is named after the unit of the span: going from "Last 5 Days" to "Last 5
    // Months" turns "Day" into "Month".
    lvDate->headerItem()->setText(0, m_logic.DateHeader());
    chDate->SetTable(m_logic.DateChart());
    chDate1->SetTable(m_logic.DateChart1());
}

void OpenGameStat(QWidget* parent) {
    frmGameStat dlg(parent);
    // The constructor has already loaded and filled everything when the sound is asked for;
    // without a sound object the dialog opens silently. exec returns once the dialog is closed,
    // and leaving the function then closes the records.
    if (gSound) gSound->GameStat();
    dlg.exec();
}
