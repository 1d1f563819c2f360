/*
 * Sets the number of students of each entry type against the money paid in, for the institutes of
 * a district or the districts of a region. The scope decides which rows are read and which field,
 * its member, tells one institute or district from the next. Students and payments are grouped by
 * that same field, and the code in each row joins the two.
 */
#include "offices/fee_statements.h"

namespace zemra::offices {
namespace {

size_t enteredAs(const char* entype, const List<tbentran>& students) {
    return std::ranges::count_if(students, [&](const tbentran& student) { return student.entype == entype; });
}

} // namespace

List<StatementRow> feeStatement(const Tables& tables, const Scope& scope) {
    const Index regions(tables.regmst.all(), &tbregion::regcode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const auto member = scope.member();
    const Groups payments(scope.rowsOf(tables.ddinst), member);

    std::vector<StatementRow> rows;
    // Sorting must come before runsOf(), which cuts the list where the member changes: A, B, A
    // unsorted would give A two rows. The loop runs over students, so payments of a member without
    // students don't appear.
    for (const List<tbentran>& students : scope.rowsOf(tables.entran).orderedBy(member).runsOf(member)) {
        const tbentran& first = students.front();
        // The first field has to be the scope's member, the institute or the district, because
        // row.code is the key that finds the payments below.
        StatementRow row =
            scope.level == Level::District
                ? StatementRow{first.inscode, institutes(first.inscode).insname, first.excmonth, first.exyear}
                : StatementRow{first.discode, districts(first.discode).disname, first.adcmonth, first.adyear};
        row.region = {first.regcode, regions(first.regcode).regname};
        row.district = {first.regcode, first.discode, districts(first.discode).disname};
        row.snw = enteredAs(entryType::newStudent, students);
        row.sex = enteredAs(entryType::exStudent, students);
        row.sae = enteredAs(entryType::alreadyEnrolled, students);
        row.sre = enteredAs(entryType::regular, students);
        for (const tbddinst& payment : payments(row.code))
            row.ddamt += payment.ddamt.value();
        rows.push_back(row);
    }
    return rows;
}

List<enrolment::Fee> feeList(const Tables& tables, const Scope& scope) {
    return enrolment::namedFees(tables, scope.rowsOf(tables.ddinst).orderedBy(&tbddinst::discode, &tbddinst::inscode));
}

} // namespace zemra::offices
