#pragma once

#include "report/page.h"

#include <functional>

class QPagedPaintDevice;

namespace zemra::report {

// A paginated document, any page of which can be painted by its number. It owns what it shows.
struct Report {
    QString name;
    Orientation orientation = Orientation::Upright;
    int pageCount = 0;
    std::function<void(Page& page, int index)> paint;

    // Paints one page so that the paper fills `target`.
    void paintPage(QPainter& painter, Typefaces& typefaces, const QRectF& target, int index) const;
    // Prints the pages from `first` to `last`, counted from 0, `copies` times: the whole run again and again when
    // `collated`, else each page so many times in a row. Throws if the device fails.
    void print(QPagedPaintDevice& device, int first, int last, const std::function<void(int)>& onPage = {},
               int copies = 1, bool collated = true) const;
};

// A page with the heading that says there is nothing to print.
Report emptyReport(QString name, Heading heading, Orientation orientation = Orientation::Upright);

// Free-form pages for tickets, certificates and forms: `paint` gets each item's number and its part of a page.
Report sheets(QString name, Heading headingIfEmpty, size_t count,
              std::function<void(Page& page, const QRectF& box, size_t item)> paint,
              Orientation orientation = Orientation::Upright, int perPage = 1);

} // namespace zemra::report
