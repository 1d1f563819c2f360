#include "results/documents.h"

namespace zemra::results {

Totals totalsOf(const List<tbresult>& papers) {
    Totals totals;
    for (const tbresult& paper : papers) {
        // A result withheld by a remark was never added up.
        if (paper.typecode == paperType::kdph || paper.stdgrade == "HELD")
            continue;
        totals.maximum += paper.maxmarks;
        totals.minimum += paper.minmarks;
        totals.obtained += paper.obtmarks + paper.condmark;
    }
    return totals;
}

bool isBelowMinimum(const tbresult& paper) {
    return paper.obtmarks + paper.condmark < paper.minmarks;
}

List<tbresult> markSheets(const Tables& tables, const Selection& selection) {
    return tables.result
        .where([&](const tbresult& paper) { return selection.takes(paper) && paper.stdstatus != "HEL"; })
        .orderedBy(&tbresult::seatno);
}

List<tbresult> markSheetOfSeat(const Tables& tables, const QString& seatno) {
    return tables.result.where([&](const tbresult& paper) { return paper.seatno == seatno; });
}

} // namespace zemra::results
