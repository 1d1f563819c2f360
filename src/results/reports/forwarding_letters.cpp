/*
 * Lays out the letters that go with the result documents to institutes, districts and regions. The
 * three public functions differ only in their Wording and share one class, Letters. Its
 * constructor cuts the lines into letters and the letters into pages, and paint then draws any one
 * page from what was worked out. Both use the same heights, so they must change together.
 */
#include "results/reports/layouts.h"
#include "results/reports/stationery.h"

namespace zemra::results::reports {
namespace {

using namespace report;
using Lines = List<LetterLine>;

// What sets one kind of letter apart from another. The texts go into the fixed sentences of
// paintOpening and paintClosing, so they must fit the grammar there.
struct Wording {
    QString layout;
    QString officer;   // who opens the letter
    QString addressee; // "institute"
    QString item;      // what a line is about
    QString receivers; // to whom the documents go on
    // May be left empty, and the address then ends with the code and the name.
    std::function<QStringList(const QString& code)> streetAddress;
};

// The parts of the opening and the closing are placed by numbers of their own and must stay within
// these heights. The body of the letter, for example, ends at 89 + 20 = 109, just inside the
// opening's 110.
constexpr double margin = 7, openingHeight = 110, continuationHeight = 34, headsHeight = 9, rowHeight = 8.5,
                 closingHeight = 60;

// Number, code and name, then the five figures of countsOf. The heads in paint, the rows and the
// total all follow this order. The widths add up to 170.
constexpr std::array<RuledColumn, 8> columns{{{9}, {15}, {62, Qt::AlignLeft}, {17}, {15}, {16}, {19}, {17}}};

QStringList countsOf(const Headcount& students) {
    QStringList counts;
    for (const int count :
         {students.appeared, students.passed, students.markSheets(), students.certificates(), students.withheld})
        counts << QString::number(count);
    return counts;
}

class Letters {
public:
    // The lines must come in the order of the addressees' codes, because a run ends where the code
    // changes: a code that came back later would get a second letter.
    Letters(const Office& office, const Lines& lines, Wording wording)
        : board_(office.compname), date_(dateText(office.today())), wording_(std::move(wording)) {
        for (const Lines& letter : lines.runsOf(&LetterLine::addresseeCode))
            addLeaves(letter);
    }

    size_t count() const { return leaves_.size(); }

    void paint(Page& page, const QRectF& sheet, size_t number) const {
        const Leaf& leaf = leaves_[number];
        const LetterLine& to = leaf.letter.front();
        const QRectF box = sheet.adjusted(margin, 0, -margin, 0);
        masthead(page, strip(box, 0, 18), board_);
        page.shade(strip(box, 20.5, 0.5), boardBlue);
        page.shade(strip(box, 21.5, 0.15), boardBlue);
        page.text(strip(box, 24, 6), "Date: " + date_, {.size = 10, .align = Qt::AlignRight});
        // The heading of a further page shares its strip with the date, so it gives up 35 at the
        // right.
        if (leaf.first == 0)
            paintOpening(page, box, to);
        else
            page.text(strip(box, 24, 6).adjusted(0, 0, -35, 0),
                      codeAndName(to.addresseeCode, to.addresseeName) + "  (continued)", {.size = 10, .bold = true});

        double top = leaf.first == 0 ? openingHeight : continuationHeight;
        // Hands out the strip at the present top and moves top down by its height. On a first page
        // the heads stand at 110, the first line at 119 and the second at 127.5.
        const auto next = [&](double height) { return strip(box, std::exchange(top, top + height), height); };
        ruledRow(page, next(headsHeight), columns,
                 {"No", "Code", wording_.item, "Students Appeared", "Students Passed", "Mark Sheets", "Certificates",
                  "Results Withheld"},
                 {.size = 7.5, .bold = true, .colour = boardBlue}, boardTint);
        // The number printed is the line's place in the whole letter, so it runs on from page to
        // page.
        for (size_t i = leaf.first; i < leaf.end; ++i) {
            const LetterLine& line = leaf.letter[i];
            ruledRow(page, next(rowHeight), columns,
                     QStringList{QString::number(i + 1), line.code, line.name} + countsOf(line.students),
                     {.size = 8.5});
        }
        // Only the last page of a letter reaches its end.
        if (leaf.end == leaf.letter.size())
            paintClosing(page, next(closingHeight), leaf.letter);
        if (leaf.pages > 1)
            page.text(strip(box, box.height() - 4, 4), QString("Page %1 of %2").arg(leaf.page).arg(leaf.pages),
                      {.size = 8, .align = Qt::AlignRight, .colour = labelInk});
    }

private:
    // One page of a letter. Each letter goes its own way, so each counts its own pages.
    struct Leaf {
        // The whole letter and not just this page's lines, since the closing adds up all of them.
        Lines letter;
        // The lines from first up to, but not including, end.
        size_t first, end;
        // Counted from 1. The number of pages stays 0 until the whole letter has been cut.
        size_t page, pages = 0;
    };

