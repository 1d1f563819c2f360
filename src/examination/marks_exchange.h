#pragma once

// The road of the marks. The head office cuts a district's hall-ticket rows into its marks file; the district fills
// that in and appends it to its marks exchange file; the head office merges the exchange file into its own rows.

#include "data/office.h"

namespace zemra::examination {

// At the head office: replaces the district's marks file and returns its rows. An empty code takes every district.
List<tbhalltk> sendMarksFile(Office& office, const QString& discode);

// The rows of the marks file that was carried into a district's data folder. Throws if the file is missing or damaged,
// or holds a row of another district.
List<tbhalltk> readMarksFile(const Office& office, const QString& discode);
// The same file, checked alike, in its own layout: a change to it leaves all else as it came.
Table<tbhalltk> checkedMarksFile(const Office& office, const QString& discode);

// At the district: appends the whole marks file to the marks exchange file.
void returnMarks(Office& office, const QString& discode);

// The rows of a district's marks exchange file in \KELIMPORT\, oldest return first. Throws if the file is damaged or
// holds a row of another district.
List<tbhalltk> readReturnedMarks(const Drive& drive, const QString& discode);

// What a merge did not take over.
struct PassedOver {
    int unmatched = 0;  // rows of the file that have no hall-ticket row
    int outOfRange = 0; // rows of the file whose marks are negative or above the maximum
    int differing = 0;  // papers whose latest marks in the file are not those that stand

    // A line for each count that is not 0, each after a line break.
    QString lines() const;
};

// At the head office: merges the returned marks into that district's hall-ticket rows, and never adds one.
PassedOver mergeMarks(Office& office, const QString& discode);

} // namespace zemra::examination
