#pragma once

#include "data/office.h"
#include "masters/intake_lists.h"
#include "report/report.h"

namespace zemra::masters::reports {

// Sanctioned intake, by district.
report::Report qvdsirt(const Office& office, const List<Intake>& rows);

} // namespace zemra::masters::reports
