/*
 * Draws a table as a bar or pie chart by rebuilding it whole: SetTable stores the table, clears
 * the old series and axes, then calls ShowBars or ShowPie, which read the stored copy. The
 * constructor does this once with an empty table.
 */
#include "stats/ChartView.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>

ChartView::ChartView(Kind kind, QWidget* parent) : QChartView(parent), m_kind(kind) {
    setRenderHint(QPainter::Antialiasing);
    chart()->setMargins(QMargins(2, 2, 2, 2));
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumSize(220, 170);
    SetTable(ChartTable());
}

void ChartView::SetTable(const ChartTable& table) {
    m_table = table;
    chart()->removeAllSeries();
    // A removed axis is handed back, not deleted.
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    if (m_kind == Kind::Pie)
        ShowPie();
    else
        ShowBars();
}

void ChartView::ShowBars() {
    auto* series = new QBarSeries;
    // Starting at 0 keeps the base line in view: values from 3 to 7 give the range 0 to 7.
    double low = 0, high = 0;
    for (int c = 1; c <= m_table.Columns(); ++c) {
        auto* set = new QBarSet(m_table.Label(c));
        for (int r = 1; r <= m_table.Rows(); ++r) {
            const double v = m_table.Value(r, c);
            set->append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        series->append(set);
    }
    // The series and each axis must be in the chart before attachAxis can join them.
    chart()->addSeries(series);
    QStringList rows;
    for (int r = 1; r <= m_table.Rows(); ++r)
        rows.append(QString::number(r));
    auto* x = new QBarCategoryAxis;
    x->append(rows);
    chart()->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // An empty or all-zero table still gets a readable scale.
    y->setRange(low, high > low ? high : low + 1);
    // Widens the range just set to round tick values, so it must follow setRange.
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

void ChartView::ShowPie() {
    auto* series = new QPieSeries;
    // Negative values count as 0: 3, -2 and 1 make a total of 4.
    double total = 0;
    for (int c = 1; c <= m_table.Columns(); ++c)
        total += std::max(0.0, m_table.Value(1, c));
    for (int c = 1; c <= m_table.Columns(); ++c) {
        // Nothing to share yet: equal slices, so the labels still show.
        const double v = total > 0 ? std::max(0.0, m_table.Value(1, c)) : 1.0;
        QPieSlice* slice = series->append(m_table.Label(c), v);
        slice->setLabelVisible(false);
    }
    // Grey marks the equal slices as placeholders, not as real shares.
    if (total <= 0) {
        for (QPieSlice* slice : series->slices())
            slice->setColor(QColor(200, 200, 200));
    }
    chart()->addSeries(series);
}
