/*
 * Builds the modal session statistics dialog and keeps it current from a timer. The constructor
 * loads the logic object, creates the widgets and fills them once in full; after that Timer1_Timer
 * lets the logic tick and copies over just the labels and the running game's changing cells. Logic
 * and widgets are tied together by label names and by column positions, so both sides have to
 * agree on them. The bar chart stays as it is between ticks and follows the running game when its
 * button is pressed.
 */
#include "stats/frmSesStat.h"

#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "stats/ChartView.h"
#include "stats/StatDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTimerMs = 500;

// Creates one label per name and enters it in the shared map under that name, which is how
// ShowLabels later finds its text. The labels belong to the frame; the frame itself has no parent
// until the caller adds it to a layout.
QGroupBox* LabelFrame(const QString& title, const QStringList& names, QMap<QString, QLabel*>& labels) {
    auto* frame = new QGroupBox(title);
    auto* layout = new QVBoxLayout(frame);
    for (const QString& name : names) {
        auto* label = new QLabel(frame);
        label->setObjectName(name);
        // Names and numbers come from files and the user.
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(260);
        layout->addWidget(label);
        labels.insert(name, label);
    }
    layout->addStretch();
    return frame;
}

// Rows from the logic, the running one scrolled into view.
void Show(QTreeWidget* list, const QVector<StatRow>& rows, int running) {
    StatDialog::ShowRows(list, rows, StatDialog::RowIcon());
    // The running index is -1 when no game was in play at loading; then no row gets the running
    // icon.
    if (running >= 0 && running < list->topLevelItemCount()) {
        QTreeWidgetItem* item = list->topLevelItem(running);
        item->setIcon(0, StatDialog::RunningIcon());
        list->scrollToItem(item);
    }
}

// The running row's cells as the logic now has them.
void Update(QTreeWidget* list, const QVector<StatRow>& rows, int running,
            std::initializer_list<int> columns) {
    // topLevelItem gives null for an index past the end, so a list without that row is left alone.
    QTreeWidgetItem* item = running >= 0 ? list->topLevelItem(running) : nullptr;
    if (!item || running >= rows.size()) return;
    for (int c : columns)
        item->setText(c, rows[running].cells.value(c));
}
} // namespace

frmSesStat::frmSesStat(QWidget* parent) : QDialog(parent) {
    StatDialog::SetUpFrame(this, "frmSesStat", QStringLiteral("Session Statistics"));
    // The logic is loaded before any widget is filled, since labels, rows and charts below are
    // read from it.
    m_logic.Load();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* summary = new QWidget;
    auto* grid = new QGridLayout(summary);
    grid->addWidget(LabelFrame(QStringLiteral("This Game"), SesStatLogic::GameLabels(), labels), 0, 0);
    grid->addWidget(LabelFrame(QStringLiteral("This Session"), SesStatLogic::SessionLabels(), labels), 0, 1);
    lvSession = StatDialog::MakeList(summary, "lvSession",
                                     {"Game", "Game No", "Player", "Time", "Moves", "Status", "Score"});
    grid->addWidget(lvSession, 1, 0, 1, 2);

    auto* details = new QWidget;
    auto* outer = new QVBoxLayout(details);
    auto* frame = new QGroupBox;
    outer->addWidget(frame);
    auto* inFrame = new QGridLayout(frame);
    lvSesChart = StatDialog::MakeList(frame, "lvSesChart", {"No.", "Time", "Moves", "Score"});
    chSummary = new ChartView(ChartView::Kind::Pie, frame);
    chSummary->setObjectName(QStringLiteral("chSummary"));
    chChart = new ChartView(ChartView::Kind::Bars, frame);
    chChart->setObjectName(QStringLiteral("chChart"));
    cmdRefresh = new QPushButton(QStringLiteral("Refresh Chart"), frame);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    // In a dialog a push button is auto-default, so Enter could press it; this turns that off.
    cmdRefresh->setAutoDefault(false);
    // The list spans rows 0 and 1 and the bar chart rows 1 and 2, which leaves row 2 of the left
    // column for the button.
    inFrame->addWidget(lvSesChart, 0, 0, 2, 1);
    inFrame->addWidget(chSummary, 0, 1);
    inFrame->addWidget(chChart, 1, 1, 2, 1);
    inFrame->addWidget(cmdRefresh, 2, 0, Qt::AlignLeft);
    for (ChartView* c : {chSummary, chChart})
        c->setMinimumSize(320, 220);

    SSTab1->addTab(summary, QStringLiteral("Summary"));
    SSTab1->addTab(details, QStringLiteral("Session Details"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    cmdClose = StatDialog::AddCloseRow(this, layout);

    // A first full fill, so the dialog does not open empty and wait 500 ms for the first tick.
    ShowLabels();
    Show(lvSession, m_logic.SessionRows(), m_logic.RunningRow());
    Show(lvSesChart, m_logic.ChartRows(), m_logic.RunningRow());
    chSummary->SetTable(m_logic.SummaryChart());
    chChart->SetTable(m_logic.GameChart());

    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        m_logic.RefreshChart();
        // An unchanged table is not set again, for instance when no game is running.
        if (chChart->Table() != m_logic.GameChart()) chChart->SetTable(m_logic.GameChart());
    });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerMs);
    connect(Timer1, &QTimer::timeout, this, &frmSesStat::Timer1_Timer);
    Timer1->start();
    StatDialog::Centre(this);
}

void frmSesStat::ShowLabels() {
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        it.value()->setText(m_logic.Label(it.key()));
}

void frmSesStat::Timer1_Timer() {
    m_logic.Tick();
    ShowLabels();
    // Columns 3 and 6 are Time and Score here, 1 and 3 are the same two in the chart list. Moves
    // is left out because Tick does not refresh it.
    Update(lvSession, m_logic.SessionRows(), m_logic.RunningRow(), {3, 6});
    Update(lvSesChart, m_logic.ChartRows(), m_logic.RunningRow(), {1, 3});
}

void OpenSesStat(QWidget* parent) {
    // The dialog lives on the stack: exec returns when it is closed, and the timer goes with it.
    frmSesStat dlg(parent);
    if (gSound) gSound->SessionStat();
    dlg.exec();
}
