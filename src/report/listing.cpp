/*
 * Turns a list into pages by cutting it into horizontal strips, such as titles, column heads, rows
 * and totals, before anything is drawn. The constructor settles the column widths, then the height
 * of each row and where the groups begin, then the strips and the strip that starts each page;
 * each step uses what the one before it left in the members. Painting a page only walks its share
 * of the strips downwards and changes nothing. The finished Report holds the layout through a
 * shared pointer, so pages can be painted in any order.
 */
#include "report/listing.h"

#include <QThread>

#include <numeric>

namespace zemra::report {
namespace {

// Added once to the height of a strip, however many lines it has.
constexpr double linePadding = 1.9;

// One horizontal strip of a page.
struct Strip {
    enum What : uint8_t { Title, ContinuedTitle, Opening, Heads, Row, Total, GrandTotal, Closing };

    What what;
    // An index into the plan's groups; heads, rows and the grand total carry 0 and do not use it.
    uint8_t level;
    float height;
    uint32_t first; // the row, or the group's first row
    uint32_t count; // the row's serial number, or the group's rows
};

class PaginatedListing {
public:
    explicit PaginatedListing(ListingPlan plan)
        : plan_(std::move(plan)), area_(printableArea(plan_.orientation)),
          depth_(plan_.groups.size()), plain_{.size = plan_.fontSize}, bold_{.size = plan_.fontSize, .bold = true} {
        // Counts how many lines fit in the least row height. If a line took 3.5, a row height of
        // 12 would hold two lines (8.9) but not three (12.4). A row height of 0 leaves the count
        // at 1.
        for (; heightOf(linesWithin_ + 1, plain_) <= plan_.rowHeight; ++linesWithin_) {
        }
        Typefaces typefaces;
        measureColumns(typefaces);
        readRows();
        breakPages(typefaces);
    }

    int pageCount() const { return int(pageStarts_.size()); }

    void paint(Page& page, int index) const {
        double top = page.heading(area_, plan_.heading);
        // A page ends where the next one starts, and the last page ends with the strips.
        const size_t end = index + 1 < pageCount() ? pageStarts_[index + 1] : strips_.size();
        for (size_t i = pageStarts_[index]; i < end; ++i) {
            paintStrip(page, strips_[i], {area_.left(), top, area_.width(), strips_[i].height});
            top += strips_[i].height;
        }
        page.pageNumber();
    }

private:
    const std::vector<ColumnHead>& columns() const { return plan_.table.columns; }
    double heightOf(int lines, const Style& style) const { return lines * style.lineHeight() + linePadding; }
    double room(size_t column) const { return widths_[column] - 2 * cellPadding; }
    Style titleStyle(size_t level) const {
        return {.size = plan_.fontSize + (plan_.groups[level].newPage ? 1 : 0), .bold = true};
    }
    // Without a count label or a summed column a total would have nothing to show, so no total
    // strips are made, whatever the group labels say.
    bool hasTotals() const {
        return !plan_.countLabel.isEmpty() || std::ranges::any_of(columns(), &ColumnHead::summed);
    }

    // Measures at most 400 rows, spread evenly and counted back from the last one, which holds the
    // highest serial number. With 1000 rows it reads 999, 997, 994 and so on down to 2. A longer
    // text in a row that was passed over wraps later, when the row's height is worked out.
    double naturalWidth(Typefaces& typefaces, size_t column) const {
        constexpr size_t samples = 400;
        const ColumnHead& head = columns()[column];
        if (head.width > 0)
            return head.width;
        const size_t rows = plan_.table.rows;
        double widest = typefaces.widestWord(head.caption, bold_);
        for (size_t i = 0, taken = std::min(rows, samples); i < taken; ++i) {
            const QString text = cellText(plan_.table.cell(rows - 1 - i * rows / taken, column));
            for (const QString& line : text.split('\n'))
                widest = std::max(widest, typefaces.width(line, plain_));
        }
        // A total is often longer than any single cell, and it is printed in bold.
        if (head.summed)
            widest = std::max(widest, typefaces.width(cellText(plan_.table.sum(column, 0, rows)), bold_));
        return widest + 2 * cellPadding + 0.3;
    }

