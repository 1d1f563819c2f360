#pragma once

#include "data/matrix.h"
#include "report/column.h"

namespace zemra::ui {

// How a screen words its matrix: {"Course", "District"} gives "Course Code", "Course Name", " District 1 " ...
struct MatrixWords {
    QString rowNoun;
    QString columnNoun;
    bool numbered = true; // whether a column "Sr. No." comes first
};

// A grid shows the first five counts, whatever the matrix holds.
report::Columns<MatrixRow> matrixGridColumns(const MatrixWords& words);
// A spreadsheet has every count under its caption, the row totals and the column totals.
report::Columns<MatrixRow> matrixSheetColumns(const MatrixWords& words, const Matrix& matrix);

} // namespace zemra::ui
