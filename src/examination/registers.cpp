/*
 * Gathers the rows that registers and hall tickets are printed from, and changes no table.
 * Students are joined to the names in the masters, while hall-ticket rows are picked by one shared
 * test and then cut by seat or by pairs of seats.
 */
#include "examination/registers.h"

namespace zemra::examination {
namespace {

bool standsOnTicket(const tbhalltk& paper) {
    return paper.typecode != paperType::termWork && paper.clearyn != "Y";
}

} // namespace

List<EnrolmentLine> enrolmentLines(const Tables& tables, const List<tbentran>& students, Names names) {
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    // Counts through the whole list in the order given and does not start again at a new district
    // or institute.
    int srno = 0;
    return students.map([&](const tbentran& student) {
        auto line = rowFrom<EnrolmentLine>(student);
        const tbcourse& course = courses(student.coucode);
        line.srno = ++srno;
        line.disname = districts(student.discode).disname;
        line.insname = institutes(student.inscode).insname;
        line.couname = course.couname;
        line.durname = course.durname;
        if (names == Names::English) {
            line.apsnamem = QString();
            line.apfnamem = QString();
            line.apfhnamem = QString();
        }
        return line;
    });
}

List<tbhalltk> ticketPapers(const Tables& tables) {
    return tables.halltk.where(standsOnTicket);
}

List<tbhalltk> ticketPapers(const Tables& tables, const TicketFilter& filter) {
    // The taluka counts only when no district is given: talcode 0512 alone becomes 05, but with a
    // district it turns empty and takes all.
    const QString talcode = filter.discode.isEmpty() ? filter.talcode.left(2) : QString();
    return tables.halltk
        .where([&](const tbhalltk& paper) {
            return paper.discode.matches(filter.discode) && paper.talcode.matches(talcode)
                   && paper.exyear == filter.exyear && paper.excmonth.matches(filter.excmonth) && standsOnTicket(paper);
        })
        .orderedBy(&tbhalltk::discode, &tbhalltk::seatno);
}

std::vector<List<tbhalltk>> bySeat(const List<tbhalltk>& papers) {
    // Sorted first, because a run is made of neighbouring rows with the same seat.
    return papers.orderedBy(&tbhalltk::seatno).runsOf(&tbhalltk::seatno);
}

std::vector<List<tbhalltk>> printPairs(const List<tbhalltk>& papers) {
    const List<tbhalltk> ordered = papers.orderedBy(&tbhalltk::seatno);
    const std::vector<List<tbhalltk>> seats = ordered.runsOf(&tbhalltk::seatno);
    std::vector<List<tbhalltk>> pairs;
    // first is where the pair begins in ordered. Seats with 5, 6 and 4 papers give a slice of 11
    // rows from 0 and one of 4 rows from 11; the missing neighbour of the last seat counts as 0.
    for (size_t seat = 0, first = 0; seat < seats.size(); seat += 2) {
        const size_t rows = seats[seat].size() + (seat + 1 < seats.size() ? seats[seat + 1].size() : 0);
        pairs.push_back(ordered.slice(first, rows));
        first += rows;
    }
    return pairs;
}

} // namespace zemra::examination
