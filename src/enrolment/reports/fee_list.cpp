/*
 * Lists fee payments under their district and, within it, their institute, adding up the DD
 * amounts. Rows are taken in the order given, so the caller has to sort them.
 */
#include "data/names.h"
#include "enrolment/reports/layouts.h"
#include "report/listing.h"

namespace zemra::enrolment::reports {

using namespace report;

Report qvdlddar(const Office& office, const QString& mtital, const List<Fee>& rows) {
    const auto district = [](const Fee& fee) {
        return "Region " + codeAndName(fee.regcode.str(), fee.regname.str()) + "      District "
               + codeAndName(fee.discode.str(), fee.disname.str());
    };
    const auto institute = [](const Fee& fee) {
        return "Institute " + codeAndName(fee.inscode.str(), fee.insname.str());
    };
    const auto exam = [](const Fee& fee) { return fee.adcmonth.str() + ' ' + QString::number(fee.adyear); };
    // The district group compares region and district codes together, so the same district code
    // under another region starts a new group.
    return Listing("qvdlddar", {office.compname, mtital, "As On " + dateText(office.today())}, rows)
        .group(district, &Fee::regcode, &Fee::discode)
        .totalLabel(rows.runsOf(&Fee::discode).size() > 1 ? "District Total" : "")
        .group(institute, &Fee::inscode)
        .totalLabel("Institute Total")
        .columns({Column<Fee>::serial("Sr.No"),
                  {"Exam", exam},
                  {"DD No", &Fee::ddno},
                  {"DD Date", &Fee::dddate},
                  {"Bank Name", &Fee::bankname},
                  {"Branch", &Fee::bankbranch},
                  {"DD Amount", &Fee::ddamt, summed}});
}

} // namespace zemra::enrolment::reports
