#pragma once

#include "data/progress.h"
#include "results/documents.h"

namespace zemra::results {

// How the students who hold one category code fared. Every result has appeared; only "PAS" has passed.
struct CategoryCount {
    Text<"catcode", 4> catcode;
    Text<"cat", 2> cat; // the code's group: "CT", "EQ", "HD" or "MN"
    Text<"catname", 20> catname;
    int stapm = 0, stapf = 0;   // men and women who appeared
    int stpasm = 0, stpasf = 0; // and who passed

    Hundredths pasperm() const;
    Hundredths pasperf() const;
};

// By group, and within one in the order in which the seats bring the codes up. A student counts once in each group.
List<CategoryCount> categoryStatistics(const Tables& tables, const Selection& selection, const Progress& progress = {});

} // namespace zemra::results
