#pragma once

// A district types the marks into its marks file, one paper at a time.

#include "data/office.h"

namespace zemra::examination {

// Theory is marked by exam centre, and every other type of paper by institute.
enum class MarkedAt { Centre, Institute };

struct PaperToMark {
    MarkedAt markedAt = MarkedAt::Centre;
    QString place; // the code of the centre or the institute
    QString coucode, subname;
    QString typecode, excmonth; // either may be empty, for all
    int exyear = 0;
};

// Copies of the paper's rows in the order of the file, each with the two characters of its remark that can be typed.
std::vector<tbhalltk> marksToEnter(const Office& office, const QString& discode, const PaperToMark& paper);

// The marks that a text stands for. Throws a Refusal unless they are 0 to the maximum, absent or withheld.
int typedMarks(const QString& text, int maximum);

// Writes the marks and the remark of each line into its own row of the file, if the file still has it.
void saveMarks(Office& office, const QString& discode, MarkedAt markedAt, const std::vector<tbhalltk>& lines);

} // namespace zemra::examination
