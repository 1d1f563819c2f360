/*
 * Carries marks between the head office and a district. sendMarksFile() writes the district's rows
 * to a marks file, returnMarks() appends that file, once filled in, to the exchange file, and
 * mergeMarks() brings the returned rows into the hall ticket table. The sending, returning and
 * merging each run in one transaction that also logs the run. Files are read through
 * readRowsOfDistrict(), which refuses a file holding rows of another district.
 */
#include "examination/marks_exchange.h"

#include "data/exchange_log.h"
#include "examination/marks.h"
#include "exchange/files.h"

namespace zemra::examination {
namespace {

// Stands in the log's institute field for the runs that carry marks up.
constexpr auto marksRun = "Marks";

QString marksFileName(const QString& discode) {
    return "mark_" + discode + ".dbf";
}

List<tbhalltk> readRowsOfDistrict(const dbf::Folder& folder, const QString& name, const QString& discode) {
    List<tbhalltk> rows = dbf::readForeign<tbhalltk>(folder, name);
    // One foreign row refuses the whole file, and the message names its seat and district.
    for (const tbhalltk& row : rows)
        if (row.discode != discode)
            throw foreignRow(folder.shown(name), "Seat " + row.seatno.str(), "district", row.discode.str(), discode);
    return rows;
}

// The first marks merged stand, and only the two codes replace them. Of the district's remarks only "00" counts.
void mergeRow(const tbhalltk& returned, tbhalltk& paper) {
    // 501 is stored as 0 with AB and 502 as 0 with NR, even over marks already there. The
    // district's own remark is then not looked at.
    if (isMarksCode(returned.obtmarks)) {
        paper.obtmarks = 0;
        paper.remark1 = returned.obtmarks == absentCode ? "AB" : "NR";
        return;
    }
    // Stored marks of 0 count as not yet given. A returned 60 fills them if the maximum allows it,
    // but leaves a stored 45 alone.
    if (paper.obtmarks == 0 && isValidMarks(returned.obtmarks, paper.maxmarks))
        paper.obtmarks = returned.obtmarks;
    if (returned.remark1.view().starts_with("00"))
        paper.remark1 = returned.remark1.str().toUpper();
}

PassedOver mergeRows(const List<tbhalltk>& returned, const dbf::Editor<tbhalltk>& halltk, const QString& discode) {
    const Index papers(halltk.where([&](const tbhalltk& row) { return row.discode == discode; }), &tbhalltk::excecode,
                       &tbhalltk::coucode, &tbhalltk::subname, &tbhalltk::typecode, &tbhalltk::excmonth,
                       &tbhalltk::exyear, &tbhalltk::seatno);
    PassedOver passedOver;
    // The exchange file can hold a paper several times. A later row overwrites the entry, so the
    // marks returned last remain.
    std::unordered_map<const tbhalltk*, int> latestMarks;
    for (const tbhalltk& row : returned) {
        // A cleared paper is passed over without entering any of the counts.
        if (row.clearyn == "Y")
            continue;
        const tbhalltk* stored =
            papers.find(row.excecode, row.coucode, row.subname, row.typecode, row.excmonth, row.exyear, row.seatno);
        if (!stored) {
            ++passedOver.unmatched;
            continue;
        }
        tbhalltk& paper = halltk.change(*stored);
        mergeRow(row, paper);
        // A code is noted as 0 because mergeRow() stores it so. Otherwise each absent student
        // would count as differing.
        if (isValidMarks(row.obtmarks, paper.maxmarks))
            latestMarks[&paper] = isMarksCode(row.obtmarks) ? 0 : row.obtmarks.value();
        else
            ++passedOver.outOfRange;
    }
    // Compared after the loop, when no later row can change the outcome: 40 returned first and 45
    // afterwards leave 40 stored and count as one difference.
    for (const auto& [paper, marks] : latestMarks)
        passedOver.differing += paper->obtmarks != marks;
    return passedOver;
}

} // namespace

List<tbhalltk> sendMarksFile(Office& office, const QString& discode) {
    const Table<tbhalltk> file(office.store, office.drive.mdirname, marksFileName(discode));
    return office.transact([&](Transaction& transaction) {
        auto rows = office.tables.halltk.where([&](const tbhalltk& row) { return row.discode.matches(discode); });
        transaction.create(file);
        const auto sent = transaction.edit(file);
        for (const tbhalltk& row : rows)
            sent.append(row);
        // The institute is left blank here, while the runs that carry marks up have marksRun in
        // its place.
        logRun(transaction, office.tables, {.expdate = office.now(), .discode = discode});
        return rows;
    });
}

// The exchange file is never emptied, so one foreign row that reached it would spoil every later return.
List<tbhalltk> readMarksFile(const Office& office, const QString& discode) {
    const dbf::Folder& folder = office.drive.mdirname;
    const QString name = marksFileName(discode);
    office.store.settle();
    // Tested before reading, so that the district is told which file to copy and where to.
    if (!folder.has(name))
        throw Refusal(QString("Copy The Marks File %1 From The Head Office In %2 Folder Then Try Again .....")
                          .arg(name, folder.shown().chopped(1)));
    return readRowsOfDistrict(folder, name, discode);
}

Table<tbhalltk> checkedMarksFile(const Office& office, const QString& discode) {
    // Called for its refusals alone; the rows are not used.
    readMarksFile(office, discode);
    const QString name = marksFileName(discode);
    // The layout is taken from the file itself, so edits follow the fields as they stand there.
    return {office.store, office.drive.mdirname, name, dbf::layoutOfFile(office.drive.mdirname, name)};
}

void returnMarks(Office& office, const QString& discode) {
    const Table<tbhalltk> file = exchange::marksExchangeFile(office, discode);
    office.transact([&](Transaction& transaction) {
        // Read before the exchange file is created or edited, so a missing file or a foreign row
        // stops the return with nothing added.
        const List<tbhalltk> rows = readMarksFile(office, discode);
        transaction.createIfMissing(file);
        const auto returned = transaction.edit(file);
        // Rows are added behind those of earlier returns. Returning twice therefore repeats the
        // papers, which mergeRows() allows for.
        for (const tbhalltk& row : rows)
            returned.append(row);
        logRun(transaction, office.tables, {.expdate = office.now(), .inscode = marksRun, .discode = discode});
    });
}

List<tbhalltk> readReturnedMarks(const Drive& drive, const QString& discode) {
    return readRowsOfDistrict(drive.mdirimptmp, exchange::marksExchangeName(discode), discode);
}

QString PassedOver::lines() const {
    const auto line = [](const char* what, int count) {
        // A count of 0 gives no line at all. The others begin with a line break, so the text can
        // be put straight behind a message.
        return count == 0 ? QString() : QString("\n%1 : %2").arg(what).arg(count);
    };
    return line("Rows Without A Match", unmatched) + line("Rows With Marks Out Of Range", outOfRange)
           + line("Papers Whose Latest Marks Differ From Those Stored", differing);
}

PassedOver mergeMarks(Office& office, const QString& discode) {
    // Read before the transaction, so a file with foreign rows is refused before a run is logged
    // or a paper changed.
    const List<tbhalltk> returned = readReturnedMarks(office.drive, discode);
    return office.transact([&](Transaction& transaction) {
        logRun(transaction, office.tables, {.inscode = marksRun, .discode = discode, .impdate = office.now()});
        return mergeRows(returned, transaction.edit(office.tables.halltk), discode);
    });
}

} // namespace zemra::examination
