#include "data/names.h"
#include "offices/reports/layouts.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

Report qvdlexce(const Office& office, const tbexcent& centre, const List<Assignment>& assignments) {
    const tbregion region = office.tables.regmst.find(&tbregion::regcode, centre.regcode).value_or(tbregion{});
    const tbdistrict district = office.tables.dismst.find(&tbdistrict::discode, centre.discode).value_or(tbdistrict{});
    const QString title = "Exam Center " + codeAndName(centre.excecode.str(), centre.excename.str()) + "\nRegion "
                          + codeAndName(centre.regcode.str(), region.regname.str()) + "      District "
                          + codeAndName(centre.discode.str(), district.disname.str());
    const QString period = "Examination " + examinationOf(centre);
    return Listing("qvdlexce", {office.compname, "District Level - Exam Center Selection", period}, assignments)
        .group([title](const Assignment&) { return title; }, &Assignment::excecode)
        .onNewPage()
        .columns({Column<Assignment>::serial("Sr.No"),
                  {"Institute Code", &Assignment::inscode},
                  {"Institute Name", &Assignment::insname},
                  {"Course Code", &Assignment::coucode},
                  {"Course Name", &Assignment::couname}});
}

} // namespace zemra::offices::reports
