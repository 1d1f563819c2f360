/*
 * Prints the gazette: a page heading for the institute, then a table for each course with a row
 * for each student, and the counts below. gazetteSections arranges the paper rows, breakPages
 * divides the sections into blocks and assigns them to pages, and paint draws the blocks of one
 * page. Ruling gives the measures to both steps, so what is reckoned and what is drawn agree. All
 * of this is settled in the constructor, and painting changes nothing.
 */
#include "results/gazette.h"

#include "dbf/codec.h"

#include "results/reports/layouts.h"
#include "results/reports/stationery.h"

namespace zemra::results::reports {
namespace {

using namespace report;

constexpr size_t papersInLine = 12; // any more go on a further line
// breakPages adds these up and paintBlock draws by them. A height changed in only one of the two
// would push rows past the foot of the page.
constexpr double headingHeight = 24, courseHeight = 7.5, keyLineHeight = 3.6, headsHeight = 11, lineHeight = 8,
                 countsHeight = 6;

// Rounds up, and gives at least one line: 12 papers at 12 in a line take one, 13 take two, and
// none still take one. So the depth that Ruling divides by is not 0.
size_t linesFor(size_t items, size_t inLine) {
    return std::max<size_t>(1, (items + inLine - 1) / inLine);
}

// One name longer than 36 bytes halves the entries in a line for the whole section, which gives
// each twice the width.
size_t namesInKeyLine(const GazetteSection& section) {
    const auto isLong = [](const tbcourse2& paper) { return paper.subname.view().size() > 36; };
    return std::ranges::any_of(section.columns, isLong) ? 2 : 4;
}

// Takes a result row or a row of the course master, so that the two can be compared as text, such
// as "100/35".
QString limitsOf(const auto& paper) {
    return QString("%1/%2").arg(paper.maxmarks.value()).arg(paper.minmarks.value());
}

// Each part is cut at 25 by itself, so a long first part does not crowd out the others.
// Simplifying closes the gaps that empty parts leave.
QString shortRegionalName(const tbentran& student) {
    QStringList names{student.apsnamem.str(), student.apfnamem.str(), student.apfhnamem.str()};
    for (QString& name : names)
        name.truncate(dbf::cutBetweenCharacters(name, 25).size());
    return names.join(' ').simplified();
}

// A framed cell with one text over another.
void twoLines(Page& page, const QRectF& cell, const QString& upper, const Style& upperStyle, const QString& lower,
              double lowerSize = 6.5) {
    page.frame(cell);
    const QRectF box = cell.adjusted(0.9, 0, -0.9, 0);
    page.text(strip(box, 0.4, 3.9), upper, upperStyle);
    // The lower text ends at 4.1 + 3.6 = 7.7, within the lineHeight of 8.
    page.text(strip(box, 4.1, 3.6), lower, {.size = lowerSize, .align = upperStyle.align});
}

// The measures of one section's table. Subjects widen when they are few, and the name takes what is left.
class Ruling {
public:
    // Five papers get the full width of 15 each, and twelve get 144 / 12 = 12. Fourteen make two
    // lines of twelve places, also 12 wide. A course without papers gets no subject cells, and the
    // test for 0 keeps it from dividing by nothing.
    explicit Ruling(const GazetteSection& section)
        : across_(std::min(section.columns.size(), papersInLine)),
          depth_(linesFor(section.columns.size(), papersInLine)),
          keyLines_(linesFor(section.columns.size(), namesInKeyLine(section))),
          subjectWidth_(across_ == 0 ? 0 : std::min(15.0, 144.0 / double(across_))) {}

    double keyHeight() const { return double(keyLines_) * keyLineHeight + 1.2; }
    double heads() const { return double(depth_) * headsHeight; }
    // What stands above the first student of a block. It is drawn again when a section goes on to
    // another page, so breakPages charges it there too.
    double opening() const { return courseHeight + keyHeight() + heads(); }
    double student() const { return double(depth_) * lineHeight; }

    // The subjects fill whole lines, so there can be more cells than papers.
    struct Cells {
        QRectF seat, name, total, percentage, result;
        std::vector<QRectF> subjects;
    };

