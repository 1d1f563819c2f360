/*
 * Counts students for two head office views: packet lines for one district and period, and a
 * matrix of courses against districts.
 */
#include "examination/student_counts.h"

namespace zemra::examination {

List<offices::PacketLine> questionPaperIndent(const Tables& tables, const QString& discode, YearAndMonth exam) {
    // Generic, so that one condition selects both packet rows and students and the two cannot
    // drift apart.
    const auto wanted = [&](const auto& row) { return row.discode == discode && exam.isExamOf(row); };
    return offices::packetLines(tables, tables.qupack.where(wanted), tables.entran.where(wanted));
}

Matrix coursesByDistrict(const Tables& tables, const QString& regcode) {
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    Matrix matrix;
    // Each student makes one add, so three students of one course and district add three times to
    // the same cell.
    for (const tbentran& student : tables.entran.where([&](const tbentran& each) { return each.regcode == regcode; }))
        matrix.add(matrix.row(student.coucode, courses(student.coucode).couname),
                   matrix.column(student.discode, districts(student.discode).disname));
    return matrix;
}

} // namespace zemra::examination
