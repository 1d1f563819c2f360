#pragma once

#include "data/matrix.h"

namespace zemra::masters {

// A sanctioned course with the names that go with its codes; a name is blank when its master lacks the code.
struct Intake : tbintcou {
    Text<"disname", 25> disname;
    Text<"insname", 80> insname;
    Text<"couname", 80> couname;
};

// In stored order; an empty code takes every district.
List<Intake> sanctionedIntake(const Tables& tables, const QString& discode = {});

// The intake of each course in each district. Every district has a column, in the order of their codes; courses stand
// as they are first met, institute by institute.
Matrix intakeMatrix(const Tables& tables);

// A subject paper with its course.
struct CoursePaper {
    Text<"subname", 65> subname;
    Text<"coucode", 6> coucode;
    Text<"couname", 80> couname;
    Text<"durname", 12> durname;
};

// By course.
List<CoursePaper> coursePapers(const Tables& tables);

// A sanctioned course and how many students it has, of whatever kind and period.
struct Admissions : Intake {
    // 60 % of the intake, to the nearest whole student.
    int clstd() const { return (intake * 60 + 50) / 100; }
    bool fallsShort() const { return adstd < clstd(); }

    int adstd = 0;
};

// By institute; an empty code takes every district.
List<Admissions> admissions(const Tables& tables, const QString& discode);

} // namespace zemra::masters
