#pragma once

// Students by course. The counts cover every entry type, admission batch and exam period.

#include "data/matrix.h"
#include "data/year_and_month.h"
#include "offices/scope.h"

namespace zemra::offices {

// Gives the matrix a row for each institute or district that has students and that its master lists in the scope.
// The matrix keeps the columns that it has, and gains one for each further course.
void countByCourse(const Tables& tables, const Scope& scope, Matrix& matrix);

struct CourseCount {
    Text<"coucode", 6> coucode;
    Text<"couname", 50> couname;
    int64_t intake = 0;
    size_t nofst = 0;
};

// The courses sanctioned in the region, by code; an empty code takes the whole state.
List<CourseCount> intakeAndStudents(const Tables& tables, const QString& regcode);

// The students admitted in one month, wherever they study, in stored order.
List<tbentran> admissionBatch(const Tables& tables, YearAndMonth batch);

} // namespace zemra::offices
