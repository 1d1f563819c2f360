/*
 * Draws the head of a sheet about one sitting and words the titles for the pages that continue it.
 * The painter gets the whole group of rows, so it can tell whether they share a place; the titles
 * get a single row and take it as speaking for the rest.
 */
#include "examination/reports/sitting.h"

#include "data/names.h"
#include "data/office.h"

namespace zemra::examination::reports {
namespace {

QString subjectOf(const tbhalltk& paper) {
    return paper.typename_.isBlank() ? paper.subname.str() : paper.subname.str() + "  (" + paper.typename_.str() + ")";
}

} // namespace

using report::Page;

void paintParticulars(Page& page, const QRectF& box, const std::vector<Page::Labelled>& left,
                      const std::vector<Page::Labelled>& right) {
    // With a box 190 wide, the right column takes the last 66, a gap of 3 stays free and the left
    // column gets 121.
    constexpr double labelWidth = 22, rightWidth = 66;
    const QRectF lines = box.adjusted(0, 0, 0, -2);
    page.labelled(lines.adjusted(0, 0, -rightWidth - 3, 0), labelWidth - 6, left);
    page.labelled(lines.adjusted(lines.width() - rightWidth, 0, 0, 0), labelWidth, right);
}

void paintSitting(Page& page, const QRectF& box, const List<tbhalltk>& papers) {
    const tbhalltk& paper = papers.front();
    // One run of equal codes means one place, printed with its name; two or more give Several.
    // Everything else in the head comes from the first row, so the group must not be empty.
    const auto place = [&](auto code, auto name) {
        return papers.runsOf(code).size() == 1 ? codeAndName((paper.*code).str(), (paper.*name).str()) : "Several";
    };
    paintParticulars(page, box,
                     {{"Center", place(&tbhalltk::excecode, &tbhalltk::excename)},
                      {"Institute", place(&tbhalltk::inscode, &tbhalltk::insname)},
                      {"Course", codeAndName(paper.coucode.str(), paper.couname.str())},
                      {"Subject", subjectOf(paper)}},
                     {{"Examination", examinationOf(paper)},
                      {"District", codeAndName(paper.discode.str(), paper.disname.str())},
                      {"Date", dateText(paper.exdate.value())},
                      {"Time", paper.extime.str()}});
}

QString sittingTitle(const tbhalltk& paper) {
    return QString("Center %1      Institute %2      %3")
        .arg(paper.excecode.str(), paper.inscode.str(), paperTitle(paper));
}

QString paperTitle(const tbhalltk& paper) {
    return QString("Course %1      Examination %2\n%3")
        .arg(paper.coucode.str(), examinationOf(paper), subjectOf(paper));
}

} // namespace zemra::examination::reports