    // Spare room is shared out; a lack of it is taken from the widest texts, which wrap.
    void measureColumns(Typefaces& typefaces) {
        for (size_t column = 0; column < columns().size(); ++column)
            widths_.push_back(naturalWidth(typefaces, column));
        const auto total = [&] { return std::accumulate(widths_.begin(), widths_.end(), 0.0); };
        // Lowers a common ceiling by half a millimetre at a time, so that only the widest texts
        // give way. Text columns of 100, 60 and 50 on a width of 184 end as 74, 60 and 50. Columns
        // with a stated width and those that are not text keep theirs, and the ceiling stops short
        // of 18.
        for (double cap = area_.width(); total() > area_.width() && cap > 18; cap -= 0.5)
            for (size_t column = 0; column < widths_.size(); ++column)
                if (columns()[column].kind == Kind::Text && columns()[column].width == 0)
                    widths_[column] = std::min(widths_[column], cap);
        // So far a caption has claimed only its longest word. Where the page still has room, a
        // column is widened until its caption fits on one line; columns further left are served
        // first.
        for (size_t column = 0; column < widths_.size(); ++column) {
            const double unbroken = typefaces.width(columns()[column].caption.trimmed(), bold_) + 2 * cellPadding + 0.3;
            if (const double lack = unbroken - widths_[column];
                columns()[column].width == 0 && lack > 0 && total() + lack <= area_.width())
                widths_[column] = unbroken;
        }
        // Makes the widths fill the page exactly, whether they fell short or are still too wide.
        // Stated widths are scaled as well: 20 in a total of 92 becomes 40 on a width of 184.
        const double scale = area_.width() / total();
        for (double& width : widths_)
            width *= scale;
    }

    // Needs no check against the number of rows, because the extra entry at the end of
    // startingLevel_ is 0 and stops the loop at any level.
    uint32_t sizeOfGroup(size_t level, size_t first) const {
        size_t end = first + 1;
        while (startingLevel_[end] > level)
            ++end;
        return uint32_t(end - first);
    }

    Strip title(Typefaces& typefaces, Strip::What what, size_t level, size_t row) const {
        const Style style = titleStyle(level);
        const int lines = typefaces.lineCount(titleText(what, level, row), style, area_.width() - 2 * cellPadding);
        return {what, uint8_t(level), float(heightOf(lines, style) + 1), uint32_t(row), 0};
    }

    QString titleText(Strip::What what, size_t level, size_t row) const {
        return plan_.groups[level].heading(row) + (what == Strip::ContinuedTitle ? "  (continued)" : "");
    }

    // All captions share one strip, as tall as the one that wraps into the most lines.
    Strip heads(Typefaces& typefaces) const {
        int lines = 1;
        for (size_t column = 0; column < widths_.size(); ++column)
            lines = std::max(lines, typefaces.lineCount(columns()[column].caption.trimmed(), bold_, room(column)));
        return {Strip::Heads, 0, float(heightOf(lines, bold_) + 1), 0, 0};
    }

    // What stands before a row: the titles of the groups that it begins, and on a fresh page those it continues.
    void addBefore(Typefaces& typefaces, size_t row, bool freshPage, std::vector<Strip>& strips) const {
        // The column heads go below the titles of groups that begin a page and above the first
        // other title. With districts on new pages and colleges within them, a fresh page has the
        // district, the heads, the college and then the row.
        bool headsDue = freshPage;
        for (size_t level = freshPage ? 0 : startingLevel_[row]; level < depth_; ++level) {
            const ListingPlan::Group& group = plan_.groups[level];
            if (!group.newPage && std::exchange(headsDue, false))
                strips.push_back(heads(typefaces));
            // The row begins no group at this level, so on a fresh page it is in the middle of
            // one, whose title is repeated.
            if (level < startingLevel_[row])
                strips.push_back(title(typefaces, Strip::ContinuedTitle, level, row));
            else if (group.opening.paint)
                strips.push_back({Strip::Opening, uint8_t(level), float(group.opening.height), uint32_t(row),
                                  sizeOfGroup(level, row)});
            else
                strips.push_back(title(typefaces, Strip::Title, level, row));
        }
        // Reached with the heads still due when there are no groups or when each of them begins a
        // page.
        if (headsDue)
            strips.push_back(heads(typefaces));
    }

