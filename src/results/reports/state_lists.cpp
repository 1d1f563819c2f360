/*
 * Builds the state-wide listings: two of papers by district and one of student counts by category.
 * qvheldr and qvtermw differ only in name and title and share paperList, while qvslexal sets up
 * its own columns. The Selection serves only for the heading made by stateHeading; nothing here
 * filters by it, so the caller must pass rows already chosen for that examination.
 */
#include "report/listing.h"
#include "results/reports/layouts.h"
#include "results/reports/stationery.h"

namespace zemra::results::reports {
namespace {

using namespace report;

// An empty month stands for the whole year: 2010 gives "All Examinations Of 2010", and with the
// month MARCH "Examination MARCH 2010". The year is turned into text first because this form of
// arg takes only strings and fills all places in one pass.
Heading stateHeading(const Office& office, const QString& title, const Selection& examination) {
    const QString period =
        examination.excmonth.isEmpty() ? "All Examinations Of" : "Examination " + examination.excmonth;
    return {office.compname, title,
            QString("%1 %2      As On %3").arg(period, QString::number(examination.exyear), dateText(office.today()))};
}

// A code that is not in the table still gets a heading, such as "Group XY" for XY. The table is
// built on the first call and kept.
QString groupName(const CategoryCount& count) {
    static const QHash<QString, QString> names{
        {"CT", "Category"}, {"EQ", "Education Qualification"}, {"HD", "Handicap"}, {"MN", "Minority"}};
    return names.value(count.cat.str(), "Group " + count.cat.str());
}

// Papers are grouped by discode alone; the district's name only words the heading. Each group
// closes with its own total, labelled "District Total".
Report paperList(const QString& name, const Heading& heading, const List<ListedPaper>& papers) {
    using Row = const ListedPaper&;
    return Listing(name, heading, papers)
        .wide()
        .group([](Row paper) { return "District " + codeAndName(paper.discode.str(), paper.disname.str()); },
               &ListedPaper::discode)
        .totalLabel("District Total")
        .counting("Papers")
        .columns({Column<ListedPaper>::serial("Sr.No"),
                  {"Institute", [](Row paper) { return codeAndName(paper.inscode.str(), paper.insname.str()); }},
                  {"Course", [](Row paper) { return codeAndName(paper.coucode.str(), paper.couname.str()); }},
                  {"Seat No", &ListedPaper::seatno},
                  {"Enrolment No", &ListedPaper::enno},
                  {"Student's Name", fullName<ListedPaper>},
                  {"Subject", &ListedPaper::subname},
                  {"Remark", &ListedPaper::remark1, centred}});
}

} // namespace

Report qvheldr(const Office& office, const Selection& examination, const List<ListedPaper>& papers) {
    return paperList("qvheldr", stateHeading(office, "Withheld Results: Papers Without Marks", examination), papers);
}

Report qvtermw(const Office& office, const Selection& examination, const List<ListedPaper>& papers) {
    return paperList("qvtermw", stateHeading(office, "Students Failed In Term Work", examination), papers);
}

Report qvslexal(const Office& office, const Selection& examination, const List<CategoryCount>& counts) {
    // Only the head counts are summed. Percentages must not be, since 50 and 60 would add up to
    // 110; they are shown as they come in each row.
    const ColumnStyle students{.summed = true, .width = 19};
    const ColumnStyle percentage{.width = 19};
    // Groups go by the code in cat, and groupName only supplies the heading.
    return Listing("qvslexal", stateHeading(office, "State Level Examination: All Categories", examination), counts)
        .group(groupName, &CategoryCount::cat)
        .withoutGrandTotal() // it would count a student once for each group
        .columns({{"Code", &CategoryCount::catcode, {.width = 16}},
                  {"Category", &CategoryCount::catname, {.width = 56}},
                  {"Appeared\nMale", &CategoryCount::stapm, students},
                  {"Appeared\nFemale", &CategoryCount::stapf, students},
                  {"Passed\nMale", &CategoryCount::stpasm, students},
                  {"Passed\nFemale", &CategoryCount::stpasf, students},
                  {"Pass %\nMale", &CategoryCount::pasperm, percentage},
                  {"Pass %\nFemale", &CategoryCount::pasperf, percentage}});
}

} // namespace zemra::results::reports
