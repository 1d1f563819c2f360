/*
 * Builds the lists of sanctioned courses, papers and admissions by joining stored rows to the
 * names in the masters. Each call reads the tables afresh and indexes the masters by code first,
 * so that a join is a lookup and not a search. sanctionedIntake is the base: the matrix and the
 * admissions are both made from its rows.
 */
#include "masters/intake_lists.h"

namespace zemra::masters {

List<Intake> sanctionedIntake(const Tables& tables, const QString& discode) {
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const auto inDistrict = [&](const tbintcou& row) { return row.discode.matches(discode); };
    return tables.intcoump.where(inDistrict).map([&](const tbintcou& row) {
        return Intake{row, districts(row.discode).disname, institutes(row.inscode).insname,
                      courses(row.coucode).couname};
    });
}

Matrix intakeMatrix(const Tables& tables) {
    const List<tbdistrict> districts = tables.dismst.all().orderedBy(&tbdistrict::discode);
    const Index known(districts, &tbdistrict::discode);
    Matrix matrix;
    for (const tbdistrict& district : districts)
        matrix.column(district.discode, district.disname);
    for (const Intake& course : sanctionedIntake(tables).orderedBy(&Intake::inscode)) {
        const size_t row = matrix.row(course.coucode, course.couname);
        // The matrix row already exists at this point, so a course offered only under unknown
        // district codes still shows, without an intake. The test keeps such a code from adding a
        // column of its own.
        if (known.find(course.discode))
            matrix.add(row, matrix.column(course.discode, course.disname), course.intake);
    }
    return matrix;
}

List<CoursePaper> coursePapers(const Tables& tables) {
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    return tables.coumst2.all().orderedBy(&tbcourse2::coucode).map([&](const tbcourse2& paper) {
        return rowFrom<CoursePaper>(courses(paper.coucode), paper);
    });
}

List<Admissions> admissions(const Tables& tables, const QString& discode) {
    const auto inDistrict = [&](const tbentran& student) { return student.discode.matches(discode); };
    // Students are picked by their own district code, then counted by institute and course
    // together.
    const Groups classes(tables.entran.where(inDistrict), &tbentran::inscode, &tbentran::coucode);
    return sanctionedIntake(tables, discode).orderedBy(&Intake::inscode).map([&](const Intake& course) {
        // A course without students gets 0. With an intake of 33, clstd is (1980 + 50) / 100 = 20,
        // so 19 students fall short and 20 do not.
        return Admissions{course, int(classes(course.inscode, course.coucode).size())};
    });
}

} // namespace zemra::masters
