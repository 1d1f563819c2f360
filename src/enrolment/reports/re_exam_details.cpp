/*
 * Lays out an ex-student's papers as a printed listing, grouped by course code, with small
 * functions that turn stored codes and zeros into the text of a cell.
 */
#include "enrolment/re_exam.h"
#include "enrolment/reports/layouts.h"
#include "report/listing.h"

namespace zemra::enrolment::reports {

using namespace report;

Report qvreexrt(const Office& office, const QString& mtital, const Papers& papers) {
    // The index is built once, when the lambda is made, and stays inside it, so the rows share one
    // lookup.
    const auto type = [types = Index(office.tables.typmst.all(), &tbtype::typecode)](const tbentran2& paper) {
        return types(paper.typecode).typename_;
    };
    const auto exam = [](const tbentran2& paper) {
        // The year alone decides: month 4 with year 0 prints a blank, while year 2021 prints the
        // month's name, a space and 2021.
        return paper.pexyear == 0 ? QString() : monthName(paper.pexmonth) + ' ' + QString::number(paper.pexyear);
    };
    // A paper still to be taken has no marks, which is not the same as 0.
    const auto marks = [](const tbentran2& paper) {
        return paper.clearyn == "Y" ? QString::number(paper.marksobt) : QString();
    };
    return Listing("qvreexrt", {office.compname, mtital}, clearedFirst(papers))
        .group([](const tbentran2& paper) { return "Course " + paper.coucode.str(); }, &tbentran2::coucode)
        .signedBy({"Signature Of Student", "Head Of Institute"})
        .columns({Column<tbentran2>::serial("Sr.No"),
                  {"Subject Name", &tbentran2::subname},
                  {"Type", type},
                  {"Cleared", &tbentran2::clearyn, centred},
                  {"Exam Seat No", &tbentran2::exseatno},
                  {"Exam", exam},
                  {"Marks Obtained", marks, centred}});
}

} // namespace zemra::enrolment::reports
