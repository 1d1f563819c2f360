#pragma once

#include "examination/centre_lists.h"
#include "examination/global_marking.h"
#include "examination/registers.h"
#include "report/report.h"

namespace zemra::examination::reports {

// The enrolment list, and the register with its photographs. Without a title they name the batch of their lines.
report::Report qvhovert(const Office& office, const QString& mtital, const List<EnrolmentLine>& lines);
report::Report qvhoenrg(const Office& office, const QString& mtital, const List<EnrolmentLine>& lines);

// Hall tickets, two to a page: one pair for the printer, and a whole selection to look through.
// The second adds the regional-language names of those whose seats are found among `students`.
report::Report qvhoveh2(const Office& office, const QString& mtital, const List<tbhalltk>& papers);
report::Report qvhoveht(const Office& office, const QString& mtital, const List<tbhalltk>& papers,
                        const List<tbentran>& students);

// Attendance, a sheet to sign for each paper of each class.
report::Report qvhoatrt(const Office& office, const List<tbhalltk>& papers);
// The seats of each centre.
report::Report qvhoexrt(const Office& office, const List<CentreLine>& lines);

// Evaluation sheets for examiners to fill in: theory, and another type of paper.
report::Report qvhoevsh(const Office& office, const List<tbhalltk>& rows);
report::Report qvhoevpr(const Office& office, const QString& typeName, const List<tbhalltk>& rows);
// The same two with the marks that a district has typed.
report::Report qvhoevet(const Office& office, const List<tbhalltk>& lines);
report::Report qvhoevep(const Office& office, const QString& typeName, const List<tbhalltk>& lines);
// The students who were given grace in a paper.
report::Report qvhoglin(const Office& office, const List<Grace>& rows);

} // namespace zemra::examination::reports
