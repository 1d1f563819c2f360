#pragma once

#include "data/office.h"
#include "masters/intake_lists.h"
#include "masters/new_institutes.h"
#include "report/report.h"

namespace zemra::masters::reports {

// Sanctioned intake, by district.
report::Report qvdsirt(const Office& office, const List<Intake>& rows);

// Sanctioned intake, by institute.
report::Report qvrpincomp(const Office& office, const List<Intake>& rows);
// Subject papers, by course.
report::Report qvdscrt(const Office& office, const QString& mtital, const List<CoursePaper>& rows);
// Courses that fall short of 60 % of their intake, by institute.
report::Report qvintrt(const Office& office, const List<Admissions>& rows);

// Proposed courses with their sanction flags, by institute.
report::Report qvnewicm(const Office& office, const QString& mtital1, const List<ProposedCourse>& rows);
// What an upload took into the masters, by institute.
report::Report qvtrfint(const Office& office, const List<UploadedCourse>& rows);

} // namespace zemra::masters::reports
