/*
 * Sends an office's students, papers and fees, and a district's exam centres too, into its
 * exchange files. The constructor creates missing files and takes a snapshot of the rows; run()
 * later merges that snapshot into the files, marks the office's rows as exported and logs the run,
 * all in one transaction. The sender decides throughout which rows belong to the export.
 */
#include "exchange/export.h"

#include "exchange/files.h"

namespace zemra::exchange {
namespace {

template <class Row>
List<Row> ownRows(const Table<Row>& table, const Sender& sender) {
    return table.where([&](const Row& row) { return sender.owns(row); });
}

StudentSet snapshotOfStudents(const Tables& tables, const Sender& sender) {
    const auto students = ownRows(tables.entran, sender).orderedBy(&tbentran::enid);
    // Papers are chosen through their student: one is sent exactly when its form id is among the
    // students selected above.
    const Index sent(students, &tbentran::enid);
    // A paper is only ever replaced, never changed where it lies, so the list is a snapshot without copying.
    const auto papers = tables.entran2.where([&](const tbentran2& paper) { return sent.find(paper.enid); });
    return {students.copies(), papers, ownRows(tables.ddinst, sender).copies()};
}

CentreSet snapshotOfCentres(const Tables& tables, const QString& discode) {
    const auto inDistrict = [&](const auto& row) { return row.discode == discode; };
    const Index institutes(tables.intmst.where(inDistrict), &tbintmst::inscode);
    // An assignment names no district. Most institute codes begin with theirs, and the master knows the others.
    const auto assignments = tables.excent2.where([&](const tbexcent2& assignment) {
        // Converting the institute code to the type of a district code cuts it to that width. With
        // two-character district codes, 05123 becomes 05 and matches district 05. Codes that do
        // not begin this way are caught by the lookup in the master.
        return decltype(tbexcent::discode)(assignment.inscode) == discode || institutes.find(assignment.inscode);
    });
    return {tables.excent.where(inDistrict).orderedBy(&tbexcent::excecode).copies(),
            assignments.orderedBy(&tbexcent2::inscode).copies(), tables.qupack.where(inDistrict).copies()};
}

// A row keeps the time of its first export.
template <class Row>
void markExported(Transaction& transaction, const Table<Row>& table, const Sender& sender, const QDateTime& now) {
    // Converted once to the field's own type, so that all rows marked in this call carry the same
    // stamp.
    const decltype(Row::expdate) stamp = now;
    const auto rows = transaction.edit(table);
    // Rows already marked Y are passed over, which is what preserves their earlier date.
    for (const Row& row : rows.where([&](const Row& each) { return sender.owns(each) && each.expdata != "Y"; })) {
        Row marked = row;
        marked.expdata = "Y";
        marked.expdate = stamp;
        rows.replace(row, marked);
    }
}

} // namespace

// The run copy's prefix is taken from the member sender_, because the parameter has been moved
// from by then. This relies on sender_ being declared before runCopy_ in the class.
Export::Export(Office& office, Sender sender)
    : office_(office), sender_(std::move(sender)), runCopy_(office, sender_.runCopyPrefix(office.tables)) {
    createExchangeFiles(office, sender_.level, sender_.code);
    // Under the write lock, so that no student is caught without his papers.
    office.transact([&](Transaction& transaction) {
        transaction.createIfMissing(runCopy_.tmpexpdat);
        students_ = snapshotOfStudents(office.tables, sender_);
        if (sender_.level == Role::District)
            centres_ = snapshotOfCentres(office.tables, sender_.code);
    });
}

StudentRun Export::run() const {
    const Tables& tables = office_.tables;
    const RunCounts counts = office_.transact([&](Transaction& transaction) {
        // One reading of the clock serves both tables and the log, so the marks of a run and its
        // log entry agree.
        const QDateTime now = office_.now();
        const StudentFiles out(office_, sender_.level, sender_.code);
        const RunCounts merged =
            mergeStudents(transaction, students_, sender_,
                          {out.expdat1, out.expdat2, out.ddinst3, runCopy_.tmpexpdat,
                           dbf::FieldCopier<tbentran>(carriedFields()), dbf::layoutOf<tbentran2>()});
        markExported(transaction, tables.entran, sender_, now);
        markExported(transaction, tables.ddinst, sender_, now);
        // The same condition as in the constructor: for other levels centres_ was never filled.
        if (sender_.level == Role::District) {
            const CentreFiles centres(office_, sender_.code);
            mergeCentres(transaction, centres_, sender_.code, {centres.exct1, centres.exct2, centres.qupp});
        }

        auto logged = rowFrom<tbepdtlg>(sender_.institute(tables));
        logged.expdate = now;
        logRun(transaction, tables, sender_.signing(logged), merged);
        return merged;
    });
    return {counts, runCopy_.tmpexp1.all(),
            "Data Exported  ..... \n" + counts.lines() + fileLines("Exported File", office_.drive.mdirboard, sender_)};
}

} // namespace zemra::exchange
