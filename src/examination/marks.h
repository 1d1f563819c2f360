#pragma once

// Which papers are written in an exam, and what may stand in the place of their marks.

#include "data/rows.h"

namespace zemra::examination {

// Typed at the district in place of marks. The head office stores them as 0 with a remark.
inline constexpr int absentCode = 501;
inline constexpr int withheldCode = 502;

constexpr bool isMarksCode(int marks) {
    return marks == absentCode || marks == withheldCode;
}

constexpr bool isValidMarks(int marks, int maximum) {
    return isMarksCode(marks) || (0 <= marks && marks <= maximum);
}

// Whether the row is a paper to be written in this exam, and not one cleared at an earlier. An empty month takes every
// month of the year.
inline bool isSatIn(const tbhalltk& paper, const QString& excmonth, int exyear) {
    return paper.clearyn != "Y" && paper.exyear == exyear && paper.excmonth.matches(excmonth);
}

} // namespace zemra::examination
