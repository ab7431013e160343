/*
 * Shows the log of recorded games in a table view that three combos narrow by player, game and
 * period. LogStatModel keeps no records of its own: it answers the view from the LogStatLogic
 * owned by the dialog. A choice goes to the logic first, and Refresh then makes the view read the
 * new rows. The logic must therefore be loaded before the model is used, and the view let go of
 * the model before the records are closed.
 */
#include "stats/frmLogStat.h"

#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "stats/StatDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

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
    // Lets the view take one row's height for all, instead of measuring each.
    lvLog->setUniformRowHeights(true);
    lvLog->setAllColumnsShowFocus(true);
    // Has to precede the resizing below, since the header has no sections until a model supplies
    // columns.
    lvLog->setModel(m_model);
    lvLog->setMinimumSize(780, 360);
    // Fixed widths: measuring 100,000 rows would take longer than showing them.
    const int widths[] = {0, 110, 140, 60, 70, 60, 60, 110};
    // Starts at 1: the 0 in the table is a placeholder, as column 0 is sized from the font further
    // down.
    for (int c = 1; c < 8; ++c)
        lvLog->header()->resizeSection(c, widths[c]);
    // The date with its icon: the widest short date and room for the picture.
    lvLog->header()->resizeSection(0,
                                   lvLog->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 48);

    auto* layout = new QVBoxLayout(this);
    auto* combos = new QHBoxLayout;
    combos->addWidget(imcPlayer);
    combos->addWidget(imcGames);
    combos->addWidget(imcDate);
    layout->addLayout(combos);
    layout->addWidget(lvLog);
    cmdClose = StatDialog::AddCloseRow(this, layout);

    // Makes one handler for each combo from the logic's matching Select method. The inner lambda
    // copies the dialog pointer and the method pointer, so it stays valid after the constructor
    // returns.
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
