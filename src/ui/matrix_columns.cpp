#include "ui/matrix_columns.h"

namespace zemra::ui {
namespace {

using Column = report::Column<MatrixRow>;
using Columns = report::Columns<MatrixRow>;

constexpr int countsInGrid = 5;

Columns leadingColumns(const MatrixWords& words) {
    Columns columns{{words.rowNoun + " Code", &MatrixRow::txtcode}, {words.rowNoun + " Name", &MatrixRow::txtname}};
    if (words.numbered)
        columns.insert(columns.begin(), Column::serial("Sr. No."));
    return columns;
}

Column countColumn(const QString& caption, size_t position) {
    return {caption, [position](const MatrixRow& row) { return row.q(position); }, report::summed};
}

} // namespace

Columns matrixGridColumns(const MatrixWords& words) {
    Columns columns = leadingColumns(words);
    for (int position = 0; position < countsInGrid; ++position)
        columns.push_back(countColumn(words.columnNoun + ' ' + QString::number(position + 1), position));
    for (Column& column : columns)
        column.caption = ' ' + column.caption + ' ';
    return columns;
}

Columns matrixSheetColumns(const MatrixWords& words, const Matrix& matrix) {
    Columns columns = leadingColumns(words);
    columns.front().footer = "Total";
    for (qsizetype position = 0; position < matrix.captions().size(); ++position)
        columns.push_back(countColumn('\'' + matrix.captions()[position], position));
    columns.push_back({"Total", &MatrixRow::sdtot, report::summed});
    return columns;
}

} // namespace zemra::ui
