#pragma once

#include "stats/frmLogStatLogic.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QIcon>

class QComboBox;
class QPushButton;
class QTreeView;

// The shown records as a table; cells are formatted when the view asks for them, so a log of
// 100,000 games opens and scrolls at once.
class LogStatModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LogStatModel(const LogStatLogic& logic, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // After the logic changed its choice.
    void Refresh();

private:
    const LogStatLogic& m_logic;
    QIcon m_icon;
};

// "Log Statistics": every recorded game, narrowed by player, game and period.
class frmLogStat : public QDialog {
    Q_OBJECT
public:
    explicit frmLogStat(QWidget* parent = nullptr);
    ~frmLogStat() override;

    QComboBox *imcPlayer, *imcGames, *imcDate;
    QTreeView* lvLog;
    QPushButton* cmdClose;

    const LogStatLogic& Logic() const { return m_logic; }

private:
    LogStatLogic m_logic;
    LogStatModel* m_model;
};

// The "LogStat" command: the dialog, modal, with its sound.
void OpenLogStat(QWidget* parent);