    // Cells are cut off from the right, so the order of the calls is the order of the columns read
    // backwards. In a row 277 wide with five papers, 24, 12, 17 and 75 leave 149, of which the
    // name takes 130 and the seat the last 19.
    Cells cellsOf(const QRectF& row) const {
        double right = row.right();
        const auto take = [&](double width) { return QRectF(right -= width, row.top(), width, row.height()); };
        Cells cells;
        cells.result = take(24);
        cells.percentage = take(12);
        cells.total = take(17);
        const QRectF marks = take(subjectWidth_ * double(across_));
        cells.name = take(right - row.left() - 19);
        cells.seat = take(19);
        const double height = row.height() / double(depth_);
        // Subjects run from left to right and then down. With fourteen papers, the one at index 13
        // stands in the second line and the second column.
        for (size_t i = 0; i < across_ * depth_; ++i) {
            const size_t line = i / across_;
            cells.subjects.emplace_back(marks.left() + double(i % across_) * subjectWidth_,
                                        row.top() + double(line) * height, subjectWidth_, height);
        }
        return cells;
    }

private:
    size_t across_, depth_, keyLines_;
    double subjectWidth_;
};

class Gazette {
public:
    Gazette(const Office& office, const List<tbresult>& papers, GazetteStyle style)
        : board_(office.compname), style_(std::move(style)), sections_(gazetteSections(office.tables, papers)),
          students_(office.tables.entran.all(), &tbentran::seatno),
          institutes_(office.tables.intmst.all(), &tbintmst::inscode),
          types_(office.tables.typmst.all(), &tbtype::typecode) {
        breakPages();
    }

    int pageCount() const { return int(pages_.size()); }

    // The first block can speak for the whole page, because each institute begins a new one. No
    // page is without a block, since breakPages adds one as soon as it opens a page.
    void paint(Page& page, int index) const {
        const std::vector<Block>& blocks = pages_[size_t(index)];
        paintHeading(page, page.area(), sections_[blocks.front().inSection].first());
        double top = headingHeight;
        for (const Block& block : blocks)
            top = paintBlock(page, top, block);
        const QStringList legend{"Under each subject: maximum/minimum",
                                 "@ Condoned",
                                 "* Below the minimum",
                                 "AB Absent",
                                 "NR Result withheld",
                                 "CON Marks allowed for the higher class",
                                 "WHEL Withheld for term work"};
        page.text(strip(page.area(), page.area().height() - 4, 4), legend.join("      "),
                  {.size = 7, .colour = labelInk});
        page.pageNumber();
    }

private:
    struct Counted {
        QString label;
        Headcount students;
    };

    // As much of a section as stands on one page, and the counts that follow its last line.
    struct Block {
        // The section and the line are positions in sections_ and in the section's lines. Counts
        // stay empty unless the section ends in this block.
        size_t inSection, firstLine, lines = 0;
        std::vector<Counted> counts;
    };

    // Whether an institute ends with the section before this one.
    bool beginsInstitute(size_t number) const {
        // The position past the last section counts as a beginning too, so that the last institute
        // also gets its total.
        return number == 0 || number == sections_.size()
               || sections_[number].first().inscode != sections_[number - 1].first().inscode;
    }

    // Each institute begins a page, and counts never stand on one without a student above them.
    void breakPages() {
        const double pageHeight = printableArea(Orientation::Wide).height() - headingHeight - footerHeight;
        Headcount ofInstitute, ofAll;
        double room = 0;
        for (size_t number = 0; number < sections_.size(); ++number) {
            const GazetteSection& section = sections_[number];
            if (beginsInstitute(number)) {
                ofInstitute = {};
                // No room left makes the next line open a page.
                room = 0;
            }
            Headcount ofCourse;
            // Each line is one student, whose status is read from his first paper, so he is
            // counted once however many papers he has.
            for (const List<tbresult>& line : section.lines)
                ofCourse.add(line.front().stdstatus.view());
            ofInstitute += ofCourse;
            ofAll += ofCourse;
            // The order here is the order in print. The last section of all carries three counts,
            // the others one or two.
            std::vector<Counted> counts{{"Course Total", ofCourse}};
            if (beginsInstitute(number + 1))
                counts.push_back({"Institute Total", ofInstitute});
            if (number + 1 == sections_.size())
                counts.push_back({"Grand Total", ofAll});

            const Ruling ruling(section);
            for (size_t line = 0; line < section.lines.size(); ++line) {
                const bool last = line + 1 == section.lines.size();
                // The last student is measured together with the counts, so they move to the next
                // page as one. With one line of subjects and three counts that is 8 + 3 * 6 = 26.
                const double height = ruling.student() + (last ? double(counts.size()) * countsHeight : 0);
                // The opening is added only for a section's first line, since for later lines it
                // has already been taken from the room of this page.
                const bool full = height + (line == 0 ? ruling.opening() : 0) > room;
                // A line goes on the new page without a second test, so one that is too tall for
                // any page still gets a place and the loop moves on.
                if (full) {
                    pages_.emplace_back();
                    room = pageHeight;
                }
                // A block begins with a section or with a page. Several short sections of one
                // institute can therefore share a page, each with its own opening.
                if (full || line == 0) {
                    pages_.back().push_back({number, line});
                    room -= ruling.opening();
                }
                ++pages_.back().back().lines;
                room -= height;
            }
            // A section has at least one line, so the last block is its own and ends with its last
            // student.
            pages_.back().back().counts = std::move(counts);
        }
    }

