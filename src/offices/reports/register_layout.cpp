/*
 * Lays out a batch of students as a wide register, by institute and, within it, by course. Indexes
 * over the master tables are built first, because a student row holds codes and the titles need
 * names. The students are then sorted by the same two keys as the groups, and the columns are read
 * from the sorted rows.
 */
#include "offices/reports/layouts.h"
#include "offices/reports/wording.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

Report qvhstudent(const Office& office, const QString& mtital, const List<tbentran>& students) {
    const Index districts(office.tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(office.tables.intmst.all(), &tbintmst::inscode);
    const Index courses(office.tables.coumst.all(), &tbcourse::coucode);
    // This index serves the Qualification column, which looks up edqcode in it. The Category
    // column prints the student's bare catcode.
    const Index categories(office.tables.catmst.all(), &tbcatmst::catcode);

    // The title functions hold copies of the indexes, as the locals are gone once this function
    // returns. The picture columns instead keep a reference to the office, which must outlive
    // them.
    const auto instituteTitle = [districts, institutes](const tbentran& student) {
        return districtOf(tbdistrict{.discode = student.discode, .disname = districts(student.discode).disname}) + '\n'
               + instituteOf(tbintmst{.inscode = student.inscode, .insname = institutes(student.inscode).insname});
    };
    const auto courseTitle = [courses](const tbentran& student) {
        const tbcourse& course = courses(student.coucode);
        // A fresh row takes the code from the student and the rest from the course found. With a
        // blank duration, courseOf leaves out the brackets.
        return courseOf(tbcourse{student.coucode, course.couname, course.durname});
    };
    return Listing("qvhstudent", {office.compname, "Student Register", mtital},
                   students.orderedBy(&tbentran::inscode, &tbentran::coucode))
        .wide()
        .rowHeight(18)
        .counting("Students")
        .group(instituteTitle, &tbentran::inscode)
        .onNewPage()
        .totalLabel("Institute Total")
        .group(courseTitle, &tbentran::coucode)
        .totalLabel("Course Total")
        .columns(
            {Column<tbentran>::serial("Sr.No"),
             {"Form Id", &tbentran::enid},
             {"Enrolment No", &tbentran::enno},
             {"Student's Name", bothNames<tbentran>, {.width = 72}},
             {"Sex", &tbentran::apsex, centred},
             {"Category", &tbentran::catcode},
             {"Qualification", [categories](const tbentran& student) { return categories(student.edqcode).catname; }},
             {"Handicap", &tbentran::hadcode},
             {"Minority", &tbentran::mincode},
             pictureColumn(office, "Photo", &tbentran::apphoto, 15),
             pictureColumn(office, "Signature", &tbentran::apsing, 32)});
}

} // namespace zemra::offices::reports
