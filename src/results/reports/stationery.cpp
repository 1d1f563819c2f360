/*
 * Shared parts of the printed reports: the board's masthead, a ruled table row, and the wording of
 * condonations and results. The mark sheet builds its table from ruledRow and takes its remarks
 * and result panel from the text functions here, so a change of wording shows there too.
 */
#include "results/reports/stationery.h"

#include "results/documents.h"
#include "results/pass_rules.h"

namespace zemra::results::reports {

using namespace report;

void masthead(Page& page, const QRectF& box, const QString& board) {
    const double height = box.height();
    page.text(strip(box, 0, height * 0.7), board,
              {.size = height * 1.5, .bold = true, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
    page.text(strip(box, height * 0.7, height * 0.3), "State Examination Board for Vocational Courses",
              {.size = height * 0.58, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
}

// Cell widths come from the columns alone, not from the box. Missing texts leave their cells ruled
// but blank, which callers use for short or empty rows. The column decides the alignment, and bold
// in either the style or the column is enough.
void ruledRow(Page& page, const QRectF& box, std::span<const RuledColumn> columns, const QStringList& texts,
              const Style& style, const QColor& colour) {
    QRectF cell = box;
    qsizetype number = 0;
    for (const RuledColumn& column : columns) {
        Style own = style;
        own.align = column.align;
        own.bold = style.bold || column.bold;
        cell.setWidth(column.width);
        page.cell(cell, texts.value(number++), own, colour);
        cell.moveLeft(cell.right());
    }
}

QStringList signsOf(const tbresult& paper) {
    QStringList signs;
    if (!paper.condsing.isBlank())
        signs << QString("+%1 %2").arg(paper.condmark.value()).arg(paper.condsing.str());
    if (isBelowMinimum(paper))
        signs << "*";
    return signs;
}

QString gradeCondonationOf(const tbresult& paper) {
    return paper.condtot.isBlank() ? QString()
                                   : QString("+%1 %2").arg(paper.condgrade.value()).arg(paper.condtot.str());
}

// A held result keeps its grade and adds the word, as in "PASS (HELD)", unless the grade is itself
// one of the two held grades. With a blank grade, trimming leaves just "(HELD)".
QString resultText(const tbresult& paper) {
    if (paper.stdstatus != status::held || paper.stdgrade == grade::held || paper.stdgrade == grade::heldForTermWork)
        return paper.stdgrade.str();
    return (paper.stdgrade.str() + " (HELD)").trimmed();
}

} // namespace zemra::results::reports
