/*
 * Gives a cell its text, a column head its alignment and a run of rows its total, for whatever
 * lays out a Tabulation.
 */
#include "report/column.h"

namespace zemra::report {

QString cellText(const Cell& cell) {
    struct Spell {
        QString operator()(const QString& text) const { return text; }
        QString operator()(int64_t number) const { return QString::number(number); }
        QString operator()(dbf::Hundredths amount) const { return amount.str(); }
        QString operator()(QDate date) const { return date.toString("dd/MM/yyyy"); }
    };
    return std::visit(Spell(), cell);
}

Qt::Alignment ColumnHead::alignment() const {
    if (centred || kind == Kind::Picture)
        return Qt::AlignHCenter;
    return kind == Kind::Number || kind == Kind::Serial ? Qt::AlignRight : Qt::AlignLeft;
}

// Text and dates add nothing, and an empty range gives the whole number 0. One amount among the
// cells makes the total an amount; its count is added in whole hundredths, so nothing is rounded:
// 1.25 and 2.50 add up as 125 + 250 = 375.
Cell Tabulation::sum(size_t column, size_t firstRow, size_t count) const {
    int64_t total = 0;
    bool money = false;
    for (size_t row = firstRow; row < firstRow + count; ++row) {
        const Cell value = cell(row, column);
        if (const auto* number = std::get_if<int64_t>(&value)) {
            total += *number;
        } else if (const auto* amount = std::get_if<dbf::Hundredths>(&value)) {
            total += amount->count;
            money = true;
        }
    }
    return money ? Cell(dbf::Hundredths{total}) : Cell(total);
}

} // namespace zemra::report
