#include "data/names.h"
#include "examination/reports/layouts.h"
#include "report/listing.h"

namespace zemra::examination::reports {
namespace {

using namespace report;
using Line = EnrolmentLine;

QString titleOf(const QString& mtital, const List<Line>& lines) {
    return !mtital.isEmpty() || lines.empty() ? mtital : batchTitle(lines[0].adcmonth.str(), lines[0].adyear);
}

QString districtOf(const Line& line) {
    return "District " + codeAndName(line.discode.str(), line.disname.str());
}

QString instituteOf(const Line& line) {
    return "Institute " + codeAndName(line.inscode.str(), line.insname.str());
}

QString courseOf(const Line& line) {
    const QString course = "Course " + codeAndName(line.coucode.str(), line.couname.str());
    return line.durname.isBlank() ? course : course + "  (" + line.durname.str() + ")";
}

} // namespace

Report qvhovert(const Office& office, const QString& mtital, const List<Line>& lines) {
    return Listing("qvhovert", {office.compname, "Enrolment List", titleOf(mtital, lines)}, lines)
        .group(districtOf, &Line::discode)
        .onNewPage()
        .totalLabel("District Total")
        .group([](const Line& line) { return instituteOf(line) + '\n' + courseOf(line); }, &Line::inscode,
               &Line::coucode)
        .counting("Students")
        .columns({{"Sr.No", &Line::srno},
                  {"Enrolment No", &Line::enno},
                  {"Form Id", &Line::enid},
                  {"Surname", &Line::apsname},
                  {"First Name", &Line::apfname},
                  {"Father's Name", &Line::apfhname}});
}

Report qvhoenrg(const Office& office, const QString& mtital, const List<Line>& lines) {
    const auto picture = [&office](auto path) {
        return [&office, path](const Line& line) { return office.drive.picture((line.*path).str()); };
    };
    const auto names = [](const Line& line) { return (fullName(line) + '\n' + regionalName(line)).trimmed(); };
    return Listing("qvhoenrg", {office.compname, "Enrolment Register", titleOf(mtital, lines)}, lines)
        .group([](const Line& line) { return districtOf(line) + '\n' + instituteOf(line); }, &Line::inscode)
        .onNewPage()
        .totalLabel("Institute Total")
        .group(courseOf, &Line::coucode)
        .counting("Students")
        .rowHeight(21)
        .columns({Column<Line>::serial("Sr.No"),
                  {"Enrolment No", &Line::enno, {.width = 25}},
                  {"Form Id", &Line::enid, {.width = 23}},
                  {"Student's Name", names, {.width = 70}},
                  Column<Line>::picture("Photo", picture(&Line::apphoto), 17),
                  Column<Line>::picture("Signature", picture(&Line::apsing), 37)});
}

} // namespace zemra::examination::reports
