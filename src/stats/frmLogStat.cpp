#include "stats/frmLogStat.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "stats/StatDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Room on each side of a cell's text.
constexpr int kCellMargin = 8;
} // namespace

// Holds a reference, not a copy, so the logic has to outlive every call made to the model.
LogStatModel::LogStatModel(const LogStatLogic& logic, QObject* parent)
    : QAbstractTableModel(parent), m_logic(logic), m_icon(StatDialog::RowIcon()) {}

int LogStatModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children; otherwise the view
    // would look for rows beneath them.
    return parent.isValid() ? 0 : static_cast<int>(m_logic.Shown().size());
}

int LogStatModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(LogStatLogic::Headers().size());
}

QVariant LogStatModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return m_logic.Cell(index.row(), index.column());
    // The icon belongs to the first column alone; roles not handled here get an empty value, which
    // leaves the view its defaults.
    if (role == Qt::DecorationRole && index.column() == 0) return m_icon;
    return {};
}

QVariant LogStatModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return LogStatLogic::Headers().value(section);
    return {};
}

void LogStatModel::Refresh() {
    // Nothing happens between the two calls because the rows live in the logic. The reset makes
    // the view drop its old indexes and selection and ask for the row count again.
    beginResetModel();
    endResetModel();
}

frmLogStat::frmLogStat(QWidget* parent) : QDialog(parent) {
    StatDialog::SetUpFrame(this, "frmLogStat", QStringLiteral("Log Statistics"));
    m_logic.Load();
    QStringList periods;
    for (const auto& p : LogStatLogic::Periods())
        periods.append(QLatin1String(p.text));
    imcPlayer = StatDialog::MakeCombo(this, "imcPlayer", m_logic.PlayerItems(), mCustomize::PlayerIcon(),
                                      m_logic.PlayerIndex(), 18);
    imcGames = StatDialog::MakeCombo(this, "imcGames", m_logic.GameItems(), StatDialog::GameIcon(),
                                     m_logic.GameIndex(), 18);
    imcDate =
        StatDialog::MakeCombo(this, "imcDate", periods, StatDialog::GameIcon(), m_logic.PeriodIndex(), 18);

    m_model = new LogStatModel(m_logic, this);
    lvLog = new QTreeView(this);
    lvLog->setObjectName(QStringLiteral("lvLog"));
    lvLog->setRootIsDecorated(false);
    lvLog->setUniformRowHeights(true);
    lvLog->setAllColumnsShowFocus(true);
    lvLog->setModel(m_model);
    lvLog->setMinimumHeight(360);
    // Widths from the widest text each column can hold, not from the rows: measuring 100,000
    // rows would take longer than showing them. Names are those of the combos; figures the
    // widest a game records.
    const QFontMetrics metrics = lvLog->fontMetrics();
    const auto widest = [&metrics](const QStringList& texts) {
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, metrics.horizontalAdvance(t));
        return w;
    };
    const QStringList columns[] = {{DateText::ShortDate(QDate(2000, 12, 28))},
                                   m_logic.PlayerItems(),
                                   m_logic.GameItems(),
                                   {QStringLiteral("-8888888")},
                                   {QStringLiteral("888:88:88")},
                                   {QStringLiteral("8888888")},
                                   {WonLostText(0), WonLostText(1)},
                                   {QStringLiteral("8888888888")}};
    QHeaderView* header = lvLog->header();
    header->setStretchLastSection(false);
    int total = 2 * lvLog->frameWidth() + lvLog->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 8; ++c) {
        int w = widest(columns[c]) + 2 * kCellMargin;
        if (c == 0) w += lvLog->style()->pixelMetric(QStyle::PM_SmallIconSize) + kCellMargin;
        w = std::max(w, header->sectionSizeHint(c));
        header->resizeSection(c, w);
        total += w;
    }
    lvLog->setMinimumWidth(total);

    auto* layout = new QVBoxLayout(this);
    auto* combos = new QHBoxLayout;
    combos->addWidget(imcPlayer);
    combos->addWidget(imcGames);
    combos->addWidget(imcDate);
    layout->addLayout(combos);
    layout->addWidget(lvLog);
    cmdClose = StatDialog::AddCloseRow(this, layout);

    auto choose = [this](void (LogStatLogic::*select)(int)) {
        return [this, select](int i) {
            (m_logic.*select)(i);
            m_model->Refresh();
        };
    };
    connect(imcPlayer, &QComboBox::activated, this, choose(&LogStatLogic::SelectPlayer));
    connect(imcGames, &QComboBox::activated, this, choose(&LogStatLogic::SelectGame));
    connect(imcDate, &QComboBox::activated, this, choose(&LogStatLogic::SelectPeriod));
    StatDialog::Centre(this);
}

frmLogStat::~frmLogStat() {
    // The order matters: with the model detached, the view cannot ask for cells once the records
    // are gone. The model itself is a child of the dialog and is deleted after m_logic, so nothing
    // may query it in between.
    lvLog->setModel(nullptr);
    m_logic.Close();
}

void OpenLogStat(QWidget* parent) {
    frmLogStat dlg(parent);
    // The log is already loaded here, and the records are released when the dialog goes out of
    // scope after exec.
    if (gSound) gSound->LogStat();
    dlg.exec();
}
