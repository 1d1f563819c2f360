#pragma once

#include "data/office.h"
#include "report/report.h"
#include "results/category_statistics.h"
#include "results/documents.h"
#include "results/exception_lists.h"
#include "results/forwarding_letters.h"

namespace zemra::results::reports {

// A page for each student of a mark-sheet set.
report::Report qvmarksh(const Office& office, const List<tbresult>& papers);
// A page for each result.
report::Report qvcerti(const Office& office, const CertificateSet& set);

struct GazetteStyle {
    QString title, subtitle;
    bool everyRemark = false; // otherwise a remark stands only beside 0 marks
};
QString gazetteTitle(const Selection& examination);
// A line for each student, by institute and course.
report::Report qvgazet2(const Office& office, const List<tbresult>& papers, const GazetteStyle& style);

// A letter for each institute, district or region.
report::Report qvflinsr(const Office& office, const List<LetterLine>& lines);
report::Report qvfldisr(const Office& office, const List<LetterLine>& lines);
report::Report qvflregr(const Office& office, const List<LetterLine>& lines);

// The papers of withheld results and the failed term work, each by district.
report::Report qvheldr(const Office& office, const Selection& examination, const List<ListedPaper>& papers);
report::Report qvtermw(const Office& office, const Selection& examination, const List<ListedPaper>& papers);
// Students who appeared and passed, by category.
report::Report qvslexal(const Office& office, const Selection& examination, const List<CategoryCount>& counts);

} // namespace zemra::results::reports
