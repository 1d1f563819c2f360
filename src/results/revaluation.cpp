/*
 * Works a seat's result out again after re-valuation. The papers not cleared earlier are handed
 * out for new marks. On saving they are matched against the rows as they stand by then, merged
 * with the cleared papers and given to revaluedResult(). The outcome goes into the seat's paper
 * rows and its student row within one transaction.
 */
#include "results/revaluation.h"

#include "results/stored_result.h"

namespace zemra::results {
namespace {

List<tbresult> rowsOfSeat(const dbf::Rows<tbresult>& rows, const QString& seatno) {
    return rows.where([seat = decltype(tbresult::seatno)(seatno)](const tbresult& row) { return row.seatno == seat; });
}

bool isCleared(const tbresult& row) {
    return row.clearyn == "Y";
}

bool wasTaken(const tbresult& row) {
    return !isCleared(row);
}

// Marks of 30 on a row not yet re-valued give 30. Saving keeps that 30 in oobtmrk and sets reval
// to "Y", so a second re-valuation gives 30 again, whatever obtmarks has become.
int firstDeclaredMarks(const tbresult& row) {
    return row.reval == "Y" ? row.oobtmrk.value() : row.obtmarks.value();
}

bool isSamePaper(const tbresult& one, const tbresult& other) {
    return one.enno == other.enno && one.subname == other.subname && one.typecode == other.typecode;
}

// A paper for each of the seat's rows: a cleared one at its stored marks, the others at the clerk's.
std::vector<Paper> papersOf(const List<tbresult>& rows, const std::vector<RevaluedPaper>& revalued) {
    // The comparison covers the number, order and identity of the papers, so `next` below has
    // exactly one entry for each row that is not cleared. A seat without rows is refused too, and
    // rows.front() in saveRevaluation() depends on that.
    if (rows.empty() || !std::ranges::equal(rows.where(wasTaken), revalued, isSamePaper))
        throw Refusal("This Result Has Been Changed By Another User ..... ");
    std::vector<Paper> papers;
    auto next = revalued.begin();
    for (const tbresult& row : rows)
        papers.push_back({.type = row.typecode.view(),
                          .maximum = row.maxmarks,
                          .minimum = row.minmarks,
                          .marks = isCleared(row) ? row.obtmarks : (next++)->obtmarks});
    return papers;
}

} // namespace

void RevaluedPaper::setMarks(int marks) {
    // With a maximum of 100 and stored marks of 103, 103 may stay, but 102 and 104 are refused.
    if (marks > maxmarks && marks != storedMarks)
        throw Refusal(QString("Marks Should Not Be More Then %1").arg(maxmarks.value(), 3));
    obtmarks = marks;
}

Revaluation startRevaluation(const Tables& tables, const QString& seatno) {
    Revaluation revaluation{seatno};
    for (const tbresult& row : rowsOfSeat(tables.result.rows(), seatno).where(wasTaken)) {
        RevaluedPaper paper{row, int(revaluation.papers.size()) + 1, row.obtmarks};
        paper.oobtmrk = firstDeclaredMarks(row);
        revaluation.papers.push_back(paper);
    }
    return revaluation;
}

void saveRevaluation(Office& office, const Revaluation& revaluation) {
    office.transact([&](Transaction& transaction) {
        const auto paperRows = transaction.edit(office.tables.result);
        const List<tbresult> rows = rowsOfSeat(paperRows, revaluation.seatno);
        const std::vector<Paper> papers = papersOf(rows, revaluation.papers);
        const Result result = revaluedResult(papers);
        const StoredResult stored = StoredResult::of(result);
        const auto rewrite = [&](auto& row) {
            dbf::copyFields(stored, row);
            row.reval = "Y";
        };

        // papers[i] belongs to rows[i], since papersOf() adds one paper for each row in turn. The
        // first marks are settled before storeMarks() and the "Y" of rewrite(), because reval
        // decides where they are read from.
        for (size_t i = 0; i < rows.size(); ++i) {
            tbresult& row = paperRows.change(rows[i]);
            row.oobtmrk = isCleared(rows[i]) ? 0 : firstDeclaredMarks(rows[i]);
            storeMarks(papers[i], result, row);
            rewrite(row);
        }

        const auto studentRows = transaction.edit(office.tables.result2);
        const auto isTheStudent = [&](const tbresult2& row) {
            return row.seatno == rows.front().seatno && row.enno == rows.front().enno;
        };
        if (const tbresult2* student = studentRows.first(isTheStudent))
            rewrite(studentRows.change(*student));
    });
}

List<tbresult> markSheetOfSeat(const Tables& tables, const QString& seatno) {
    return rowsOfSeat(tables.result.rows(), seatno);
}

} // namespace zemra::results
