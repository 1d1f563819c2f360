/*
 * Draws a statement of marks for each student, one student to a page. qvmarksh builds a
 * MarkSheets, which groups the papers by seat number and indexes the student, institute and paper
 * type tables, then hands it to sheetsOf to be drawn through count() and paint(). paint() fills
 * fixed strips of the sheet from top to bottom. Details of the student as a whole are read from
 * the group's first paper, while the table and the totals go through the whole group.
 */
#include "results/pass_rules.h"
#include "results/reports/layouts.h"
#include "results/reports/ornaments.h"
#include "results/reports/stationery.h"

namespace zemra::results::reports {
namespace {

using namespace report;
using Papers = List<tbresult>;

// A zero gives way to the first two letters of the remark when these are AB or NR, so 0 marks with
// a remark starting with AB print as AB. Another zero prints as 0, and marks other than zero print
// as a number whatever the remark says.
QString marksText(const tbresult& paper) {
    const QString remark = paper.remark1.str().left(2);
    return paper.obtmarks == 0 && (remark == "AB" || remark == "NR") ? remark : QString::number(paper.obtmarks);
}

// Puts its own signs after those of signsOf, so a paper with 3 condoned marks, the sign @ and
// clearyn "Y" reads "+3 @ #". A paper without signs gives an empty text.
QString remarksOf(const tbresult& paper) {
    QStringList signs = signsOf(paper);
    if (paper.clearyn == "Y")
        signs << "#";
    if (paper.typecode == paperType::kdph)
        signs << "†";
    return signs.join(' ');
}

// Holds what the pages share, so the tables are indexed once and not for each page. It keeps a
// reference to the Office, which must outlive this object and its copies.
class MarkSheets {
public:
    MarkSheets(const Office& office, const Papers& papers)
        : office_(office), date_(dateText(office.today())), seats_(papers.runsOf(&tbresult::seatno)),
          students_(office.tables.entran.all(), &tbentran::seatno),
          institutes_(office.tables.intmst.all(), &tbintmst::inscode),
          types_(office.tables.typmst.all(), &tbtype::typecode) {}

    size_t count() const { return seats_.size(); }

