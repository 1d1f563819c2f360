/*
 * Lays out evaluation sheets and the grace list from rows that the caller has already chosen.
 * Blank sheets, for examiners to write on, are sorted by the same keys that split them into pages;
 * filled ones carry typed marks and keep the order they come in. Both kinds go through one shared
 * setup, so a change there alters all the evaluation sheets.
 */
#include "data/names.h"
#include "examination/marks.h"
#include "examination/reports/layouts.h"
#include "examination/reports/sitting.h"
#include "report/listing.h"

namespace zemra::examination::reports {
namespace {

using namespace report;
using Papers = List<tbhalltk>;

// A sheet for each run of rows that agree in the keys. It bears seat numbers and no names.
template <class... Keys>
Listing<tbhalltk> examinersSheets(const QString& name, const Heading& heading, const Papers& papers,
                                  Listing<tbhalltk>::Title title, Keys... keys) {
    return Listing(name, heading, papers)
        .group(std::move(title), keys...)
        .onNewPage()
        .opening(sittingHeight, paintSitting)
        .signedBy({"Examiner's Name", "Date", "Examiner's Signature"})
        .counting("Students")
        .withoutGrandTotal()
        .fontSize(9);
}

// Rows that tie in the list's order can belong to several examiners, so each one's are first brought together.
template <class... Keys>
Report blankSheets(const QString& name, const Heading& heading, const Papers& papers, Keys... examiner) {
    using Column = Column<tbhalltk>;
    // The sort and the grouping take the same keys in the same order. With institutes 1, 2, 1 in
    // the list, grouping alone would give three sheets; sorted to 1, 1, 2 they give two.
    return examinersSheets(name, heading, papers.orderedBy(examiner...), sittingTitle, examiner...)
        .rowHeight(8)
        .columns({Column::serial("Sr.No"),
                  {"Seat No", &tbhalltk::seatno, {.width = 30, .centred = true}},
                  {"Max Marks", &tbhalltk::maxmarks, {.width = 24}},
                  Column::blank("Marks In Figures", 34),
                  Column::blank("Marks In Words", 60),
                  Column::blank("Remark", 24)});
}

// Ordinary marks give an empty text, so the column is filled just for the two special codes, whose
// number also stands under Marks.
QString meaningOfCode(const tbhalltk& row) {
    return row.obtmarks == absentCode ? "Absent" : row.obtmarks == withheldCode ? "Result Withheld" : "";
}

// Rows are not sorted here and split on month and type alone. One sheet can therefore span several
// centres or institutes, which is why its title leaves the place out.
Report filledSheets(const QString& name, const Heading& heading, const Papers& lines) {
    return examinersSheets(name, heading, lines, paperTitle, &tbhalltk::excmonth, &tbhalltk::typecode)
        .columns({Column<tbhalltk>::serial("Sr.No"),
                  {"Seat No", &tbhalltk::seatno, {.width = 34, .centred = true}},
                  {"Max Marks", &tbhalltk::maxmarks, {.width = 26}},
                  {"Marks", &tbhalltk::obtmarks, {.width = 26}},
                  {"Absent / Withheld", meaningOfCode, {.width = 50}},
                  {"Remark", &tbhalltk::remark1, {.width = 30}}});
}

Heading theoryHeading(const Office& office) {
    return {office.compname, "Evaluation Sheet (Theory)"};
}

Heading typeHeading(const Office& office, const QString& typeName) {
    return {office.compname, "Evalution Sheet (" + typeName.trimmed() + ')'};
}

} // namespace

Report qvhoevsh(const Office& office, const Papers& rows) {
    return blankSheets("qvhoevsh", theoryHeading(office), rows, &tbhalltk::inscode, &tbhalltk::subname,
                       &tbhalltk::coucode, &tbhalltk::excmonth, &tbhalltk::excecode);
}

// The centre is no key here, so rows of one institute from two centres share a sheet, and its head
// shows Several for the centre.
Report qvhoevpr(const Office& office, const QString& typeName, const Papers& rows) {
    return blankSheets("qvhoevpr", typeHeading(office, typeName), rows, &tbhalltk::inscode, &tbhalltk::coucode,
                       &tbhalltk::subname, &tbhalltk::typecode);
}

Report qvhoevet(const Office& office, const Papers& lines) {
    return filledSheets("qvhoevet", theoryHeading(office), lines);
}

Report qvhoevep(const Office& office, const QString& typeName, const Papers& lines) {
    return filledSheets("qvhoevep", typeHeading(office, typeName), lines);
}

Report qvhoglin(const Office& office, const List<Grace>& rows) {
    const auto title = [](const Grace& row) {
        return QString("Course %1      Examination %2\n%3")
            .arg(row.coucode.str(), examinationOf(row), row.subname.str());
    };
    // A group holds at least one row, so front() is there to supply the course and exam for the
    // whole of it.
    const auto opening = [](Page& page, const QRectF& box, const List<Grace>& paper) {
        const Grace& row = paper.front();
        paintParticulars(
            page, box, {{"Course", codeAndName(row.coucode.str(), row.couname.str())}, {"Subject", row.subname.str()}},
            {{"Examination", examinationOf(row)}, {"Students", QString::number(paper.size())}});
    };
    // Subject alone splits the pages, which suffices while the rows come from one decision about
    // one course and exam. Total is worked out per row: 33 obtained and 2 given make 35.
    return Listing("qvhoglin", {office.compname, "Global Marking", "As On " + dateText(office.today())}, rows)
        .fontSize(9)
        .group(title, &Grace::subname)
        .onNewPage()
        .opening(18, opening)
        .columns({Column<Grace>::serial("Sr.No"),
                  {"Seat No", &Grace::seatno, centred},
                  {"Marks Obtained", &Grace::obtmarks},
                  {"Global Mark", &Grace::glbmark},
                  {"Total", [](const Grace& row) { return row.obtmarks + row.glbmark; }}});
}

} // namespace zemra::examination::reports
