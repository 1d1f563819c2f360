#pragma once

// What makes the board's documents look alike: its colours, its masthead, and its way of naming things.

#include "data/names.h"
#include "data/office.h"
#include "report/report.h"

namespace zemra::results::reports {

inline constexpr QColor boardBlue{24, 48, 96};
inline constexpr QColor boardTint{232, 237, 246};
inline constexpr auto signatory = "Controller of Examinations";

// The board's name and what it is, centred; the letters grow with the height of the box.
void masthead(report::Page& page, const QRectF& box, const QString& board);

// The report of a document that has count() pages and can paint(page, box, number) any of them.
template <class Document>
report::Report sheetsOf(Document document, const QString& name, const report::Heading& headingIfEmpty,
                        report::Orientation orientation = report::Orientation::Upright) {
    const auto shared = std::make_shared<const Document>(std::move(document));
    const auto paint = [shared](report::Page& page, const QRectF& box, size_t number) {
        shared->paint(page, box, number);
    };
    return report::sheets(name, headingIfEmpty, shared->count(), paint, orientation);
}

struct RuledColumn {
    double width;
    Qt::Alignment align = Qt::AlignHCenter;
    bool bold = false;
};

// A row of a table, from the left of `box`. Columns beyond the last text stay empty.
void ruledRow(report::Page& page, const QRectF& box, std::span<const RuledColumn> columns, const QStringList& texts,
              const report::Style& style, const QColor& colour = {});

// "+2 @" for a condoned paper and "*" for one below its minimum.
QStringList signsOf(const tbresult& paper);
// "+1 CON" where the grade was condoned, else nothing.
QString gradeCondonationOf(const tbresult& paper);
// The grade. Re-valuation can hold a result and leave it a class or "FAIL", and then that is said too.
QString resultText(const tbresult& paper);

} // namespace zemra::results::reports