    // The number must be below count(), since the vector does not check its index. Strips are
    // placed by their distance from the top of the box: the title takes 21 to 36 and the student's
    // details start at 40, so a taller strip means moving those below it.
    void paint(Page& page, const QRectF& sheet, size_t number) const {
        const Papers& papers = seats_[number];
        page.frame(sheet, 0.7, boardBlue);
        page.frame(sheet.adjusted(1.3, 1.3, -1.3, -1.3), 0.2, boardBlue);
        const QRectF box = sheet.adjusted(8, 6, -8, -7);
        masthead(page, strip(box, 0, 18), office_.compname);
        paintTitle(page, strip(box, 21, 15), papers.front());
        paintStudent(page, strip(box, 40, 47), papers.front());
        paintPapers(page, strip(box, 91, 112), papers);
        paintResult(page, strip(box, 206, 16), papers);
        paintLegend(page, strip(box, 225, 13));
        page.text(strip(box, box.height() - 5, 5), "Date: " + date_, {.size = 8.5});
        // The outer rim lies 0.6 beyond the radius, so the seal reaches 21.1 above the bottom of
        // the box. The legend ends 238 below the top, so the box must be at least 259.1 high to
        // keep them apart.
        seal(page, {box.center().x(), box.bottom() - 10}, 10.5, office_.compname);
        page.signatures(box, {signatory});
    }

private:
    static void paintTitle(Page& page, const QRectF& box, const tbresult& result) {
        page.shade(box, boardTint);
        page.shade(strip(box, 0, 0.4), boardBlue);
        page.text(strip(box, 1.5, 7), "STATEMENT OF MARKS",
                  {.size = 14, .bold = true, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
        page.text(strip(box, 8.5, 5),
                  "Examination held in " + examinationOf(result) + (result.reval == "Y" ? ", after re-valuation" : ""),
                  {.size = 9.5, .align = Qt::AlignHCenter});
    }

    // Both columns fill the strip's height of 47: the pictures take 36 and 10 with a gap of 1, the
    // text two name lines and then the details from 14.5 down. The name comes from the result, the
    // regional name and the pictures from the student's own record.
    void paintStudent(Page& page, const QRectF& box, const tbresult& result) const {
        constexpr double pictureWidth = 28, labelWidth = 27;
        const tbentran& student = students_(result.seatno);
        const double left = box.right() - pictureWidth;
        page.picture({left, box.top(), pictureWidth, 36}, office_.drive.picture(student.apphoto.str()));
        page.picture({left, box.top() + 37, pictureWidth, 10}, office_.drive.picture(student.apsing.str()));

        const QRectF text = box.adjusted(0, 0, -pictureWidth - 4, 0);
        page.text(strip(text, 0, 7), "Name", {.size = 9, .colour = labelInk});
        page.text(strip(text, 0, 7).adjusted(labelWidth, 0, 0, 0), fullName(result), {.size = 12.5, .bold = true});
        page.text(strip(text, 7, 7).adjusted(labelWidth, 0, 0, 0), regionalName(student), {.size = 12});
        // A long institute or course name takes two lines, which must not run into the next.
        const std::array<Page::Labelled, 4> details{
            {{"Seat No", result.seatno.str()},
             {"Institute", codeAndName(result.inscode.str(), institutes_(result.inscode).insname.str())},
             {"Course", codeAndName(result.coucode.str(), result.couname.str())},
             {"Duration", result.durname.str()}}};
        // Four details share 32.5, so each gets 8.125 and its text 7.125 after the gap. Another
        // detail makes the lines lower but still ends them at 47.
        constexpr double detailHeight = 32.5 / double(details.size()), gap = 1;
        for (size_t i = 0; i < details.size(); ++i)
            page.labelled(strip(text, 14.5 + double(i) * detailHeight, detailHeight - gap), labelWidth, {details[i]},
                          9.5);
        // Shares the first detail line with the seat number, starting at half the text width.
        page.labelled(strip(text, 14.5, detailHeight - gap).adjusted(text.width() / 2, 0, 0, 0), labelWidth,
                      {{"Enrolment No", result.enno.str()}}, 9.5);
    }

    // The columns run down to the totals however few the papers are, which leaves no room to write another in.
    void paintPapers(Page& page, const QRectF& box, const Papers& papers) const {
        // The body gets what the head and the total row leave of the box: 112 - 10 - 8 = 94.
        constexpr double headHeight = 10, totalHeight = 8;
        constexpr std::array<RuledColumn, 7> columns{
            {{10}, {69, Qt::AlignLeft}, {23, Qt::AlignLeft}, {17}, {17}, {.width = 17, .bold = true}, {15}}};
        ruledRow(page, strip(box, 0, headHeight), columns,
                 {"No", "Subject", "Paper", "Maximum Marks", "Minimum Marks", "Marks Obtained", "Remark"},
                 {.size = 7.5, .bold = true, .colour = boardBlue}, boardTint);
        const QRectF body = box.adjusted(0, headHeight, 0, -totalHeight);
        // Rows are at most an eighth of the body high and shrink beyond eight papers: 5 papers get
        // 11.75 each, 10 papers 9.4. The group must not be empty, as its size is the divisor.
        const double height = std::min(body.height() / double(papers.size()), body.height() / 8);
        for (size_t i = 0; i < papers.size(); ++i) {
            const tbresult& paper = papers[i];
            ruledRow(page, strip(body, double(i) * height, height), columns,
                     {QString::number(i + 1), paper.subname.str(), types_(paper.typecode).typename_.str(),
                      QString::number(paper.maxmarks), QString::number(paper.minmarks), marksText(paper),
                      remarksOf(paper)},
                     {.size = 9});
        }
        // One blank row carries the column rules from the last paper to the totals. With 5 papers
        // it is 35.25 high, and from 8 papers on nothing remains for it.
        ruledRow(page, body.adjusted(0, double(papers.size()) * height, 0, 0), columns, {}, {});
        // paintResult calls totalsOf on the same papers, so this row and the result panel show the
        // same figures.
        const Totals totals = totalsOf(papers);
        ruledRow(page, strip(box, box.height() - totalHeight, totalHeight), columns,
                 {"", "Total", "", QString::number(totals.maximum), QString::number(totals.minimum),
                  QString::number(totals.obtained)},
                 {.size = 9.5, .bold = true}, boardTint);
        page.frame(box, 0.3, boardBlue);
    }

    static void paintResult(Page& page, const QRectF& box, const Papers& papers) {
        const tbresult& result = papers.front();
        const Totals totals = totalsOf(papers);
        // Trimming removes the spaces left before an empty %3 when there is no condonation in the
        // grade.
        const QString total =
            QString("%1 / %2  %3").arg(totals.obtained).arg(totals.maximum).arg(gradeCondonationOf(result)).trimmed();
        // No percentage is worked out for a student who failed.
        const QString percentage = result.stdstatus == status::failed ? "–" : result.stdper.value().str();

        QRectF cell(box.topLeft(), QSizeF(box.width() / 3, box.height()));
        // Only the first entry names its type. The type of the list is deduced from it, which lets
        // the others stand in plain braces.
        for (const auto& [caption, value] :
             {Page::Labelled{"Total Marks", total}, {"Percentage", percentage}, {"Result", resultText(result)}}) {
            page.frame(cell, 0.3, boardBlue);
            page.text(strip(cell, 2, 4), caption, {.size = 7.5, .align = Qt::AlignHCenter, .colour = labelInk});
            page.text(cell.adjusted(1, 6, -1, -1.5), value, {.size = 13, .bold = true, .align = Qt::AlignHCenter});
            cell.moveLeft(cell.right());
        }
    }

    static void paintLegend(Page& page, const QRectF& box) {
        const std::array<Page::Labelled, 7> legend{{{"@", "Condoned: the marks count in the total"},
                                                    {"CON", "Marks allowed for the higher class"},
                                                    {"*", "Below the minimum"},
                                                    {"#", "Cleared at an earlier examination"},
                                                    {"†", "Not counted in the total"},
                                                    {"AB", "Absent"},
                                                    {"NR", "Result withheld"}}};
        constexpr size_t lines = 3;
        const double height = box.height() / lines;
        for (size_t i = 0; i < legend.size(); ++i) {
            const size_t column = i / lines;
            const QRectF line = strip(box, double(i % lines) * height, height).translated(double(column) * 66, 0);
            page.text({line.topLeft(), QSizeF(7, height)}, legend[i].label,
                      {.size = 7, .bold = true, .align = Qt::AlignHCenter});
            page.text(line.translated(8, 0), legend[i].value, {.size = 7, .colour = labelInk});
        }
    }

    const Office& office_;
    // Set once in the constructor, so the pages of a set carry the same date.
    QString date_;
    // One group of papers for each page, in page order.
    std::vector<Papers> seats_;
    Index<tbentran> students_;
    Index<tbintmst> institutes_;
    Index<tbtype> types_;
};

} // namespace

Report qvmarksh(const Office& office, const Papers& papers) {
    return sheetsOf(MarkSheets(office, papers), "qvmarksh", {office.compname, "Statement Of Marks"});
}

} // namespace zemra::results::reports
