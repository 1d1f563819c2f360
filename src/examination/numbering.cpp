/*
 * Gives students their enrolment and seat numbers, and writes the hall-ticket rows that go with a
 * seat. Both runs work inside one transaction and in two passes: first every student row is shown
 * to a Series, which learns the numbers already held and the last serial of each district, then
 * the waiting students are numbered in order. The first pass must be complete before a number is
 * given, since a new number is checked only against what the Series has seen. A seat run then lets
 * TicketMaker turn each paper of the student into a row.
 */
#include "examination/numbering.h"

#include <charconv>
#include <unordered_set>

namespace zemra::examination {
namespace {

// The width of the enrolment number sets the length of the serial for seat numbers too.
constexpr size_t numberWidth = decltype(tbentran::enno)::width;

// Fills with zeros on the left and keeps the last digits: padded(7, 5) gives 00007 and
// padded(2011, 2) gives 11. A number that is too long loses its front without notice, so
// padded(11, 1) gives 1.
std::string padded(int number, size_t digits) {
    const std::string text = std::string(digits, '0') + std::to_string(number);
    return text.substr(text.size() - digits);
}

// Shared by the listing and the numbering, so that both go through a batch in the same order.
List<tbentran> inOrderOfNumbering(const List<tbentran>& students) {
    return students.orderedBy(&tbentran::discode, &tbentran::inscode, &tbentran::coucode, &tbentran::enid);
}

// The numbers of one batch or exam period: its prefix, the district's code, and a serial that fills the rest.
class Series {
public:
    // The serial gets what prefix and district leave of the width: 10 - 3 - 2 = 5 digits for
    // enrolment, 10 - 4 - 2 = 4 for seats. The subtraction is unsigned, so the prefix must leave
    // room.
    explicit Series(std::string prefix)
        : prefix_(std::move(prefix)), digits_(numberWidth - prefix_.size() - decltype(tbentran::discode)::width) {}

    // The district's serials go on after this number's, whoever typed it and whatever it begins with.
    void continueAfter(const tbentran& student, std::string_view storedNumber) {
        // The serial is found by its place in the full width, so this needs the stored form of the
        // number; substr throws on a text that ends before that place.
        const std::string_view tail = storedNumber.substr(numberWidth - digits_);
        int serial = 0;
        // Reading stops at the first character that is no digit. A blank tail leaves serial at 0
        // and so does not move the count.
        std::from_chars(tail.data(), tail.data() + tail.size(), serial);
        int& last = lastSerial(student);
        // The highest serial counts, so the rows may come in any order, and gaps below it are not
        // filled.
        last = std::max(last, serial);
    }

    // A number with another prefix can never equal one made here, so it need not be kept.
    void passOver(std::string_view number) {
        if (number.starts_with(prefix_))
            held_.emplace(number);
    }

    // Calls give(student, number) for each student for whom there is a number left.
    template <class Give>
    Numbered giveTo(const List<tbentran>& students, Give give) {
        Numbered outcome;
        // The filter does the numbering as it goes: the order of the students decides who gets
        // which serial, and those left without a number drop out of the result and are counted by
        // district.
        outcome.students = inOrderOfNumbering(students).where([&](const tbentran& student) {
            const std::optional<std::string> number = next(student);
            if (number)
                give(student, dbf::readText(*number));
            else
                ++outcome.leftOver[student.discode.str()];
            return number.has_value();
        });
        return outcome;
    }

private:
    // A district not met before starts at 0, so its first serial is 1. Callers change the count
    // through the reference.
    int& lastSerial(const tbentran& student) { return lastSerials_[std::string(student.discode.stored())]; }

