#pragma once

// Which results go on a mark sheet or a certificate, and what every document says of a student.

#include "data/tables.h"

namespace zemra::results {

// An examination, or the part of it in one district or institute. An empty month or code takes them all.
struct Selection {
    QString excmonth;
    int exyear = 0;
    QString discode, inscode;

    template <class Result>
    bool takes(const Result& row) const {
        return row.discode.matches(discode) && row.inscode.matches(inscode) && row.excmonth.matches(excmonth)
               && row.exyear == exyear;
    }
};

struct Totals {
    int maximum = 0, minimum = 0;
    int obtained = 0; // with the marks of condoned papers
};

// Summed from one student's papers, because the stored totals are blank above 999.
Totals totalsOf(const List<tbresult>& papers);

// Even with its grace and condonation marks.
bool isBelowMinimum(const tbresult& paper);

// A mark-sheet set is paper rows in seat order. A withheld result gets no mark sheet ...
List<tbresult> markSheets(const Tables& tables, const Selection& selection);
// ... unless it is asked for by its seat.
List<tbresult> markSheetOfSeat(const Tables& tables, const QString& seatno);

} // namespace zemra::results
