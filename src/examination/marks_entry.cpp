/*
 * Serves the district's typing of marks: marksToEnter() lists one paper's rows from the marks
 * file, typedMarks() checks each entry, and saveMarks() writes the lines back. The lines are
 * copies, so saving finds their rows again by key.
 */
#include "examination/marks_entry.h"

#include "examination/marks.h"
#include "examination/marks_exchange.h"

namespace zemra::examination {
namespace {

using Place = Text<"place", 10>;
using TypedRemark = Text<"remark1", 2>;

// Both codes are brought into one type, so that the callers can compare and index them alike.
Place placeOf(const tbhalltk& row, MarkedAt markedAt) {
    return markedAt == MarkedAt::Centre ? Place(row.excecode) : Place(row.inscode);
}

} // namespace

std::vector<tbhalltk> marksToEnter(const Office& office, const QString& discode, const PaperToMark& paper) {
    const auto isListed = [&](const tbhalltk& row) {
        return placeOf(row, paper.markedAt) == paper.place && row.coucode == paper.coucode
               && row.subname == paper.subname && row.typecode.matches(paper.typecode)
               && isSatIn(row, paper.excmonth, paper.exyear);
    };
    std::vector<tbhalltk> lines = readMarksFile(office, discode).where(isListed).copies();
    for (tbhalltk& line : lines)
        line.remark1 = TypedRemark(line.remark1);
    return lines;
}

int typedMarks(const QString& text, int maximum) {
    // Tested by its sign first, or a negative number would be refused as more than the maximum.
    if (text.startsWith('-'))
        throw Refusal("Marks Should Not Be Less Then   0");
    // With a maximum of 100, the text 101 is refused while 501 and 502 pass as codes. An empty
    // text counts as 0.
    if (!isValidMarks(text.toInt(), maximum))
        throw Refusal(QString("Marks Should Not Be More Then %1").arg(maximum, 3));
    return text.toInt();
}

void saveMarks(Office& office, const QString& discode, MarkedAt markedAt, const std::vector<tbhalltk>& lines) {
    const auto place = [&](const tbhalltk& row) { return placeOf(row, markedAt); };
    office.transact([&](Transaction& transaction) {
        // The file is checked again at saving, as it may have changed or gone since the lines were
        // read.
        const auto file = transaction.edit(checkedMarksFile(office, discode));
        // These seven values together identify a row. Marks and remark are not among them, so
        // changing those leaves the key as it was.
        const Index rows(file.all(), place, &tbhalltk::coucode, &tbhalltk::subname, &tbhalltk::typecode,
                         &tbhalltk::excmonth, &tbhalltk::exyear, &tbhalltk::seatno);
        for (const tbhalltk& line : lines)
            if (const tbhalltk* stored = rows.find(place(line), line.coucode, line.subname, line.typecode,
                                                   line.excmonth, line.exyear, line.seatno)) {
                tbhalltk& row = file.change(*stored);
                row.obtmarks = line.obtmarks;
                row.remark1 = line.remark1;
            }
    });
}

} // namespace zemra::examination
