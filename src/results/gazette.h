#pragma once

// How the gazette arranges paper rows into sections, lines and columns.

#include "results/documents.h"

namespace zemra::results {

// The students of one course at one institute.
struct GazetteSection {
    List<tbcourse2> columns;           // the course's papers, in the order of the course master
    std::vector<List<tbresult>> lines; // each student's papers

    const tbresult& first() const { return lines.front().front(); }
    // A student's papers by column, null where he has none. One that the master no longer has is left out.
    std::vector<const tbresult*> inColumns(const List<tbresult>& papers) const;
};

// Of papers in seat order. Institutes follow their first seats, and so do the courses of each.
std::vector<GazetteSection> gazetteSections(const Tables& tables, const List<tbresult>& papers);

// The end of the subject's name, where papers of one trade differ.
QString columnHeading(const tbcourse2& paper);

} // namespace zemra::results