    void paintHeading(Page& page, const QRectF& box, const tbresult& student) const {
        masthead(page, {box.topLeft(), QSizeF(68, 14)}, board_);
        const QRectF titles = box.adjusted(72, 0, 0, 0);
        page.text(strip(titles, 2, 7), style_.title,
                  {.size = 11.5, .bold = true, .serif = true, .align = Qt::AlignRight, .colour = boardBlue});
        page.text(strip(titles, 9, 5), style_.subtitle, {.size = 10, .align = Qt::AlignRight});
        page.shade(strip(box, 15.5, 0.4), boardBlue);
        // The name is cut at 60 to keep the heading short.
        const QString institute = institutes_(student.inscode).insname.str();
        page.labelled(
            strip(box, 18, 6), 17,
            {{"Institute", codeAndName(student.inscode.str(), dbf::cutBetweenCharacters(institute, 60).toString())}},
            10);
    }

    // Returns where the next may begin.
    double paintBlock(Page& page, double top, const Block& block) const {
        // Hands out strips from the top down. Course, key and heads must add up to
        // ruling.opening(), which is what breakPages took off for them.
        const auto next = [&](double height) { return strip(page.area(), std::exchange(top, top + height), height); };
        const GazetteSection& section = sections_[block.inSection];
        const Ruling ruling(section);
        const QString course = codeAndName(section.first().coucode.str(), section.first().couname.str());
        page.labelled(next(courseHeight).adjusted(0, 1.5, 0, 0), 17,
                      {{"Course", course + (block.firstLine > 0 ? "  (continued)" : "")}}, 10);
        paintKey(page, next(ruling.keyHeight()), section);
        // Worked out once for the block, since the heads print the limits and the students' cells
        // are compared with them.
        const QStringList limits = limitsOnPage(block);
        const QRectF heads = next(ruling.heads());
        page.shade(heads, boardTint);
        paintHeads(page, ruling.cellsOf(heads), section, limits);
        for (size_t line = block.firstLine; line < block.firstLine + block.lines; ++line)
            paintStudent(page, ruling.cellsOf(next(ruling.student())), section, section.lines[line], limits);
        for (const Counted& counted : block.counts)
            paintCounts(page, next(countsHeight), counted);
        return top;
    }

    // The maximum and minimum that the students were examined under, which the master may have changed since.
    QStringList limitsOnPage(const Block& block) const {
        const GazetteSection& section = sections_[block.inSection];
        // The first student of the block stands for the column. Where he lacks a paper, the
        // master's limits are used, and a student with others has his own printed in his cell.
        const auto papers = section.inColumns(section.lines[block.firstLine]);
        QStringList limits;
        for (size_t i = 0; i < papers.size(); ++i)
            limits << (papers[i] ? limitsOf(*papers[i]) : limitsOf(section.columns[i]));
        return limits;
    }

    // A column has room for six letters, so the full names stand above the table.
    void paintKey(Page& page, const QRectF& box, const GazetteSection& section) const {
        // Must be the same figure that Ruling used for the height of the key. Five short names at
        // four in a line take two lines, so the key is 2 * 3.6 + 1.2 = 8.4 high.
        const size_t across = namesInKeyLine(section);
        const double width = box.width() / double(across);
        for (size_t i = 0; i < section.columns.size(); ++i) {
            const tbcourse2& paper = section.columns[i];
            const size_t line = i / across;
            const QRectF entry(box.left() + double(i % across) * width, box.top() + double(line) * keyLineHeight,
                               width - 1, keyLineHeight);
            // The same number stands in the column's head and leads the reader from there to the
            // full name.
            page.text(entry, QString::number(i + 1), {.size = 6.5, .bold = true, .colour = boardBlue});
            page.text(entry.adjusted(4, 0, 0, 0),
                      QString("%1 (%2)").arg(paper.subname.str(), types_(paper.typecode).typename_.str()),
                      {.size = 6.5});
        }
    }

    static void paintHeads(Page& page, const Ruling::Cells& cells, const GazetteSection& section,
                           const QStringList& limits) {
        const Style left{.size = 7, .bold = true, .colour = boardBlue};
        const Style centre{.size = 7, .bold = true, .align = Qt::AlignHCenter, .colour = boardBlue};
        page.cell(cells.seat, "Seat No\nEnrolment", left);
        page.cell(cells.name, "Name", left);
        for (size_t i = 0; i < cells.subjects.size(); ++i) {
            page.frame(cells.subjects[i]);
            // Places beyond the last paper keep their frame but get no text. With fourteen papers,
            // ten of the 24 cells are such.
            if (i >= section.columns.size())
                continue;
            const QRectF box = cells.subjects[i].adjusted(0.6, 0, -0.6, 0);
            page.text(strip(box, 0.6, 3.3), QString::number(i + 1), centre);
            page.text(strip(box, 3.9, 3.3), columnHeading(section.columns[i]), centre);
            page.text(strip(box, 7.2, 3.3), limits[qsizetype(i)], {.size = 6.5, .align = Qt::AlignHCenter});
        }
        page.cell(cells.total, "Total", centre);
        page.cell(cells.percentage, "%", centre);
        page.cell(cells.result, "Result", centre);
    }