    // What one thread reads the rows with: fonts of its own, and copies of the columns and the group keys, whose
    // lookups remember their latest key.
    struct Reader {
        Tabulation table;
        std::vector<std::function<bool(size_t, size_t)>> together;
        Typefaces typefaces;
    };

    // Where the groups begin, and how tall each row is.
    void readRows(Reader& reader, size_t first, size_t end) {
        // Goes inwards from the outermost group for as long as the row agrees with the one before.
        // With districts and colleges, a new college in the same district gives 1, and a row that
        // begins nothing gives 2. A new district gives 0 even if the college key is the same, so
        // the inner group begins again too. Row 0 keeps its 0 and begins every group.
        for (size_t row = std::max<size_t>(first, 1); row < end; ++row)
            while (startingLevel_[row] < depth_ && reader.together[startingLevel_[row]](row - 1, row))
                ++startingLevel_[row];
        for (size_t row = first; row < end; ++row) {
            int lines = 1;
            for (size_t column = 0; column < widths_.size(); ++column)
                if (columns()[column].kind == Kind::Text) {
                    const QString text = cellText(reader.table.cell(row, column));
                    // A text that stays within linesWithin_ can be left out of the count, since
                    // the least row height already has room for it.
                    if (reader.typefaces.mostLines(text, plain_, room(column)) > linesWithin_)
                        lines = std::max(lines, reader.typefaces.lineCount(text, plain_, room(column)));
                }
            heights_[row] = float(std::max(plan_.rowHeight, heightOf(lines, plain_)));
        }
    }

    // A state's register has a hundred thousand names to measure, and its first page waits for them all.
    void readRows() {
        constexpr size_t rowsForAThread = 2000, mostThreads = 8;
        const size_t rows = plan_.table.rows;
        // The entry past the last row stays 0, as if another row began every group there. That is
        // what closes all the groups after the last row.
        startingLevel_.assign(rows + 1, 0);
        heights_.resize(rows);
        // One thread for each full 2000 rows, within what the machine offers and at most eight:
        // 9000 rows ask for four, and 1500 give 0, which is raised to one.
        const size_t threads =
            std::max<size_t>(1, std::min({rows / rowsForAThread, size_t(QThread::idealThreadCount()), mostThreads}));
        // Filled completely before any thread starts, so the copying is done on this thread and
        // the vector no longer moves while the others use it.
        std::vector<Reader> readers(threads);
        for (Reader& reader : readers) {
            reader.table = plan_.table;
            for (const ListingPlan::Group& group : plan_.groups)
                reader.together.push_back(group.together);
        }
        if (threads == 1)
            return readRows(readers[0], 0, rows);
        // An exception must not leave a thread's function, so each thread keeps its own in a slot
        // that no other thread writes to.
        std::vector<std::exception_ptr> failures(threads);
        // Qt's threads rather than the standard library's: on Windows Qt cleans up after a thread that it did not
        // start from a watching thread of its own, which may still be at it when the program ends.
        std::vector<std::unique_ptr<QThread>> running;
        for (size_t part = 0; part < threads; ++part) {
            // `part` is captured by value because the loop goes on changing it. The rest is
            // captured by reference, which holds only because every thread is waited for before
            // this function returns.
            running.emplace_back(QThread::create([&, part] {
                try {
                    // Neighbouring parts share their boundary, so no row is missed or read twice:
                    // 9000 rows in four parts split at 2250, 4500 and 6750. Threads write only the
                    // entries of their own rows; for the first of them they look back at the
                    // table's previous row, not at another thread's results.
                    readRows(readers[part], rows * part / threads, rows * (part + 1) / threads);
                } catch (...) {
                    failures[part] = std::current_exception();
                }
            }));
            running.back()->start();
        }
        for (const auto& thread : running)
            thread->wait();
        // The failure of the earliest rows, as if they had been read in turn.
        for (const std::exception_ptr& failure : failures)
            if (failure)
                std::rethrow_exception(failure);
    }

