#pragma once

#include "data/office.h"
#include "report/report.h"
#include "results/documents.h"

namespace zemra::results::reports {

// A page for each student of a mark-sheet set.
report::Report qvmarksh(const Office& office, const List<tbresult>& papers);

} // namespace zemra::results::reports
