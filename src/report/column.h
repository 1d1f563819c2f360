#pragma once

// Columns over a list of rows: the one description that grids, printed lists and spreadsheets all take.

#include "dbf/list.h"

#include <variant>

namespace zemra::report {

using Cell = std::variant<QString, int64_t, dbf::Hundredths, QDate>;

QString cellText(const Cell& cell);

enum class Kind { Text, Number, Date, Serial, Picture };

struct ColumnStyle {
    bool summed = false;
    Cell footer;      // stands in a spreadsheet's totals row when the column is not summed
    double width = 0; // millimetres on paper; 0 leaves it to the contents
    bool centred = false;
    bool unformatted = false; // a year or the like, which a spreadsheet must not group in thousands
};

inline const ColumnStyle summed{.summed = true};
inline const ColumnStyle centred{.centred = true};
inline const ColumnStyle unformatted{.unformatted = true};

struct ColumnHead : ColumnStyle {
    QString caption;
    Kind kind = Kind::Text;
    int fieldWidth = 0; // of the text field behind it, if there is one

    Qt::Alignment alignment() const;
};

template <class Row>
struct Column : ColumnHead {
    // `get` is a member of the row, or a function of it, that gives a field, a QString, a whole number,
    // Hundredths or a QDate.
    template <std::invocable<const Row&> Get>
    Column(QString heading, Get get, const ColumnStyle& style = {}) : ColumnHead{style, std::move(heading)} {
        using Value = std::remove_cvref_t<std::invoke_result_t<Get, const Row&>>;
        if constexpr (dbf::FieldOfType<Value, 'C'>) {
            fieldWidth = Value::width;
            cell = [get](const Row& row) -> Cell { return std::invoke(get, row).str(); };
        } else {
            using Plain = decltype(dbf::valueOf(get, std::declval<const Row&>()));
            using Held = std::conditional_t<std::is_integral_v<Plain>, int64_t, Plain>;
            kind = std::is_same_v<Held, QDate>                   ? Kind::Date
                   : std::is_convertible_v<const Held&, QString> ? Kind::Text
                                                                 : Kind::Number;
            cell = [get](const Row& row) -> Cell { return Held(dbf::valueOf(get, row)); };
        }
    }

    // 1, 2, 3 ...; on paper it starts again with each group.
    static Column serial(QString heading) { return blank(std::move(heading), 0).as(Kind::Serial); }
    // Room to write in.
    static Column blank(QString heading, double width) {
        return {std::move(heading), [](const Row&) { return QString(); }, {.width = width}};
    }
    // On paper, the picture in the file that `path` names.
    static Column picture(QString heading, std::function<QString(const Row&)> path, double width) {
        return Column(std::move(heading), std::move(path), {.width = width}).as(Kind::Picture);
    }

    std::function<Cell(const Row&)> cell;

private:
    Column as(Kind other) {
        kind = other;
        return *this;
    }
};

template <class Row>
using Columns = std::vector<Column<Row>>;

// Rows and columns with the row type forgotten. Cells are worked out only when asked for.
struct Tabulation {
    size_t rows = 0;
    std::vector<ColumnHead> columns;
    std::function<Cell(size_t row, size_t column)> cell;

    Cell sum(size_t column, size_t firstRow, size_t count) const;
};

// `rowAt` gives the row at a position, from wherever the rows are kept.
template <class Row, class RowAt>
Tabulation tabulate(size_t count, RowAt rowAt, const Columns<Row>& columns) {
    return {count, {columns.begin(), columns.end()}, [rowAt, columns](size_t row, size_t column) {
                return columns[column].kind == Kind::Serial ? Cell(int64_t(row + 1)) : columns[column].cell(rowAt(row));
            }};
}

template <class Row>
Tabulation tabulate(const dbf::List<Row>& rows, const Columns<Row>& columns) {
    return tabulate(
        rows.size(), [rows](size_t position) -> const Row& { return rows[position]; }, columns);
}

} // namespace zemra::report
