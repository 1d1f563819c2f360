#pragma once

// What makes the board's documents look alike: its colours, its masthead, and its way of naming things.

#include "data/names.h"
#include "data/office.h"
#include "report/page.h"

namespace zemra::results::reports {

inline constexpr QColor boardBlue{24, 48, 96};
inline constexpr QColor boardTint{232, 237, 246};
inline constexpr auto signatory = "Controller of Examinations";

// The board's name and what it is, centred; the letters grow with the height of the box.
void masthead(report::Page& page, const QRectF& box, const QString& board);
// A small grey caption over its value, both centred.
void captioned(report::Page& page, const QRectF& box, const QString& caption, const QString& value, double size);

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