    std::optional<std::string> next(const tbentran& student) {
        // Ends when the next serial would need too many digits: with four, 9999 is the last, as
        // 10000 has five. The count also moves past held numbers, so if 42 is held after 41, the
        // student gets 43.
        for (int& serial = lastSerial(student); std::to_string(serial + 1).size() <= digits_;) {
            // Batch 2011, month 6, district 05 and last serial 41 give 116, 05 and 00042, so
            // 1160500042.
            std::string number = prefix_ + std::string(student.discode.stored()) + padded(++serial, digits_);
            if (!held_.contains(number))
                return number;
        }
        return std::nullopt;
    }

    std::string prefix_;
    size_t digits_;
    std::map<std::string, int> lastSerials_; // by district
    std::unordered_set<std::string> held_;
};

// Of the rows that fit, the one of the exam being seated, else the first; a blank row if there is none.
template <class Row, class Test>
const Row& preferring(const List<Row>& rows, Test isOfThisExam) {
    // Static because a reference to it is returned. Otherwise the result points into rows and
    // lasts only as long as they do.
    static const Row blank{};
    const auto found = std::find_if(rows.begin(), rows.end(), isOfThisExam);
    return found != rows.end() ? *found : rows.empty() ? blank : rows.front();
}

// Makes hall-ticket rows from the masters, the centres and the time table as they now stand.
class TicketMaker {
public:
    // The tables are indexed once for the whole run. Assignments and time table are grouped
    // instead, since one key can have several rows there, among which preferring chooses.
    TicketMaker(const Tables& tables, YearAndMonth exam)
        : exam_(exam), institutes_(tables.intmst.all(), &tbintmst::inscode),
          districts_(tables.dismst.all(), &tbdistrict::discode), courses_(tables.coumst.all(), &tbcourse::coucode),
          centres_(tables.excent.all(), &tbexcent::excecode), types_(tables.typmst.all(), &tbtype::typecode),
          syllabus_(tables.coumst2.all(), &tbcourse2::coucode, &tbcourse2::subname, &tbcourse2::typecode),
          assignments_(tables.excent2.all(), &tbexcent2::inscode, &tbexcent2::coucode),
          timeTable_(tables.extmst.all(), &tbextmst::coucode, &tbextmst::subname, &tbextmst::typecode) {}

    // What all the rows of a student share.
    tbhalltk ticketOf(const tbentran& student) const {
        auto ticket = rowFrom<tbhalltk>(student);
        ticket.insname = institutes_(student.inscode).insname;
        ticket.disname = districts_(student.discode).disname;
        ticket.couname = courses_(student.coucode).couname;
        // The exam period of an assignment is read from its centre. If no centre is of this exam,
        // the first assignment is used; with no assignment the code stays blank.
        ticket.excecode = preferring(assignments_(student.inscode, student.coucode), [&](const tbexcent2& assignment) {
                              return exam_.isExamOf(centres_(assignment.excecode));
                          }).excecode;
        if (!ticket.excecode.isBlank())
            ticket.excename = centres_(ticket.excecode).excename;
        ticket.gblmarks = 0;
        return ticket;
    }

