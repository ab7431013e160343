#include "stats/ChartView.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace {
// Steps of 1, 2 or 5 times a power of ten: the first whole one that cuts span into at most
// `parts` pieces.
double WholeStep(double span, int parts) {
    for (double power = 1;; power *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            if (span / (power * m) <= parts || power > 1e300) return power * m;
        }
    }
}

constexpr int kValueParts = 5;
constexpr int kMostCategoryLabels = 10;
} // namespace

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
    // Wide bars: with 50 rows of three there is little room between them to spare.
    series->setBarWidth(0.8);
    chart()->addSeries(series);

    // The rows by number, every n-th labelled when they are many, so no label is cut to "...".
    const int rows = m_table.Rows();
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, std::max(rows, 1) - 0.5);
    x->setStartValue(-0.5);
    x->setGridLineVisible(false);
    const int every = static_cast<int>(WholeStep(rows, kMostCategoryLabels));
    for (int r = 1; r <= rows; ++r) {
        if (r == 1 || r % every == 0) x->append(QString::number(r), r - 1);
    }
    chart()->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);

    // Whole numbers from a multiple of the step at or below the lowest value (and 0) to one at
    // or above the highest, so each tick's label is a different number and every bar shows.
    const double step = WholeStep(high - low, kValueParts);
    const double bottom = std::floor(low / step) * step;
    double top = std::ceil(high / step) * step;
    if (top <= bottom) top = bottom + step;
    auto* y = new QValueAxis;
    y->setRange(bottom, top);
    y->setTickCount(static_cast<int>(std::lround((top - bottom) / step)) + 1);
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
