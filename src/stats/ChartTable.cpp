/*
 * Stores the cells row after row in one flat list, with every access checked against the table's
 * bounds.
 */
#include "stats/ChartTable.h"

// Negative sizes become 0; labels are padded or cut to one per column, so a valid column is always
// a valid label index.
ChartTable::ChartTable(int rows, int columns, QStringList labels)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)), m_values(m_rows * m_columns, 0.0),
      m_labels(std::move(labels)) {
    while (m_labels.size() < m_columns)
        m_labels.append(QString());
    while (m_labels.size() > m_columns)
        m_labels.removeLast();
}

// With 3 columns, row 2, column 1 is index 3.
double ChartTable::Value(int row, int column) const {
    return Inside(row, column) ? m_values[(row - 1) * m_columns + column - 1] : 0.0;
}

void ChartTable::Set(int row, int column, double value) {
    if (Inside(row, column)) m_values[(row - 1) * m_columns + column - 1] = value;
}

// Surplus values are dropped by Set; missing ones leave their cells unchanged.
void ChartTable::SetRow(int row, std::initializer_list<double> values) {
    int column = 1;
    for (double v : values)
        Set(row, column++, v);
}

QString ChartTable::Label(int column) const {
    return column >= 1 && column <= m_columns ? m_labels[column - 1] : QString();
}

void ChartTable::SetLabel(int column, const QString& label) {
    if (column >= 1 && column <= m_columns) m_labels[column - 1] = label;
}
