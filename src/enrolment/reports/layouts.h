#pragma once

#include "enrolment/fees.h"
#include "report/report.h"

namespace zemra::enrolment::reports {

// DDs and challans with a total for each institute. The rows come ordered by institute.
report::Report qvdlddar(const Office& office, const QString& mtital, const List<Fee>& rows);

} // namespace zemra::enrolment::reports
