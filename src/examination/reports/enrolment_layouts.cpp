/*
 * Lays out enrolment lines as a plain list by district and as a register by institute with names,
 * photo and signature. Both pass the lines on in the order given, start a page with each outer
 * group and count students by course within it.
 */
#include "examination/reports/layouts.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::examination::reports {
namespace {

using namespace report;
using namespace offices::reports;
using Line = EnrolmentLine;

// A title that is given wins. Otherwise the first line names the batch for the whole report, which
// fits only if all lines are of one batch; with no lines the empty title stands.
QString titleOf(const QString& mtital, const List<Line>& lines) {
    return !mtital.isEmpty() || lines.empty() ? mtital : batchTitle(lines[0].adcmonth.str(), lines[0].adyear);
}

} // namespace

Report qvhovert(const Office& office, const QString& mtital, const List<Line>& lines) {
    // The inner group has the institute in its key as well as the course, so the same course at
    // two neighbouring institutes gets two totals. Sr.No is the line's own srno.
    return Listing("qvhovert", {office.compname, "Enrolment List", titleOf(mtital, lines)}, lines)
        .group([](const Line& line) { return districtOf(line); }, &Line::discode)
        .onNewPage()
        .totalLabel("District Total")
        .group([](const Line& line) { return instituteOf(line) + '\n' + courseOf(line); }, &Line::inscode,
               &Line::coucode)
        .totalLabel("Course Total")
        .counting("Students")
        .columns({{"Sr.No", &Line::srno},
                  {"Enrolment No", &Line::enno},
                  {"Form Id", &Line::enid},
                  {"Surname", &Line::apsname},
                  {"First Name", &Line::apfname},
                  {"Father's Name", &Line::apfhname}});
}

Report qvhoenrg(const Office& office, const QString& mtital, const List<Line>& lines) {
    // Sr.No is counted by the listing here, not taken from the line. The height of 21 leaves room
    // for the pictures.
    return Listing("qvhoenrg", {office.compname, "Enrolment Register", titleOf(mtital, lines)}, lines)
        .group([](const Line& line) { return districtOf(line) + '\n' + instituteOf(line); }, &Line::inscode)
        .onNewPage()
        .totalLabel("Institute Total")
        .group([](const Line& line) { return courseOf(line); }, &Line::coucode)
        .totalLabel("Course Total")
        .counting("Students")
        .rowHeight(21)
        .columns({Column<Line>::serial("Sr.No"),
                  {"Enrolment No", &Line::enno, {.width = 25}},
                  {"Form Id", &Line::enid, {.width = 23}},
                  {"Student's Name", bothNames<Line>, {.width = 70}},
                  pictureColumn(office, "Photo", &Line::apphoto, 17),
                  pictureColumn(office, "Signature", &Line::apsing, 37)});
}

} // namespace zemra::examination::reports
