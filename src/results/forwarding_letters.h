#pragma once

// The counts of the letters that go out with the result documents.

#include "data/progress.h"
#include "results/documents.h"

namespace zemra::results {

// An institute's letter has a line for each course, a district's for each institute, a region's for each district.
enum class Addressee { Institute, District, Region };

struct LetterLine {
    Text<"excmonth", 10> excmonth; // as asked for, so blank for a whole year
    Number<"exyear", 4> exyear;
    QString addresseeCode, addresseeName; // a name is empty when its master lacks the code
    QString code, name;
    Headcount students;
};

// In the order of the addressees' codes, and then of each line's first result.
List<LetterLine> letterLines(const Tables& tables, Addressee addressee, const Selection& selection,
                             const Progress& progress = {});

} // namespace zemra::results
