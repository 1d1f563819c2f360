#pragma once

// The engraved look of what a student keeps.

#include "report/page.h"

namespace zemra::results::reports {

// A band of interlaced waves just inside `box`, with a rosette in each corner.
void engravedBorder(report::Page& page, const QRectF& box);
// A rosette around the board's name.
void seal(report::Page& page, QPointF centre, double radius, const QString& board);

} // namespace zemra::results::reports