    // The row and whatever closes after it, which stays on its page.
    void addRow(size_t row, const std::vector<size_t>& firsts, std::vector<Strip>& strips) const {
        // The serial number counts from the start of the innermost group: in a group that begins
        // at row 10, row 12 is number 3.
        strips.push_back(
            {Strip::Row, 0, heights_[row], uint32_t(row), uint32_t(row + 1 - (depth_ > 0 ? firsts.back() : 0))});

        const auto totalHeight = float(heightOf(1, bold_) + 0.6);
        // Closes groups from the innermost outwards, up to the outermost one that the next row
        // begins. With two levels, a next row at 1 closes only the inner group, one at 0 closes
        // both and one at 2 closes none.
        for (size_t level = depth_; level-- > startingLevel_[row + 1];) {
            const ListingPlan::Group& group = plan_.groups[level];
            const auto first = uint32_t(firsts[level]);
            const auto count = uint32_t(row + 1 - first);
            if (hasTotals() && !group.totalLabel.isEmpty())
                strips.push_back({Strip::Total, uint8_t(level), totalHeight, first, count});
            if (group.closing.paint)
                strips.push_back({Strip::Closing, uint8_t(level), float(group.closing.height), first, count});
        }
        if (row + 1 == plan_.table.rows && hasTotals() && plan_.grandTotal)
            strips.push_back({Strip::GrandTotal, 0, totalHeight, 0, uint32_t(row + 1)});
    }

    // Places the rows one after another, each together with the titles before it and the totals
    // after it, so that a title is not left at the foot of a page nor a total carried alone to the
    // next.
    void breakPages(Typefaces& typefaces) {
        const double pageHeight = area_.height() - plan_.heading.height() - footerHeight;
        const auto heightFrom = [&](size_t start) {
            return std::accumulate(strips_.begin() + std::ptrdiff_t(start), strips_.end(), 0.0,
                                   [](double sum, const Strip& strip) { return sum + strip.height; });
        };
        // The row where the current group of each level began, kept from row to row until that
        // level begins again.
        std::vector<size_t> firsts(depth_);
        double used = 0;
        for (size_t row = 0; row < plan_.table.rows; ++row) {
            bool freshPage = row == 0;
            for (size_t level = startingLevel_[row]; level < depth_; ++level) {
                firsts[level] = row;
                freshPage = freshPage || plan_.groups[level].newPage;
            }
            const size_t start = strips_.size();
            // May run twice for a row. The second run drops the strips of the first, because a
            // fresh page needs heads and continued titles that were not there before.
            const auto place = [&] {
                strips_.resize(start);
                addBefore(typefaces, row, freshPage, strips_);
                addRow(row, firsts, strips_);
            };
            place();
            // With 250 to fill and 240 used, a row whose strips take 15 moves to a new page. A row
            // that already starts a page is not tested again, so the loop always moves on.
            if (!freshPage && used + heightFrom(start) > pageHeight) {
                freshPage = true;
                place();
            }
            if (freshPage)
                pageStarts_.push_back(start);
            used = (freshPage ? 0 : used) + heightFrom(start);
        }
    }

    // Columns before `from` are not painted, but the box still moves past them so that the others
    // keep their places.
    template <class PaintCell>
    void acrossColumns(QRectF box, size_t from, PaintCell paintCell) const {
        for (size_t column = 0; column < widths_.size(); ++column) {
            box.setWidth(widths_[column]);
            if (column >= from)
                paintCell(box, column, Style{.size = plan_.fontSize, .align = columns()[column].alignment()});
            box.moveLeft(box.right());
        }
    }

