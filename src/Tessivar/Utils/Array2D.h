#pragma once
// A two-dimensional array [rows, columns] stored flat in row order. The first index is the row.
// Its JSON form is an array of rows, each an array of values.
#include <cassert>
#include <vector>

namespace Tessivar::Utils {

template <class T> class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int columns, const T& value)
        : m_rows(rows), m_columns(columns),
          m_cells(std::size_t(rows) * std::size_t(columns), value) {}

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool Contains(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    T& operator()(int row, int column) { return m_cells[Index(row, column)]; }
    const T& operator()(int row, int column) const { return m_cells[Index(row, column)]; }

    // Every cell in row order.
    const std::vector<T>& Cells() const { return m_cells; }

    bool operator==(const Array2D&) const = default;

private:
    std::size_t Index(int row, int column) const {
        assert(Contains(row, column));
        return std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<T> m_cells;
};

} // namespace Tessivar::Utils
