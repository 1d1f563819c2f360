/*
 * Selects and orders the rows that go into each document, and does the sums those documents share.
 * The public selectors differ mainly in the test they hand to two helpers, one for ordered lists
 * and one for certificates; the helpers add the selection, the order and the pass condition.
 * Totals and headcounts work on rows already chosen and look nothing up.
 */
#include "results/documents.h"

#include "results/pass_rules.h"

namespace zemra::results {
namespace {

template <class Row, class Test>
List<Row> inSeatOrder(const Table<Row>& table, const Selection& selection, Test test) {
    return table.where([&](const Row& row) { return test(row) && selection.takes(row); }).orderedBy(&Row::seatno);
}

// `test` must accept both kinds of row, as it filters the results and the papers alike. The papers
// are not narrowed by the selection, so `papers` can hold seats that `results` lacks: start from
// `results` and look up by seat.
CertificateSet certificatesWhere(const Tables& tables, const Selection& selection, auto test) {
    const auto passed = [&](const auto& row) { return test(row) && row.stdstatus == status::passed; };
    return {inSeatOrder(tables.result2, selection, passed), Groups(tables.result.where(passed), &tbresult::seatno)};
}

} // namespace

Totals totalsOf(const List<tbresult>& papers) {
    Totals totals;
    for (const tbresult& paper : papers) {
        // A result withheld by a remark was never added up.
        if (paper.typecode == paperType::kdph || paper.stdgrade == grade::held)
            continue;
        totals.maximum += paper.maxmarks;
        totals.minimum += paper.minmarks;
        // Condoned marks count as obtained: 33 with 2 condoned adds 35.
        totals.obtained += paper.obtmarks + paper.condmark;
    }
    return totals;
}

// Reaching the minimum exactly is enough: 33 + 2 against 35 is not below it.
bool isBelowMinimum(const tbresult& paper) {
    return paper.obtmarks + paper.condmark < paper.minmarks;
}

// Each comparison adds 0 or 1. `appeared` rises whatever the status, so it can exceed the other
// three together.
void Headcount::add(std::string_view stdstatus) {
    ++appeared;
    passed += stdstatus == status::passed;
    failed += stdstatus == status::failed;
    withheld += stdstatus == status::held;
}

Headcount& Headcount::operator+=(const Headcount& other) {
    appeared += other.appeared;
    passed += other.passed;
    failed += other.failed;
    withheld += other.withheld;
    return *this;
}

List<tbresult> gazettePapers(const Tables& tables, const Selection& selection) {
    return inSeatOrder(tables.result, selection, [](const tbresult&) { return true; });
}

List<tbresult> revaluedPapers(const Tables& tables, const Selection& selection) {
    return inSeatOrder(tables.result, selection, [](const tbresult& paper) { return paper.reval == "Y"; });
}

List<tbresult> markSheets(const Tables& tables, const Selection& selection) {
    // Only the held status is shut out; a row with any other status is kept.
    return inSeatOrder(tables.result, selection, [](const tbresult& paper) { return paper.stdstatus != status::held; });
}

List<tbresult2> studentResults(const Tables& tables, const Selection& selection) {
    return tables.result2.where([&](const tbresult2& result) { return selection.takes(result); })
        .orderedBy(&tbresult2::inscode);
}

CertificateSet certificates(const Tables& tables, const Selection& selection) {
    return certificatesWhere(tables, selection, [](const auto&) { return true; });
}

CertificateSet revaluedCertificates(const Tables& tables, const Selection& selection) {
    return certificatesWhere(tables, selection, [](const auto& row) { return row.reval == "Y"; });
}

} // namespace zemra::results
