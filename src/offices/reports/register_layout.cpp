#include "data/names.h"
#include "offices/reports/layouts.h"
#include "report/listing.h"

namespace zemra::offices::reports {

using namespace report;

namespace {

QString bothNames(const tbentran& student) {
    const auto regional = [](const auto& name) { return name.str().left(25); };
    const QStringList names{regional(student.apsnamem), regional(student.apfnamem), regional(student.apfhnamem)};
    return (fullName(student) + '\n' + names.join(' ')).trimmed();
}

} // namespace

Report qvhstudent(const Office& office, const QString& mtital, const List<tbentran>& students) {
    const Index districts(office.tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(office.tables.intmst.all(), &tbintmst::inscode);
    const Index courses(office.tables.coumst.all(), &tbcourse::coucode);
    const Index categories(office.tables.catmst.all(), &tbcatmst::catcode);

    const auto instituteTitle = [districts, institutes](const tbentran& student) {
        return "District " + codeAndName(student.discode.str(), districts(student.discode).disname.str())
               + "\nInstitute " + codeAndName(student.inscode.str(), institutes(student.inscode).insname.str());
    };
    const auto courseTitle = [courses](const tbentran& student) {
        const tbcourse& course = courses(student.coucode);
        return "Course " + codeAndName(student.coucode.str(), course.couname.str()) + "      " + course.durname.str();
    };
    const auto picture = [&office](auto path) {
        return [&office, path](const tbentran& student) { return office.drive.picture((student.*path).str()); };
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
             {"Name", bothNames, {.width = 72}},
             {"Sex", &tbentran::apsex, centred},
             {"Category", &tbentran::catcode},
             {"Qualification", [categories](const tbentran& student) { return categories(student.edqcode).catname; }},
             {"Handicap", &tbentran::hadcode},
             {"Minority", &tbentran::mincode},
             Column<tbentran>::picture("Photo", picture(&tbentran::apphoto), 15),
             Column<tbentran>::picture("Signature", picture(&tbentran::apsing), 32)});
}

} // namespace zemra::offices::reports