    void paintStudent(Page& page, const Ruling::Cells& cells, const GazetteSection& section,
                      const List<tbresult>& papers, const QStringList& limits) const {
        // The result is repeated on each of the student's paper rows, so the first one will do.
        const tbresult& result = papers.front();
        twoLines(page, cells.seat, result.seatno.str(), {.size = 8, .bold = true}, result.enno.str(), 7);
        twoLines(page, cells.name, fullName(result), {.size = 8}, shortRegionalName(students_(result.seatno)), 7.5);

        auto placed = section.inColumns(papers);
        // Places without a column are filled up with null and drawn as empty frames. Limits are
        // read only for a paper that was placed, so the index stays within them.
        placed.resize(cells.subjects.size());
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i])
                paintMarks(page, cells.subjects[i], *placed[i], limits[qsizetype(i)]);
            else
                page.frame(cells.subjects[i]);

        // The total is asked for over all the student's papers, including one that has no column.
        const Totals totals = totalsOf(papers);
        const Style figures{.size = 8, .bold = true, .align = Qt::AlignHCenter};
        twoLines(page, cells.total, QString("%1/%2").arg(totals.obtained).arg(totals.maximum), figures,
                 gradeCondonationOf(result));
        twoLines(page, cells.percentage, result.stdper.value().str(), {.size = 8, .align = Qt::AlignHCenter}, {});
        // The empty lower text keeps the result level with the upper texts of the other cells.
        twoLines(page, cells.result, resultText(result), figures, {});
    }

    void paintMarks(Page& page, const QRectF& cell, const tbresult& paper, const QString& limitsInHead) const {
        QStringList notes = signsOf(paper);
        // The remark goes first, before the signs, and only its first two letters fit the narrow
        // cell. Unless the style asks for every remark, it is shown only beside marks of 0.
        if (paper.obtmarks == 0 || style_.everyRemark)
            notes.prepend(paper.remark1.str().left(2));
        // Limits are printed in the cell only where they differ from those in the head.
        if (limitsOf(paper) != limitsInHead)
            notes << limitsOf(paper);
        // The shade goes down before the frame and the text, which it would otherwise cover.
        if (isBelowMinimum(paper))
            page.shade(cell, bandShade);
        twoLines(page, cell, QString::number(paper.obtmarks), {.size = 8.5, .align = Qt::AlignHCenter},
                 notes.join(' ').trimmed(), 7.5);
    }

    static void paintCounts(Page& page, const QRectF& box, const Counted& counted) {
        const Headcount& students = counted.students;
        const Style style{.size = 8, .bold = true};
        page.cell(box, counted.label, style, boardTint);
        // Four places of 30 at the right end of the row. Each step moves the left edge to where
        // the last place ended, and the label has the rest of the row.
        QRectF place(box.right() - 4 * 30, box.top(), 30, box.height());
        for (const auto& [caption, count] : {std::pair("Appeared", students.appeared),
                                             {"Passed", students.passed},
                                             {"Failed", students.failed},
                                             {"Withheld", students.withheld}}) {
            page.text(place, QString("%1: %2").arg(caption).arg(count), style);
            place.moveLeft(place.right());
        }
    }

    QString board_;
    GazetteStyle style_;
    // The blocks in pages_ hold positions in this list, so it must not change once the pages are
    // broken.
    std::vector<GazetteSection> sections_;
    Index<tbentran> students_;
    Index<tbintmst> institutes_;
    Index<tbtype> types_;
    std::vector<std::vector<Block>> pages_;
};

} // namespace

QString gazetteTitle(const Selection& examination) {
    return QString("RESULT SHEET FOR THE EXAMINATION HELD IN %1 %2").arg(examination.excmonth).arg(examination.exyear);
}

Report qvgazet2(const Office& office, const List<tbresult>& papers, const GazetteStyle& style) {
    // Without papers there are no sections and so no pages, and a report of its own says so.
    if (papers.empty())
        return emptyReport("qvgazet2", {office.compname, style.title, style.subtitle}, Orientation::Wide);
    // The report paints after this function has returned, so its paint function shares ownership
    // of the gazette. A copy of the report shares it as well instead of arranging the pages again.
    const auto gazette = std::make_shared<const Gazette>(office, papers, style);
    return {"qvgazet2", Orientation::Wide, gazette->pageCount(),
            [gazette](Page& page, int index) { gazette->paint(page, index); }};
}

} // namespace zemra::results::reports
