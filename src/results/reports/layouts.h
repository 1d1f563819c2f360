#pragma once

#include "data/office.h"
#include "report/report.h"
#include "results/category_statistics.h"
#include "results/documents.h"
#include "results/exception_lists.h"

namespace zemra::results::reports {

// The papers of withheld results and the failed term work, each by district.
report::Report qvheldr(const Office& office, const Selection& examination, const List<ListedPaper>& papers);
report::Report qvtermw(const Office& office, const Selection& examination, const List<ListedPaper>& papers);
// Students who appeared and passed, by category.
report::Report qvslexal(const Office& office, const Selection& examination, const List<CategoryCount>& counts);

// A page for each student of a mark-sheet set.
report::Report qvmarksh(const Office& office, const List<tbresult>& papers);

} // namespace zemra::results::reports
