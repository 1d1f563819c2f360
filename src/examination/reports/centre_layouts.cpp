/*
 * Lays out two reports for the exam centres: an attendance list with a page for each sitting, and
 * a list of each centre's students by institute. Each hands its rows to a Listing and describes
 * groups, totals and columns in one chain, where the settings of a group follow that group.
 */
#include "examination/reports/layouts.h"
#include "examination/reports/sitting.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::examination::reports {
namespace {

using namespace report;
using namespace offices::reports;
using Papers = List<tbhalltk>;

// The group is one sitting, so its number of rows is the number of students. Present and absent
// are printed without a figure.
void paintTally(Page& page, const QRectF& box, const Papers& papers) {
    const double third = box.width() / 3;
    // Three cells side by side, each moved on by its own width: in a box 180 wide they start at 0,
    // 60 and 120.
    QRectF cell(box.left(), box.top(), third, 9);
    for (const QString& text : QStringList{QString("Students: %1").arg(papers.size()), "Present:", "Absent:"}) {
        page.cell(cell, text, {.bold = true}, bandShade);
        cell.translate(third, 0);
    }
    page.signatures(box, {"Supervisor", "Officer In Charge Of The Center"});
}

} // namespace

Report qvhoatrt(const Office& office, const Papers& papers) {
    // One subject can be several sittings: its practical and its oral, or those of two months or two centres.
    const auto listing = [&](auto... sitting) {
        // The same keys sort and group the rows. Were they to differ, rows of one sitting could
        // lie apart and its list would be split.
        return Listing("qvhoatrt", {office.compname, "Attendance List"}, papers.orderedBy(sitting...))
            .group(sittingTitle, sitting...);
    };
    return listing(&tbhalltk::inscode, &tbhalltk::coucode, &tbhalltk::subname, &tbhalltk::typecode, &tbhalltk::excmonth,
                   &tbhalltk::excecode, &tbhalltk::exdate)
        .onNewPage()
        .opening(sittingHeight, paintSitting)
        .closing(30, paintTally)
        .fontSize(9)
        .rowHeight(9)
        .columns({Column<tbhalltk>::serial("Sr.No"),
                  {"Seat No", &tbhalltk::seatno, {.width = 24}},
                  {"Enrolment No", &tbhalltk::enno, {.width = 26}},
                  {"Student's Name", fullName<tbhalltk>, {.width = 74}},
                  Column<tbhalltk>::blank("Signature", 48)});
}

Report qvhoexrt(const Office& office, const List<CentreLine>& lines) {
    // Two lines of heading: centre and examination, then region and district.
    const auto centre = [](const CentreLine& line) {
        return sideBySide({centreOf(line), "Examination " + examinationOf(line)}) + '\n'
               + sideBySide({regionOf(line), districtOf(line)});
    };
    const auto institute = [](const CentreLine& line) { return instituteOf(line); };
    const auto admitted = [](const CentreLine& line) {
        return line.adcmonth.str() + ' ' + QString::number(line.adyear);
    };
    // No order is set here, unlike in qvhoatrt: the lines are passed on as the caller arranged
    // them, with the srno they bring, so the rows of a centre should already be together.
    return Listing("qvhoexrt", {office.compname, "Exam Center Wise List"}, lines)
        .group(centre, &CentreLine::excecode)
        .onNewPage()
        .totalLabel({}) // a centre's institutes need not be neighbours
        .group(institute, &CentreLine::inscode)
        .totalLabel("Institute Total")
        .counting("Students")
        .columns({{"Sr.No", &CentreLine::srno},
                  {"Seat No", &CentreLine::seatno},
                  {"Course Code", &CentreLine::coucode},
                  {"Course Name", &CentreLine::couname},
                  {"Admitted", admitted}});
}

} // namespace zemra::examination::reports
