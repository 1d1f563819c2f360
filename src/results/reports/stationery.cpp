#include "results/reports/stationery.h"

namespace zemra::results::reports {

using namespace report;

void masthead(Page& page, const QRectF& box, const QString& board) {
    const double height = box.height();
    page.text(strip(box, 0, height * 0.7), board,
              {.size = height * 1.5, .bold = true, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
    page.text(strip(box, height * 0.7, height * 0.3), "State Examination Board for Vocational Courses",
              {.size = height * 0.58, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
}

void captioned(Page& page, const QRectF& box, const QString& caption, const QString& value, double size) {
    constexpr double captionHeight = 4;
    page.text(strip(box, 0, captionHeight), caption, {.size = 7.5, .align = Qt::AlignHCenter, .colour = labelInk});
    page.text(box.adjusted(1, captionHeight, -1, 0), value, {.size = size, .bold = true, .align = Qt::AlignHCenter});
}

QString resultText(const tbresult& paper) {
    if (paper.stdstatus != "HEL" || paper.stdgrade == "HELD" || paper.stdgrade == "WHEL")
        return paper.stdgrade.str();
    return (paper.stdgrade.str() + " (HELD)").trimmed();
}

} // namespace zemra::results::reports
