/*
 * Paints a report's pages, either one at a time into any rectangle or as a run of copies on a
 * paged device, and builds two kinds of report. Printing sets up the device and the order of the
 * pages, then paints each through the same routine as a single page, so both come out alike. The
 * builders store closures that own their headings and callbacks and work only from the page index
 * they are given.
 */
#include "report/report.h"

#include "dbf/error.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QScopeGuard>

namespace zemra::report {

void Report::paintPage(QPainter& painter, Typefaces& typefaces, const QRectF& target, int index) const {
    painter.save();
    // The painter is shared by all the pages of a run, so its state is put back even when `paint`
    // throws; otherwise the next page would start from this one's scale and offset.
    const auto restore = qScopeGuard([&] { painter.restore(); });
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // Painter units per tenth of a millimetre: a target 2100 units wide for upright A4, 210 mm,
    // gives 2100 / 210 / 10 = 1. The width alone sets the scale for both directions.
    const double scale = target.width() / paperSize(orientation).width() / unitsPerMillimetre;
    painter.scale(scale, scale);
    Page page(painter, typefaces, orientation, index, pageCount);
    paint(page, index);
}

void Report::print(QPagedPaintDevice& device, int first, int last, const std::function<void(int)>& onPage, int copies,
                   bool collated) const {
    QPageLayout layout(QPageSize(QPageSize::A4),
                       orientation == Orientation::Wide ? QPageLayout::Landscape : QPageLayout::Portrait, {});
    layout.setMode(QPageLayout::FullPageMode);
    // A printer refuses a layout whose margins are narrower than it can print, paper and orientation with it: then
    // these are set alone, and the pages are still painted from the paper's corner.
    if (!device.setPageLayout(layout)) {
        device.setPageSize(layout.pageSize());
        device.setPageOrientation(layout.orientation());
    }

    // begin() opens the first page, so the layout has to be settled before it.
    QPainter painter;
    if (!painter.begin(&device))
        throw dbf::Error("Cannot print: the printer or the file does not open.");
    Typefaces typefaces;
    // Dots per inch over 25.4 are dots per millimetre: at 300 dpi the 210 mm side becomes about
    // 2480 units.
    const QRectF paper({0, 0}, paperSize(orientation) * device.logicalDpiX() / 25.4);
    std::vector<int> order;
    // Pages 0 and 1 in two copies come out as 0, 1, 0, 1 when collated and as 0, 0, 1, 1 when not.
    for (int run = 0; run < (collated ? copies : 1); ++run)
        for (int index = first; index <= last; ++index)
            order.insert(order.end(), collated ? 1 : copies, index);
    for (size_t at = 0; at < order.size(); ++at) {
        // The first page is already open, so a new one is asked for only between pages; asking
        // after each would leave a blank sheet at the end.
        if (at > 0 && !device.newPage())
            throw dbf::Error(QString("Printing stopped at page %1.").arg(order[at] + 1));
        if (onPage)
            onPage(order[at]);
        paintPage(painter, typefaces, paper, order[at]);
    }
    // Ended by hand, because the destructor would have no way to report a failure.
    if (!painter.end())
        throw dbf::Error("Printing did not finish.");
}

Report emptyReport(QString name, Heading heading, Orientation orientation) {
    return {std::move(name), orientation, 1, [heading = std::move(heading)](Page& page, int) {
                const double top = page.heading(page.area(), heading);
                page.text({page.area().left(), top + 15, page.area().width(), 8},
                          "This report is empty: there is nothing to print.",
                          {.size = 10, .italic = true, .align = Qt::AlignHCenter});
                page.pageNumber();
            }};
}

Report sheets(QString name, Heading headingIfEmpty, size_t count,
              std::function<void(Page&, const QRectF&, size_t)> paint, Orientation orientation, int perPage) {
    if (count == 0)
        return emptyReport(std::move(name), std::move(headingIfEmpty), orientation);
    // Rounds up, so 5 items at 2 a page take (5 + 1) / 2 = 3 pages. `perPage` must be at least 1.
    const int pages = int((count + perPage - 1) / perPage);
    return {std::move(name), orientation, pages, [count, perPage, paint = std::move(paint)](Page& page, int index) {
                constexpr double gap = 12;
                const QRectF area = page.area();
                // An area 252 mm high with two slots gives (252 - 12) / 2 = 120 mm each; the
                // second box starts at 132 and the cutting line runs at 126, halfway across the
                // gap.
                const double height = (area.height() - gap * (perPage - 1)) / perPage;
                // The second condition ends a part-filled last page: with 5 items at 2 a page,
                // page 2 paints item 4 and stops before item 5.
                for (int slot = 0; slot < perPage && size_t(index) * perPage + slot < count; ++slot) {
                    const QRectF box(area.left(), area.top() + slot * (height + gap), area.width(), height);
                    if (const double cut = box.top() - gap / 2; slot > 0)
                        page.line({area.left(), cut}, {area.right(), cut}, 0.2, Qt::DashLine);
                    paint(page, box, size_t(index) * perPage + slot);
                }
            }};
}

} // namespace zemra::report
