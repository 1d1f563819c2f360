#pragma once

// The board's rules for passing: from a student's papers to the result. Whole numbers only; no rule sees a rounded
// percentage.

#include "data/rows.h"

#include <vector>

namespace zemra::results {

// The values of `stdstatus`. It is blank for a student who failed no paper and yet reached no class.
namespace status {
inline constexpr auto passed = "PAS";
inline constexpr auto failed = "FAI";
inline constexpr auto held = "HEL";
} // namespace status

// The values of `stdgrade`.
namespace grade {
inline constexpr auto passClass = "PASS CLASS";
inline constexpr auto secondClass = "SECOND CLASS";
inline constexpr auto firstClass = "FIRST CLASS";
inline constexpr auto distinction = "DISTINCTION";
inline constexpr auto fail = "FAIL";
inline constexpr auto held = "HELD";            // a paper is marked "NR"
inline constexpr auto heldForTermWork = "WHEL"; // term work is below its minimum
} // namespace grade

struct Paper {
    std::string_view type; // a paperType
    int maximum = 0;
    int minimum = 0;
    int marks = 0;         // grace marks included
    bool withheld = false; // marked "NR"

    bool failed() const { return marks < minimum; }
    int shortfall() const { return failed() ? minimum - marks : 0; }
};

struct Result {
    int totalMaximum = 0;
    int totalMinimum = 0;
    int totalObtained = 0; // with the marks of subject condonation, without those of grade condonation
    Hundredths percentage;
    const char* grade = "";
    const char* status = "";
    bool theoryCondoned = false;
    bool gradeCondoned = false;
    int gradeCondonation = 0; // to the nearest mark, so it may be 0 although the grade was condoned

    // The marks by which one of the student's papers is condoned.
    int condonationOf(const Paper& paper) const {
        return theoryCondoned && paper.type == paperType::theory ? paper.shortfall() : 0;
    }
};

// The result that is first declared.
Result declaredResult(const std::vector<Paper>& papers);
// The result after re-valuation or re-totalling. Its rules are older and stricter, so the same marks can give another.
Result revaluedResult(const std::vector<Paper>& papers);

// To the nearest hundredth, a half going up; 0.00 of nothing.
Hundredths percentageOf(int part, int whole);

} // namespace zemra::results
