/*
 * Counts students for the office screens, by course within a district or region, and by course
 * against the sanctioned intake. It also picks out the students of an admission batch.
 */
#include "offices/student_counts.h"

namespace zemra::offices {
namespace {

// The institutes or districts as rows without counts.
List<MatrixRow> membersOf(const Tables& tables, const Scope& scope) {
    if (scope.level == Level::District)
        return scope.rowsOf(tables.intmst).map([](const tbintmst& row) { return MatrixRow{row.inscode, row.insname}; });
    return scope.rowsOf(tables.dismst).map([](const tbdistrict& row) { return MatrixRow{row.discode, row.disname}; });
}

} // namespace

// Students are taken in order of member code, so the matrix meets its members in that order. A
// student whose institute or district is not among the scope's members is left out, and a member
// without students is given no row.
void countByCourse(const Tables& tables, const Scope& scope, Matrix& matrix) {
    const Index members(membersOf(tables, scope), &MatrixRow::txtcode);
    const auto memberCode = scope.member();
    const List<tbentran> students = scope.rowsOf(tables.entran).orderedBy(memberCode);
    matrix.removeRows();
    for (const tbentran& student : students)
        if (const MatrixRow* member = members.find(memberCode(student)))
            matrix.add(matrix.row(member->txtcode, member->txtname), matrix.column(student.coucode, student.coucode));
}

List<CourseCount> intakeAndStudents(const Tables& tables, const QString& regcode) {
    const auto inRegion = [&](const auto& row) { return row.regcode.matches(regcode); };
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const Groups students(tables.entran.where(inRegion), &tbentran::coucode);

    std::vector<CourseCount> counts;
    // Sorting by course first brings the sanctions of a course together as one run. Intakes of 30
    // and 20 for one course with 45 students give a single row, 50 against 45. A course without a
    // sanction in the region gets no row, even if it has students.
    for (const List<tbintcou>& sanctions :
         tables.intcoump.where(inRegion).orderedBy(&tbintcou::coucode).runsOf(&tbintcou::coucode)) {
        const auto& coucode = sanctions.front().coucode;
        counts.push_back({coucode, courses(coucode).couname, 0, students(coucode).size()});
        for (const tbintcou& sanction : sanctions)
            counts.back().intake += sanction.intake;
    }
    return counts;
}

List<tbentran> admissionBatch(const Tables& tables, YearAndMonth batch) {
    return tables.entran.where([&](const tbentran& student) { return batch.isBatchOf(student); });
}

} // namespace zemra::offices
