#include "offices/reports/layouts.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

Report qvdlexce(const Office& office, const tbexcent& centre, const List<Assignment>& assignments) {
    const tbregion region = office.tables.regmst.find(&tbregion::regcode, centre.regcode).value_or(tbregion{});
    const tbdistrict district = office.tables.dismst.find(&tbdistrict::discode, centre.discode).value_or(tbdistrict{});
    const QString title = QString("Exam Center %1  %2\nRegion %3  %4      District %5  %6")
                              .arg(centre.excecode.str(), centre.excename.str(), centre.regcode.str(),
                                   region.regname.str(), centre.discode.str(), district.disname.str());
    const QString period = "Examination " + centre.excmonth.str() + ' ' + QString::number(centre.exyear);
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