    void paintRow(Page& page, const Strip& strip, const QRectF& box) const {
        acrossColumns(box, 0, [&](const QRectF& cell, size_t column, const Style& style) {
            const Kind kind = columns()[column].kind;
            // The table's own cell would number the rows through the whole list; the strip's count
            // starts again with each group.
            const QString text =
                kind == Kind::Serial ? QString::number(strip.count) : cellText(plan_.table.cell(strip.first, column));
            // For a picture the text is the path of its file, so the cell is drawn empty and the
            // picture is set inside its frame.
            page.cell(cell, kind == Kind::Picture ? QString() : text, style);
            if (kind == Kind::Picture)
                page.picture(cell.adjusted(0.8, 0.8, -0.8, -0.8), text);
        });
    }

    void paintTotal(Page& page, const Strip& strip, const QRectF& box) const {
        const bool grand = strip.what == Strip::GrandTotal;
        const QColor colour = grand ? headShade : bandShade;
        QString label = !grand ? plan_.groups[strip.level].totalLabel : depth_ > 0 ? "Grand Total" : "Total";
        if (!plan_.countLabel.isEmpty())
            label += QString("     %1: %2").arg(plan_.countLabel).arg(strip.count);

        // The label runs over the columns before the first summed one. If none is summed, it takes
        // the whole width and no cells follow.
        const auto firstSum = std::ranges::find_if(columns(), &ColumnHead::summed) - columns().begin();
        const double labelWidth = std::accumulate(widths_.begin(), widths_.begin() + firstSum, 0.0);
        page.cell({box.topLeft(), QSizeF(labelWidth, box.height())}, label, bold_, colour);
        acrossColumns(box, firstSum, [&](const QRectF& cell, size_t column, Style style) {
            style.bold = true;
            // A column without a sum still gets an empty cell, which carries the shade and the
            // frame across.
            const Cell sum = columns()[column].summed ? plan_.table.sum(column, strip.first, strip.count) : Cell();
            page.cell(cell, cellText(sum), style, colour);
        });
    }

    void paintStrip(Page& page, const Strip& strip, const QRectF& box) const {
        switch (strip.what) {
        case Strip::Title:
        case Strip::ContinuedTitle:
            if (const QString text = titleText(strip.what, strip.level, strip.first); plan_.groups[strip.level].newPage)
                page.text(box, text, titleStyle(strip.level));
            else
                page.cell(box, text, titleStyle(strip.level), bandShade);
            break;
        case Strip::Opening:
            plan_.groups[strip.level].opening.paint(page, box, strip.first, strip.count);
            break;
        case Strip::Heads:
            acrossColumns(box, 0, [&](const QRectF& cell, size_t column, Style style) {
                style.bold = true;
                page.cell(cell, columns()[column].caption.trimmed(), style, headShade);
            });
            break;
        case Strip::Row:
            paintRow(page, strip, box);
            break;
        case Strip::Total:
        case Strip::GrandTotal:
            paintTotal(page, strip, box);
            break;
        case Strip::Closing:
            plan_.groups[strip.level].closing.paint(page, box, strip.first, strip.count);
            break;
        }
    }

    // Stays ahead of the next four members, which are initialised from it in the order of
    // declaration.
    ListingPlan plan_;
    QRectF area_;
    size_t depth_;
    Style plain_, bold_;
    // How many lines a row holds at its least height: a cell that cannot take more needs no full measure.
    int linesWithin_ = 1;
    std::vector<double> widths_;
    std::vector<float> heights_;         // of each row
    std::vector<uint8_t> startingLevel_; // for each row the outermost group that it begins, or depth_
    std::vector<Strip> strips_;
    // Positions in strips_ of the first strip of each page.
    std::vector<size_t> pageStarts_;
};

} // namespace

Report paginate(ListingPlan plan) {
    // The layout counts on at least one row: without rows there would be no page starts to paint
    // from.
    if (plan.table.rows == 0)
        return emptyReport(plan.name, plan.heading, plan.orientation);
    Report report{plan.name, plan.orientation};
    // Shared because the paint function can be copied, and each copy must keep the layout alive.
    const auto listing = std::make_shared<const PaginatedListing>(std::move(plan));
    report.pageCount = listing->pageCount();
    report.paint = [listing](Page& page, int index) { listing->paint(page, index); };
    return report;
}

} // namespace zemra::report
