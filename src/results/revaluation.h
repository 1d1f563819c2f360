#pragma once

#include "data/office.h"

namespace zemra::results {

// A paper as it is laid before the clerk: `obtmarks` may be changed, and `oobtmrk` holds the marks first declared.
struct RevaluedPaper : tbresult {
    int revrec = 0;
    int storedMarks = 0;

    // Refuses marks above the maximum, unless grace marks had already brought the paper there.
    void setMarks(int marks);
};

struct Revaluation {
    QString seatno;
    std::vector<RevaluedPaper> papers; // those cleared at an earlier examination are not among them
};

Revaluation startRevaluation(const Tables& tables, const QString& seatno);
// Works the seat's result out again from these papers and the cleared ones, and rewrites its rows, all or none.
void saveRevaluation(Office& office, const Revaluation& revaluation);
// The seat's papers for its new mark sheet, which it gets even if its result is withheld.
List<tbresult> markSheetOfSeat(const Tables& tables, const QString& seatno);

} // namespace zemra::results
