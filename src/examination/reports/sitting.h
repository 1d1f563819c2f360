#pragma once

// The head that every sheet about one sitting of a paper has: attendance lists and evaluation sheets.

#include "data/tables.h"
#include "report/page.h"

namespace zemra::examination::reports {

// Long particulars on the left, short ones on the right.
void paintParticulars(report::Page& page, const QRectF& box, const std::vector<report::Page::Labelled>& left,
                      const std::vector<report::Page::Labelled>& right);

inline constexpr double sittingHeight = 30;
// It names the centre and the institute only if all the papers have the same.
void paintSitting(report::Page& page, const QRectF& box, const List<tbhalltk>& papers);

// For the pages that continue a sheet. The second names no place.
QString sittingTitle(const tbhalltk& paper);
QString paperTitle(const tbhalltk& paper);

} // namespace zemra::examination::reports
