/*
 * Lays out the printed listing of sanctioned intake by district. Rows are grouped on the district
 * code, numbered, and their intake is summed for the District Total; the office supplies only the
 * company name and today's date.
 */
#include "masters/reports/layouts.h"
#include "report/listing.h"

namespace zemra::masters::reports {

using namespace report;

Report qvdsirt(const Office& office, const List<Intake>& rows) {
    return Listing("qvdsirt", {office.compname, "District Sanction Intake", "As On " + dateText(office.today())}, rows)
        .group([](const Intake& row) { return "District " + row.discode.str() + "  " + row.disname.str(); },
               &Intake::discode)
        .totalLabel("District Total")
        .columns({Column<Intake>::serial("Sr.No"),
                  {"Course Code", &Intake::coucode},
                  {"Course Name", &Intake::couname},
                  {"Intake", &Intake::intake, summed}});
}

} // namespace zemra::masters::reports
