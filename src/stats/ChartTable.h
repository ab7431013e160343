#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What a chart is given: rows by columns of numbers and one label per column, counted from
// 1. Rows carry no labels. Cells outside the table read as 0 and are not written.
class ChartTable {
public:
    ChartTable() = default;
    ChartTable(int rows, int columns, QStringList labels = {});

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    double Value(int row, int column) const;
    void Set(int row, int column, double value);
    // One row from a list of values, columns 1 on.
    void SetRow(int row, std::initializer_list<double> values);
    QString Label(int column) const;
    void SetLabel(int column, const QString& label);
    const QStringList& Labels() const { return m_labels; }

    bool operator==(const ChartTable&) const = default;

private:
    bool Inside(int row, int column) const {
        return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
    }

    int m_rows = 0;
    int m_columns = 0;
    QVector<double> m_values;
    QStringList m_labels;
};
