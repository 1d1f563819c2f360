/*
 * Turns rows that the caller has already chosen into printable listings, one function to a report.
 * Each hands Listing a report name, the heading lines and the rows, then chains on the group title
 * with its key, the label of the group's total and the columns. Nothing here reads the tables or
 * filters, so a wrong or missing row has to be traced to the caller. Two helpers keep the dated
 * headings and the institute titles alike.
 */
#include "masters/reports/layouts.h"

#include "data/names.h"
#include "report/listing.h"

namespace zemra::masters::reports {

using namespace report;

namespace {

Heading asOnToday(const Office& office, const QString& title) {
    return {office.compname, title, "As On " + dateText(office.today())};
}

// Takes any row with inscode and insname, which lets four unrelated row types share one title.
template <class Row>
QString instituteTitle(const Row& row) {
    return "Institute " + codeAndName(row.inscode.str(), row.insname.str());
}

} // namespace

Report qvdsirt(const Office& office, const List<Intake>& rows) {
    return Listing("qvdsirt", asOnToday(office, "District Sanction Intake"), rows)
        .group([](const Intake& row) { return "District " + codeAndName(row.discode.str(), row.disname.str()); },
               &Intake::discode)
        .totalLabel("District Total")
        .columns({Column<Intake>::serial("Sr.No"),
                  {"Course Code", &Intake::coucode},
                  {"Course Name", &Intake::couname},
                  {"Intake", &Intake::intake, summed}});
}

// Prints the same rows as qvdsirt under the same columns; only the grouping moves from the
// district to the institute.
Report qvrpincomp(const Office& office, const List<Intake>& rows) {
    return Listing("qvrpincomp", asOnToday(office, "Institute Sanctioned Intake"), rows)
        .group(instituteTitle<Intake>, &Intake::inscode)
        .totalLabel("Institute Total")
        .columns({Column<Intake>::serial("Sr.No"),
                  {"Course Code", &Intake::coucode},
                  {"Course Name", &Intake::couname},
                  {"Intake", &Intake::intake, summed}});
}

// The caller's title already carries its date, so asOnToday is not used here. Papers have no
// figure to add up, hence a count in place of a sum.
Report qvdscrt(const Office& office, const QString& mtital, const List<CoursePaper>& rows) {
    return Listing("qvdscrt", {office.compname, mtital}, rows)
        .group([](const CoursePaper& row) { return "Course " + codeAndName(row.coucode.str(), row.couname.str()); },
               &CoursePaper::coucode)
        .totalLabel("Course Total")
        .counting("Papers")
        .columns({Column<CoursePaper>::serial("Sr.No"),
                  {"Subject", &CoursePaper::subname},
                  {"Duration", &CoursePaper::durname}});
}

// The 60 % in the title is only text: the rows must come in already limited to the courses that
// fall short, with clstd worked out.
Report qvintrt(const Office& office, const List<Admissions>& rows) {
    return Listing("qvintrt", asOnToday(office, "Less Than 60% Admission Report"), rows)
        .group(instituteTitle<Admissions>, &Admissions::inscode)
        .totalLabel("Institute Total")
        .columns({Column<Admissions>::serial("Sr.No"),
                  {"Course Code", &Admissions::coucode},
                  {"Course Name", &Admissions::couname},
                  {"Intake", &Admissions::intake, summed},
                  {"60% Of Intake", &Admissions::clstd, summed},
                  {"Total Student", &Admissions::adstd, summed}});
}

// Rows are not filtered on secyn, so refused courses are listed along with the sanctioned ones.
Report qvnewicm(const Office& office, const QString& mtital1, const List<ProposedCourse>& rows) {
    return Listing("qvnewicm", asOnToday(office, mtital1), rows)
        .group(instituteTitle<ProposedCourse>, &ProposedCourse::inscode)
        .totalLabel("Institute Total")
        .counting("Courses")
        .columns({Column<ProposedCourse>::serial("Sr.No"),
                  {"Course Code", &ProposedCourse::coucode},
                  {"Course Name", &ProposedCourse::couname},
                  {"Sanctioned Y/N", &ProposedCourse::secyn, centred}});
}

// The group is keyed on the permanent code, and the title adds the provisional one: an oinscode of
// 05N001 ends it with "(Old Code 05N001)".
Report qvtrfint(const Office& office, const List<UploadedCourse>& rows) {
    return Listing("qvtrfint", asOnToday(office, "List Of Uploaded Institute"), rows)
        .group(
            [](const UploadedCourse& row) { return instituteTitle(row) + "  (Old Code " + row.oinscode.str() + ')'; },
            &UploadedCourse::inscode)
        .totalLabel("Institute Total")
        .counting("Courses")
        .columns({Column<UploadedCourse>::serial("Sr.No"),
                  {"Course Code", &UploadedCourse::coucode},
                  {"Course Name", &UploadedCourse::couname}});
}

} // namespace zemra::masters::reports
