#pragma once

#include "stats/ChartTable.h"

#include <QtCharts/QChartView>

// Shows a ChartTable: bars, one set per column over the rows, or a pie of the first row's
// columns (won against lost). The table it shows is kept, so what is on screen can be read.
class ChartView : public QChartView {
    Q_OBJECT
public:
    enum class Kind { Bars, Pie };

    explicit ChartView(Kind kind, QWidget* parent = nullptr);

    void SetTable(const ChartTable& table);
    const ChartTable& Table() const { return m_table; }
    Kind ChartKind() const { return m_kind; }

private:
    void ShowBars();
    void ShowPie();

    Kind m_kind;
    ChartTable m_table;
};
