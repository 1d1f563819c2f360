#pragma once

#include "data/tables.h"

#include <QStringList>

namespace zemra {

struct MatrixRow {
    // The count in a column; 0 beyond the last.
    int q(size_t column) const { return column < counts.size() ? counts[column] : 0; }
    int sdtot() const;

    Text<"txtcode", 6> txtcode;
    Text<"txtname", 60> txtname;
    std::vector<int> counts;
};

// Counts of one kind of code against another. Rows and columns stand in the order in which they are first met,
// and there may be any number of either.
//
//     matrix.add(matrix.row(institute.inscode, institute.insname), matrix.column(student.coucode, student.coucode));
class Matrix {
public:
    using Code = decltype(MatrixRow::txtcode);
    using Name = decltype(MatrixRow::txtname);

    // Each gives the position of a code, and adds the code if it is new.
    size_t row(const Code& code, const Name& name);
    size_t column(const Code& code, const Name& caption);
    void add(size_t row, size_t column, int count = 1);
    // The columns stay where they are.
    void removeRows();

    List<MatrixRow> rows() const { return rows_; }
    const QStringList& captions() const { return captions_; }

private:
    std::vector<MatrixRow> rows_;
    QStringList captions_;
    std::unordered_map<std::string, size_t> rowOf_, columnOf_;
};

} // namespace zemra
