#pragma once

#include "enrolment/fees.h"
#include "enrolment/students.h"
#include "report/report.h"

namespace zemra::enrolment::reports {

// DDs and challans with a total for each institute. The rows come ordered by institute.
report::Report qvdlddar(const Office& office, const QString& mtital, const List<Fee>& rows);

// The one-page application of a new student, and of one who has an enrolment number.
report::Report qvenfmrt(const Office& office, const Application& application);
report::Report qvenfmae(const Office& office, const Application& application);

// An ex-student's papers with the earlier attempts, the cleared ones first.
report::Report qvreexrt(const Office& office, const QString& mtital, const Papers& papers);

} // namespace zemra::enrolment::reports
