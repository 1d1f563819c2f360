/*
 * Draws the engraved border and the seal as thin stroked curves. rosette and braid each gather
 * their curves in a single path and stroke it once. engravedBorder lays braids along the sides and
 * a rosette in each corner, while seal sets a rosette between two rims around the board's name.
 */
#include "results/reports/ornaments.h"

#include "results/reports/stationery.h"

#include <QPainterPath>

namespace zemra::results::reports {
namespace {

using namespace report;

constexpr QColor gold{170, 130, 50};

// Overlapping circles that fill the ring between two radii.
void rosette(Page& page, QPointF centre, double inner, double outer, int circles) {
    // Each circle touches both radii, so its centre lies halfway between them. With radii 0 and
    // 2.9 the circles have radius 1.45 and all pass through the centre.
    const double radius = (outer - inner) / 2;
    QPainterPath path;
    for (int i = 0; i < circles; ++i)
        path.addEllipse(centre + QLineF::fromPolar(inner + radius, 360.0 * i / circles).p2(), radius, radius);
    page.stroke(path, 0.12, gold);
}

// A wave along a line and its mirror image, meeting at both ends.
void braid(Page& page, const QLineF& along, double amplitude, double thickness, const QColor& colour) {
    // Arches are about 7 long, so a line of 70 gets 10. A line shorter than 3.5 rounds to none and
    // draws nothing.
    const int arches = qRound(along.length() / 7);
    const QLineF across = along.normalVector().unitVector();
    // A quadratic curve rises only half as high as its control point, hence twice the amplitude.
    const QPointF lift = (across.p2() - across.p1()) * 2 * amplitude;
    QPainterPath path;
    for (const int first : {1, -1}) {
        path.moveTo(along.p1());
        for (int arch = 0, side = first; arch < arches; ++arch, side = -side)
            path.quadTo(along.pointAt((arch + 0.5) / arches) + lift * side, along.pointAt((arch + 1.0) / arches));
    }
    page.stroke(path, thickness, colour);
}

QRectF squareAround(QPointF centre, double radius) {
    return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
}

} // namespace

void engravedBorder(Page& page, const QRectF& box) {
    constexpr double half = 3.6; // of the band's width
    const auto inset = [&](double by) { return box.adjusted(by, by, -by, -by); };
    page.frame(box, 0.7, boardBlue);
    page.frame(inset(2 * half), 0.3, boardBlue);
    page.frame(inset(2 * half + 1.2), 0.15, gold);

    // The corners lie on the middle line of the band, in order around the box, so each one and the
    // next, wrapping at the end, span a side.
    const QRectF middle = inset(half);
    const std::array corners{middle.topLeft(), middle.topRight(), middle.bottomRight(), middle.bottomLeft()};
    for (size_t i = 0; i < corners.size(); ++i) {
        const QLineF side(corners[i], corners[(i + 1) % corners.size()]);
        // pointAt takes a fraction of the length. Cutting 3.6 from both ends stops the waves at
        // the corner squares, so a side must be longer than 7.2.
        const QLineF between(side.pointAt(half / side.length()), side.pointAt(1 - half / side.length()));
        braid(page, between, 2.7, 0.16, boardBlue);
        braid(page, between, 1.8, 0.12, gold);
        braid(page, between, 0.9, 0.12, gold);
        page.frame(squareAround(corners[i], half), 0.3, boardBlue);
        rosette(page, corners[i], 0, half - 0.7, 8);
    }
}

void seal(Page& page, QPointF centre, double radius, const QString& board) {
    // For a radius of 10.5 the rosette runs from 6.51 to 10.5, the rims stand at 5.91 and 11.1,
    // and the name gets a square reaching 5.31 from the centre.
    const double inner = radius * 0.62;
    rosette(page, centre, inner, radius, 48);
    QPainterPath rims;
    rims.addEllipse(centre, radius + 0.6, radius + 0.6);
    rims.addEllipse(centre, inner - 0.6, inner - 0.6);
    page.stroke(rims, 0.35, gold);
    page.text(squareAround(centre, inner - 1.2), board,
              {.size = radius * 0.68, .bold = true, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
}

} // namespace zemra::results::reports
