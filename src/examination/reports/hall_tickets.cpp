/*
 * Paints hall tickets, two to a page and one for each seat. The public functions go through
 * tickets, which cuts the papers by seat and gives sheets a painter that is called with the number
 * of a ticket. That painter finds the seat's papers and the student's regional name, and
 * paintTicket shares the frame out among head, student, pictures and papers.
 */
#include "data/names.h"
#include "examination/reports/layouts.h"

namespace zemra::examination::reports {
namespace {

using namespace report;
using Papers = List<tbhalltk>;

// Used both to divide the page and to tell which ticket prints the title, so the two cannot drift
// apart.
constexpr int ticketsOnPage = 2;
constexpr double pictureWidth = 30, labelWidth = 20;

// A ticket names its own examination, since one selection can hold several.
void paintHead(Page& page, const QRectF& box, const QString& board, const tbhalltk& seat) {
    // The shade goes first, or it would cover the texts.
    page.shade(box, headShade);
    const QRectF inner = box.adjusted(4, 0, -4, 0);
    const double third = inner.width() / 3;
    page.text(inner.adjusted(0, 0, -2 * third, 0), board, {.size = 16, .bold = true, .serif = true});
    page.text(inner.adjusted(third, 0, -third, 0), "HALL TICKET",
              {.size = 13, .bold = true, .align = Qt::AlignHCenter});
    page.text(inner.adjusted(2 * third, 0, 0, 0), "Examination " + examinationOf(seat),
              {.size = 10, .bold = true, .align = Qt::AlignRight});
}

void paintStudent(Page& page, const QRectF& box, const tbhalltk& seat, const QString& regional) {
    const QRectF numbers = strip(box, 0, 8);
    // The label is printed with an empty value, and the number is then set beside it in larger
    // type.
    page.labelled(numbers.adjusted(0, 0, -numbers.width() / 2, 0), labelWidth, {{"Seat No", ""}});
    page.text(numbers.adjusted(labelWidth, 0, -numbers.width() / 2, 0), seat.seatno.str(), {.size = 15, .bold = true});
    page.labelled(numbers.adjusted(numbers.width() / 2, 0, 0, 0), labelWidth + 4, {{"Enrolment No", seat.enno.str()}});

    std::vector<Page::Labelled> lines{{"Name", fullName(seat)},
                                      {"Institute", codeAndName(seat.inscode.str(), seat.insname.str())},
                                      {"Course", codeAndName(seat.coucode.str(), seat.couname.str())},
                                      {"District", codeAndName(seat.discode.str(), seat.disname.str())},
                                      {"Center", codeAndName(seat.excecode.str(), seat.excename.str())}};
    // The regional name goes right under the English one, without a label. When there is none, no
    // empty line is left.
    if (!regional.isEmpty())
        lines.insert(lines.begin() + 1, {"", regional});
    page.labelled(box.adjusted(0, numbers.height(), 0, 0), labelWidth, lines);
}

// In the order in which they are taken; those without a date come last.
void paintPapers(Page& page, const QRectF& box, const Papers& papers) {
    std::vector<QStringList> rows;
    // As the first sort key this puts dated papers in front, since false sorts before true.
    const auto undated = [](const tbhalltk& paper) { return paper.exdate.isBlank(); };
    // The size is read before the row is added, so the numbers start at 1.
    for (const tbhalltk& paper : papers.orderedBy(undated, &tbhalltk::exdate))
        rows.push_back({QString::number(rows.size() + 1), paper.subname.str(), paper.typename_.str(),
                        dateText(paper.exdate.value()), paper.extime.str()});
    page.table(box, {{"No", 8, Qt::AlignHCenter}, {"Subject", 86}, {"Paper", 22}, {"Date", 21}, {"Time", 39}}, rows, 6);
}

void paintTicket(Page& page, const QRectF& frame, const Office& office, const Papers& papers, const QString& regional) {
    // All rows are of one seat, so the first speaks for the student. The list must not be empty.
    const tbhalltk& seat = papers.front();
    paintHead(page, strip(frame, 0, 12), office.compname, seat);
    // Drawn after the head, so that its shade does not cover the line.
    page.frame(frame, 0.4, Qt::black);

    // Leaves 4 at the sides, and 14 at the top for the head of 12 and a gap of 2.
    const QRectF box = frame.adjusted(4, 14, -4, -1);
    const double left = box.right() - pictureWidth;
    // Photo 35, gap 1 and signature 9 make 45, the height of the student's block on the left. The
    // papers start at 47 and leave 15 at the foot for the signatures.
    page.picture({left, box.top(), pictureWidth, 35}, office.drive.picture(seat.apphoto.str()));
    page.picture({left, box.top() + 36, pictureWidth, 9}, office.drive.picture(seat.apsing.str()));
    paintStudent(page, strip(box, 0, 45).adjusted(0, 0, -pictureWidth - 3, 0), seat, regional);
    paintPapers(page, box.adjusted(0, 47, 0, -15), papers);
    page.signatures(box, {"Student", "Head of the Institute", "Controller of Examinations"});
}

Report tickets(const QString& name, const Office& office, const QString& mtital, const Papers& papers,
               const List<tbentran>& students) {
    // Shared pointers, because the painter is kept in the report and runs after this function has
    // returned.
    const auto seats = std::make_shared<const std::vector<Papers>>(bySeat(papers));
    const auto seated = std::make_shared<const Index<tbentran>>(students, &tbentran::seatno);
    // The office is held by reference, so it must outlive the report.
    const auto paint = [=, &office](Page& page, const QRectF& box, size_t number) {
        constexpr double titleHeight = 4, gap = 2;
        const Papers& own = (*seats)[number];
        paintTicket(page, box.adjusted(0, 0, 0, -titleHeight - gap), office, own,
                    regionalName((*seated)(own[0].seatno)));
        // Tickets 0, 2, 4 and so on are the first of their page, so the title is printed once at
        // its foot.
        if (number % ticketsOnPage == 0)
            page.text(strip(page.area(), page.area().height() - titleHeight, titleHeight), mtital,
                      {.size = 8, .colour = labelInk});
    };
    return sheets(name, {office.compname, "Hall Ticket", mtital}, seats->size(), paint, Orientation::Upright,
                  ticketsOnPage);
}

} // namespace

Report qvhoveh2(const Office& office, const QString& mtital, const Papers& papers) {
    // With no students to look up, these tickets carry no regional name.
    return tickets("qvhoveh2", office, mtital, papers, {});
}

Report qvhoveht(const Office& office, const QString& mtital, const Papers& papers, const List<tbentran>& students) {
    Report report = tickets("qvhoveht", office, mtital, papers, students);
    // The new painter holds a copy of the old one; through a reference to report.paint it would
    // call itself without end. With no papers, the report stays as sheets made it.
    if (!papers.empty())
        report.paint = [paint = report.paint](Page& page, int index) {
            paint(page, index);
            page.pageNumber();
        };
    return report;
}

} // namespace zemra::examination::reports
