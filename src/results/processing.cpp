/*
 * Turns hall-ticket rows into stored results. processResults picks the students who await one,
 * finds their tickets by seat and hands both to ResultWriter, which applies declaredResult and
 * writes a row for each paper and one for the student. All edits go through one transaction.
 */
#include "results/processing.h"

#include "results/stored_result.h"

#include <unordered_set>

namespace zemra::results {
namespace {

using dbf::Editor;
using dbf::layoutOf;

// Grace marks are added before the rules see the paper: 30 obtained and 5 of grace are tested as
// 35. A remark that only begins with "NR" withholds too.
Paper paperOf(const tbhalltk& ticket) {
    return {.type = ticket.typecode.view(),
            .maximum = ticket.maxmarks,
            .minimum = ticket.minmarks,
            .marks = ticket.obtmarks + ticket.gblmarks,
            .withheld = ticket.remark1.stored().starts_with("NR")};
}

// Writes the result rows of one student after another.
class ResultWriter {
public:
    ResultWriter(Transaction& transaction, const Tables& tables)
        : paperRows_(transaction.edit(tables.result)), studentRows_(transaction.edit(tables.result2)),
          earlierStudentRows_(studentRows_.all(), &tbresult2::seatno, &tbresult2::enno) {}

    void write(const tbentran& student, const List<tbhalltk>& tickets) {
        // A second form with the same seat and enrolment number is the same student, whose result is already
        // written. The rows of this run show only after the commit, so it keeps its own count of them.
        if (!writtenThisRun_.insert(key_.of(student.seatno, student.enno)).second)
            return;
        // Each Paper keeps a view of its ticket's type, so the papers hold good only while the
        // tickets live.
        papers_.clear();
        for (const tbhalltk& ticket : tickets)
            papers_.push_back(paperOf(ticket));
        const Result result = declaredResult(papers_);
        const StoredResult stored = StoredResult::of(result);

        // One row serves all papers: the student and the result are filled in once, and each
        // ticket then overwrites the paper's fields. After the loop it still holds the last
        // ticket's institute and course, which the new student row is made from, so the tickets
        // must not be empty.
        tbresult row;
        copyStudent_(student, row);
        dbf::copyFields(stored, row);
        for (size_t i = 0; i < tickets.size(); ++i) {
            copyPaper_(tickets[i], row);
            storeMarks(papers_[i], result, row);
            paperRows_.append(row);
        }

        if (const tbresult2* earlier = earlierStudentRows_.find(student.seatno, student.enno))
            replace(*earlier, stored);
        else
            studentRows_.append(rowFrom<tbresult2>(row));
    }

private:
    // A student who has result rows but is not marked as resulted must not come to hold them twice.
    void replace(const tbresult2& earlier, const StoredResult& stored) {
        // Grouping waits for the first student who needs it, so a run without one is spared the
        // work.
        if (!earlierPaperRows_)
            earlierPaperRows_.emplace(paperRows_.all(), &tbresult::seatno, &tbresult::enno);
        for (const tbresult& row : (*earlierPaperRows_)(earlier.seatno, earlier.enno))
            paperRows_.erase(row);
        tbresult2& row = studentRows_.change(earlier);
        dbf::copyFields(stored, row);
        row.reval = {};
    }

    // This list and the next share no field, so copying a ticket leaves the student's fields
    // alone. Institute and course come from the ticket, not from the enrolment.
    const dbf::FieldCopier<tbentran, tbresult> copyStudent_{
        layoutOf<tbresult>().only(&tbresult::enno, &tbresult::seatno, &tbresult::enid, &tbresult::apsname,
                                  &tbresult::apfname, &tbresult::apfhname, &tbresult::entype, &tbresult::discode,
                                  &tbresult::regcode, &tbresult::talcode, &tbresult::durname)};
    const dbf::FieldCopier<tbhalltk, tbresult> copyPaper_{layoutOf<tbresult>().only(
        &tbresult::inscode, &tbresult::coucode, &tbresult::couname, &tbresult::subname, &tbresult::typecode,
        &tbresult::maxmarks, &tbresult::minmarks, &tbresult::exyear, &tbresult::excmonth, &tbresult::gblmarks,
        &tbresult::remark1, &tbresult::marksobt, &tbresult::clearyn)};

    Editor<tbresult> paperRows_;
    Editor<tbresult2> studentRows_;
    Index<tbresult2> earlierStudentRows_;
    std::optional<Groups<tbresult>> earlierPaperRows_;
    std::unordered_set<std::string> writtenThisRun_;
    dbf::Key key_;
    std::vector<Paper> papers_;
};

} // namespace

void processResults(Office& office, const QString& month, int year, const Progress& progress) {
    const Tables& tables = office.tables;
    const auto awaitsResult = [](const tbentran& student) {
        return student.geresult != "Y" && !student.seatno.isBlank();
    };
    const auto ofExamination = [&](const tbhalltk& ticket) {
        return ticket.exyear == year && ticket.excmonth.matches(month);
    };

    office.transact([&](Transaction& transaction) {
        const auto students = transaction.edit(tables.entran);
        const Groups ticketsOfSeat(tables.halltk.where(ofExamination), &tbhalltk::seatno);
        ResultWriter writer(transaction, tables);
        for (const tbentran& student : students.where(awaitsResult).orderedBy(&tbentran::regcode)) {
            progress.report([&] { return "Result Processing Seat No :- " + student.seatno.str(); });
            const List<tbhalltk> tickets = ticketsOfSeat(student.seatno);
            // Without tickets the student stays unmarked and is picked up again by a later run.
            if (tickets.empty())
                continue;
            writer.write(student, tickets.orderedBy(&tbhalltk::typecode));
            // A second form for the same student is marked too, although the writer skipped it;
            // otherwise it would come up again in the next run.
            tbentran resulted = student;
            resulted.geresult = "Y";
            students.replace(student, resulted);
        }
    });
}

} // namespace zemra::results
