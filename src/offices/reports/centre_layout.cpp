/*
 * Lays out the report of one exam centre: a heading with the centre, its region, district and
 * examination, above a numbered table of its courses. Region and district are looked up here,
 * while the institute and course names come ready in the assignments.
 */
#include "offices/reports/layouts.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

Report qvdlexce(const Office& office, const tbexcent& centre, const List<Assignment>& assignments) {
    // A master that has lost the code still leaves the code to print.
    const auto region =
        office.tables.regmst.find(&tbregion::regcode, centre.regcode).value_or(tbregion{centre.regcode});
    const auto district =
        office.tables.dismst.find(&tbdistrict::discode, centre.discode).value_or(tbdistrict{.discode = centre.discode});
    const QString title = centreOf(centre) + '\n' + sideBySide({regionOf(region), districtOf(district)});
    const QString period = "Examination " + examinationOf(centre);
    // The title is the same for every row, so its function ignores the assignment it is given.
    // Grouping by excecode yields a single heading as long as the list is of one centre.
    return Listing("qvdlexce", {office.compname, "District Level - Exam Center Selection", period}, assignments)
        .group([title](const Assignment&) { return QString(title); }, &Assignment::excecode)
        .onNewPage()
        .columns({Column<Assignment>::serial("Sr.No"),
                  {"Institute Code", &Assignment::inscode},
                  {"Institute Name", &Assignment::insname},
                  {"Course Code", &Assignment::coucode},
                  {"Course Name", &Assignment::couname}});
}

} // namespace zemra::offices::reports
