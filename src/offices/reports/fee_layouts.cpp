/*
 * Turns the fee figures into printed reports at district and region level. The two statements
 * share the columns of statementColumns() and differ in heading, grouping and wording. The full
 * list of a region's payments borrows the enrolment layout and changes only its title and name.
 */
#include "enrolment/reports/layouts.h"
#include "offices/reports/layouts.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

namespace {

// StatementRow holds either an institute or a district in the same fields, so the captions have to
// come from the caller: "Institute" gives "Institute Code" and "Institute Name". The period
// caption varies too, as an institute's row holds an examination and a district's an admission
// batch.
Columns<StatementRow> statementColumns(const QString& memberNoun, const QString& periodCaption) {
    // A year of 0 counts as no year and is left off with its space: "May" with 2011 prints as "May
    // 2011", and with 0 as "May".
    const auto period = [](const StatementRow& row) {
        return row.adcmonth.str() + (row.adyear == 0 ? QString() : ' ' + QString::number(row.adyear));
    };
    return {Column<StatementRow>::serial("Sr.No"),
            {memberNoun + " Code", &StatementRow::code},
            {memberNoun + " Name", &StatementRow::name},
            {periodCaption, period},
            {"New Student", &StatementRow::snw, summed},
            {"Ex-Student", &StatementRow::sex, summed},
            {"Already Enrolled", &StatementRow::sae, summed},
            {"Regular", &StatementRow::sre, summed},
            {"DD Amount", &StatementRow::ddamt, summed}};
}

QString regionTitle(const StatementRow& row) {
    return regionOf(row.region);
}

QString districtTitle(const StatementRow& row) {
    return sideBySide({regionOf(row.region), districtOf(row.district)});
}

} // namespace

// Totals are struck per district. When the rows are all of one district, a grand total would only
// repeat that figure.
Report qvdlddir(const Office& office, const List<StatementRow>& rows) {
    return Listing("qvdlddir", {office.compname, "District Level - DD/Challan Details Institute Wise"}, rows)
        .wide()
        .group(districtTitle, [](const StatementRow& row) { return row.district.discode; })
        .totalLabel("District Total")
        .withoutGrandTotal()
        .columns(statementColumns("Institute", "Exam"));
}

Report qvrgdddr(const Office& office, const List<StatementRow>& rows) {
    return Listing("qvrgdddr", {office.compname, "Regional Level - DD Details District Wise"}, rows)
        .group(regionTitle, [](const StatementRow& row) { return row.region.regcode; })
        .totalLabel("Region Total")
        .withoutGrandTotal()
        .columns(statementColumns("District", "Admission"));
}

Report qvrgddar(const Office& office, const List<enrolment::Fee>& rows) {
    Report list = enrolment::reports::qvdlddar(office, "Regional Level - DD Details All List", rows);
    // Replaces the name that the borrowed layout gave the report, so that this list can be told
    // from the district's.
    list.name = "qvrgddar";
    return list;
}

} // namespace zemra::offices::reports