    // Sets every field that depends on the paper, because the caller reuses one ticket for all
    // papers of a student; a field left out would keep the value of the paper before.
    void setPaper(tbhalltk& ticket, const tbentran2& paper) const {
        ticket.subname = paper.subname;
        ticket.typecode = paper.typecode;
        ticket.typename_ = types_(paper.typecode).typename_;
        ticket.clearyn = paper.clearyn;
        ticket.obtmarks = ticket.marksobt = paper.marksobt.value();

        const tbcourse2& limits = syllabus_(ticket.coucode, paper.subname, paper.typecode);
        ticket.maxmarks = limits.maxmarks.value();
        ticket.minmarks = limits.minmarks.value();

        // Without a row for this exam, the date and time come from the first row found for the
        // paper.
        const tbextmst& sitting = preferring(timeTable_(ticket.coucode, paper.subname, paper.typecode),
                                             [&](const tbextmst& row) { return exam_.isExamOf(row); });
        ticket.exdate = sitting.exdate;
        ticket.extime = sitting.extime;
    }

private:
    YearAndMonth exam_;
    Index<tbintmst> institutes_;
    Index<tbdistrict> districts_;
    Index<tbcourse> courses_;
    Index<tbexcent> centres_;
    Index<tbtype> types_;
    Index<tbcourse2> syllabus_;
    Groups<tbexcent2> assignments_;
    Groups<tbextmst> timeTable_;
};

} // namespace

List<tbentran> studentsOfBatch(const Tables& tables, YearAndMonth batch, const QString& discode) {
    // Takes the students of the batch whether or not they have a number yet.
    return inOrderOfNumbering(tables.entran.where(
        [&](const tbentran& student) { return batch.isBatchOf(student) && student.discode.matches(discode); }));
}

Numbered giveEnrolmentNumbers(Office& office, YearAndMonth batch) {
    return office.transact([&](Transaction& transaction) {
        const auto students = transaction.edit(office.tables.entran);
        Series series(padded(batch.year, 2) + padded(batch.month, 1));
        for (const tbentran& student : students) {
            // January and November share a prefix, as do February and December.
            series.passOver(student.enno.view());
            // Only this batch moves the count on. A batch that shares the prefix counts by itself
            // and steps over the numbers held by the other.
            if (batch.isBatchOf(student))
                series.continueAfter(student, student.enno.stored());
        }

        const auto waiting = [&](const tbentran& student) {
            return student.enno.isBlank() && batch.isBatchOf(student);
        };
        const decltype(tbentran::ennogedt) today = office.today();
        // The waiting students are picked before the first is numbered, so replacing rows on the
        // way does not change who is in the run.
        return series.giveTo(students.where(waiting), [&](const tbentran& student, const QString& enno) {
            tbentran numbered = student;
            numbered.enno = enno;
            numbered.ennogedt = today;
            students.replace(student, numbered);
        });
    });
}

Numbered giveSeatNumbers(Office& office, YearAndMonth batch, YearAndMonth exam, const Progress& progress) {
    const Tables& tables = office.tables;
    return office.transact([&](Transaction& transaction) {
        const auto students = transaction.edit(tables.entran);
        const auto tickets = transaction.edit(tables.halltk);
        // Here the month keeps both digits: March 2012 gives 1203, and the first seat of district
        // 05 is 1203050001.
        Series series(padded(exam.year, 2) + padded(exam.month, 2));
        for (const tbentran& student : students) {
            series.passOver(student.seatno.view());
            if (exam.isExamOf(student))
                series.continueAfter(student, student.seatno.stored());
        }
        // A deleted student's rows stay, and whoever got that seat again would get their marks too.
        tickets.forEach([&](const tbhalltk& ticket) { series.passOver(ticket.seatno.view()); });

        // A student without an enrolment number is left out, so those numbers have to be in place
        // before a seat run.
        const auto waiting = [&](const tbentran& student) {
            return student.seatno.isBlank() && !student.enno.isBlank() && batch.isBatchOf(student)
                   && exam.isExamOf(student);
        };
        const TicketMaker maker(tables, exam);
        const Groups papers(tables.entran2.all(), &tbentran2::enid);
        const decltype(tbentran::seatgedt) today = office.today();
        return series.giveTo(students.where(waiting), [&](const tbentran& student, const QString& seatno) {
            progress.report([&] { return "Generating Seat No :- " + seatno; });
            tbentran seated = student;
            seated.seatno = seatno;
            seated.seatgedt = today;
            students.replace(student, seated);

            // Made from the changed copy, as the old row still has a blank seat.
            tbhalltk ticket = maker.ticketOf(seated);
            // A student without papers gets a seat but no hall-ticket row.
            for (const tbentran2& paper : papers(student.enid)) {
                maker.setPaper(ticket, paper);
                tickets.append(ticket);
            }
        });
    });
}

} // namespace zemra::examination
