/*
 * Selects and sorts the rows for a centre's attendance and student lists. centreLines() goes
 * through the assignments of courses to centres, joins each with the students of that institute
 * and course, and looks up the names in the masters. forPrinting() then narrows and sorts the
 * lines so made.
 */
#include "examination/centre_lists.h"

#include "examination/marks.h"

#include <map>

namespace zemra::examination {

List<tbhalltk> attendance(const Tables& tables, const AttendanceFilter& filter) {
    return tables.halltk
        .where([&](const tbhalltk& paper) {
            return paper.discode.matches(filter.discode) && paper.excecode.matches(filter.excecode)
                   && (paper.typecode == paperType::theory) == filter.theory
                   && isSatIn(paper, filter.excmonth, filter.exyear);
        })
        .orderedBy(&tbhalltk::inscode, &tbhalltk::coucode, &tbhalltk::subname);
}

List<CentreLine> centreLines(const Tables& tables, const QString& excecode, const QString& coucode, YearAndMonth exam) {
    // The centre filter works through this index: an assignment to a centre left out of it finds
    // nothing and is skipped below.
    const Index centres(tables.excent.where([&](const tbexcent& centre) { return centre.excecode.matches(excecode); }),
                        &tbexcent::excecode);
    const Index regions(tables.regmst.all(), &tbregion::regcode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    // Month 0 stands for no exam chosen and lets every student through.
    const auto sits = [&](const tbentran& student) { return exam.month == 0 || exam.isExamOf(student); };
    const Groups classes(tables.entran.where(sits), &tbentran::inscode, &tbentran::coucode);

    std::vector<CentreLine> lines;
    // Counted by centre and not by assignment: if a centre has one class of 30 and later one of
    // 20, the second is numbered 31 to 50.
    std::map<const tbexcent*, int> counted;
    for (const tbexcent2& assignment : tables.excent2.rows()) {
        const tbexcent* centre = centres.find(assignment.excecode);
        if (!centre || !assignment.coucode.str().startsWith(coucode))
            continue;
        // Centre, institute and course are filled in once for the class. The inner loop changes
        // just the student's fields and stores a copy each time.
        CentreLine line{*centre};
        line.regname = regions(centre->regcode).regname;
        line.disname = districts(centre->discode).disname;
        line.inscode = assignment.inscode;
        line.insname = institutes(assignment.inscode).insname;
        line.coucode = assignment.coucode;
        line.couname = courses(assignment.coucode).couname;
        for (const tbentran& student : classes(assignment.inscode, assignment.coucode)) {
            line.srno = ++counted[centre];
            line.seatno = student.seatno;
            line.adcmonth = student.adcmonth;
            line.adyear = student.adyear;
            lines.push_back(line);
        }
    }
    return lines;
}

List<CentreLine> forPrinting(const List<CentreLine>& lines, const QString& discode) {
    // The serial numbers stay as centreLines() gave them and are not renewed for the new order.
    return lines.where([&](const CentreLine& line) { return line.discode.matches(discode); })
        .orderedBy(&CentreLine::inscode, &CentreLine::excecode);
}

} // namespace zemra::examination