    // The signature never stands on a page without a line above it.
    void addLeaves(const Lines& letter) {
        const double height = printableArea(Orientation::Upright).height() - headsHeight - footerHeight;
        const size_t start = leaves_.size();
        for (size_t first = 0; first < letter.size(); first = leaves_.back().end) {
            const double room = height - (first == 0 ? openingHeight : continuationHeight);
            const size_t left = letter.size() - first;
            const bool ends = double(left) * rowHeight + closingHeight <= room;
            // When the closing does not fit, at least one line is kept back for the next page.
            // With room for 100, five lines and the closing need 42.5 + 60 = 102.5, so four lines
            // are taken, though eleven would fit, and the fifth goes over with the signature. A
            // page must have room for one line and the closing, 68.5, or nothing would be taken
            // and the loop would not move on.
            const size_t taken = ends ? left : std::min(left - 1, size_t(room / rowHeight));
            leaves_.push_back({letter, first, first + taken, leaves_.size() - start + 1});
        }
        for (Leaf& leaf : std::span(leaves_).subspan(start))
            leaf.pages = leaves_.size() - start;
    }

    void paintOpening(Page& page, const QRectF& box, const LetterLine& to) const {
        const Style prose{.size = 10.5, .align = Qt::AlignTop};
        QStringList address{"To", wording_.officer, codeAndName(to.addresseeCode, to.addresseeName)};
        if (wording_.streetAddress)
            address += wording_.streetAddress(to.addresseeCode);
        // An empty QString equals a null one, so blank lines of the address go as well and leave
        // no gap.
        address.removeAll(QString());
        page.text(strip(box, 33, 35).adjusted(0, 0, -30, 0), address.join('\n'), prose);
        // Asked for without a month, the counts cover every examination of the year.
        const QString examination = to.excmonth.isBlank() ? "examinations" : "examination";
        page.text(strip(box, 69, 8), "Subject: Result of the " + examination + " held in " + examinationOf(to),
                  {.size = 10.5, .bold = true, .colour = boardBlue});
        page.text(strip(box, 81, 6), "Sir / Madam,", prose);
        // The addressee is %1 and the examination %2, although %2 comes first in the text.
        const QString body = "The Board has declared the result of the above %2. The mark sheets and "
                             "certificates of the students of your %1 are forwarded with this letter, in the numbers "
                             "stated below. No document is issued for a result that is withheld.";
        page.text(strip(box, 89, 20), body.arg(wording_.addressee, examination), prose);
    }

    void paintClosing(Page& page, const QRectF& box, const Lines& letter) const {
        Headcount all;
        for (const LetterLine& line : letter)
            all += line.students;
        // The total covers all pages of the letter, not only this one, and uses the columns of the
        // lines so that the figures stand under each other.
        ruledRow(page, strip(box, 0, rowHeight), columns, QStringList{"", "", "Total"} + countsOf(all),
                 {.size = 9, .bold = true}, boardTint);
        page.text(
            strip(box, 14, 11),
            "Kindly check the documents against this statement, acknowledge their receipt, and pass them on to the "
                + wording_.receivers + " concerned.",
            {.size = 10.5, .align = Qt::AlignTop});
        page.text(strip(box, 30, 6).adjusted(box.width() - 55, 0, 0, 0), "Yours faithfully,",
                  {.size = 10.5, .align = Qt::AlignHCenter});
        page.signatures(box, {signatory});
    }

    QString board_, date_;
    Wording wording_;
    std::vector<Leaf> leaves_;
};

Report letters(const Office& office, const Lines& lines, const Wording& wording) {
    return sheetsOf(Letters(office, lines, wording), wording.layout, {office.compname, "Forwarding Letter"});
}

} // namespace

Report qvflinsr(const Office& office, const Lines& lines) {
    // The index is built once and lives in the function, which the wording carries into Letters.
    const auto address = [institutes = Index(office.tables.intmst.all(), &tbintmst::inscode)](const QString& code) {
        const tbintmst& institute = institutes(code);
        return QStringList{institute.insadd1.str(), institute.insadd2.str(), institute.insadd3.str()};
    };
    return letters(office, lines, {"qvflinsr", "The Principal", "institute", "Course", "students", address});
}

Report qvfldisr(const Office& office, const Lines& lines) {
    // No street address is given, so paintOpening prints only the code and name.
    return letters(office, lines, {"qvfldisr", "The District Officer", "district", "Institute", "institutes"});
}

Report qvflregr(const Office& office, const Lines& lines) {
    return letters(office, lines, {"qvflregr", "The Regional Officer", "region", "District", "districts"});
}

} // namespace zemra::results::reports
