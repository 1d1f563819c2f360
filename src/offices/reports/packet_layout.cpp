/*
 * Lays out packet lines as a printed listing grouped by district and examination, with the student
 * and packet counts summed for the groups.
 */
#include "offices/reports/layouts.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

Report qvdlqupr(const Office& office, const QString& mtital, const List<PacketLine>& lines) {
    const auto title = [](const PacketLine& line) {
        return sideBySide({regionOf(line), districtOf(line), "Examination " + examinationOf(line)});
    };
    // Shared by the five packet columns, so that they stay equally wide and are all totalled.
    const ColumnStyle packets{.summed = true, .width = 16};
    // Nothing is sorted here, so the caller's order of lines stands. A change of district, year or
    // month begins another group, and the sums are left to the groups, without a grand total.
    return Listing("qvdlqupr", {office.compname, mtital}, lines)
        .group(title, &PacketLine::discode, &PacketLine::exyear, &PacketLine::exmonth)
        .withoutGrandTotal()
        .columns({Column<PacketLine>::serial("Sr.No"),
                  {"Course Code", &PacketLine::coucode},
                  {"Course Name", &PacketLine::couname},
                  {"Students", &PacketLine::students, summed},
                  {"Packets Of 5", &PacketLine::pk5, packets},
                  {"Packets Of 10", &PacketLine::pk10, packets},
                  {"Packets Of 25", &PacketLine::pk20, packets},
                  {"Packets Of 50", &PacketLine::pk50, packets},
                  {"Packets Of 100", &PacketLine::pk100, packets}});
}

} // namespace zemra::offices::reports
