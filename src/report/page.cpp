/*
 * Draws text, lines, pictures and small tables on one page through a QPainter. Callers give
 * positions and sizes in millimetres, which are turned into the painter's units only at the moment
 * of drawing. The larger pieces, such as headings, tables and signatures, are put together from
 * text, line and cell, so they share one way of fitting text into its box. Those that stand above
 * other matter return the height at which the next thing can begin.
 */
#include "report/page.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace zemra::report {
namespace {

QRectF inUnits(const QRectF& box) {
    return {box.topLeft() * unitsPerMillimetre, box.size() * unitsPerMillimetre};
}

} // namespace

QSizeF paperSize(Orientation orientation) {
    return orientation == Orientation::Upright ? QSizeF(210, 297) : QSizeF(297, 210);
}

// Margins of 13 at the sides, 11 above and 10 below: an upright page leaves 184 by 276.
QRectF printableArea(Orientation orientation) {
    return QRectF({0, 0}, paperSize(orientation)).adjusted(13, 11, -13, -10);
}

Page::Page(QPainter& painter, Typefaces& typefaces, Orientation orientation, int index, int count)
    : painter_(painter), typefaces_(typefaces), area_(printableArea(orientation)), index_(index), count_(count) {}

// Wraps the text and shrinks it by a twentieth at a time until it fits the height of the box or
// reaches the smallest size; what is still too tall then is drawn all the same.
void Page::text(const QRectF& box, const QString& text, Style style) {
    if (text.isEmpty())
        return;
    constexpr double smallest = 3.5;
    QList<QStringView> lines = typefaces_.wrap(text, style, box.width());
    const auto height = [&] { return double(lines.size()) * style.lineHeight(); };
    // A seat number or a mark is better small than broken in two.
    const auto breaksWord = [&] { return lines.size() > 1 && typefaces_.widestWord(text, style) > box.width(); };
    // To keep a word whole the text shrinks only to about seven tenths of its size, from 10 to
    // 6.98 in seven steps. After that the word is broken, and only a lack of height shrinks the
    // text further.
    const double smallestForWords = style.size * 0.7;
    while (style.size > smallest
           && (height() > box.height() + 0.3 || (style.size > smallestForWords && breaksWord()))) {
        style.size *= 0.95;
        lines = typefaces_.wrap(text, style, box.width());
    }

    // Without a flag for top or bottom the lines are centred in the height; without one for right
    // or centre, further down, they start at the left.
    double top = style.align & Qt::AlignTop      ? box.top()
                 : style.align & Qt::AlignBottom ? box.bottom() - height()
                                                 : box.center().y() - height() / 2;
    painter_.setFont(typefaces_.font(style));
    painter_.setPen(style.colour);
    for (const QStringView line : lines) {
        const double spare = box.width() - typefaces_.width(line, style);
        const double indent = style.align & Qt::AlignRight ? spare : style.align & Qt::AlignHCenter ? spare / 2 : 0;
        // The painter takes the point on the baseline, not the top of the line, hence the step
        // down of 0.78 of the line height.
        painter_.drawText(QPointF(box.left() + indent, top + style.lineHeight() * 0.78) * unitsPerMillimetre,
                          line.toString());
        top += style.lineHeight();
    }
}

void Page::line(QPointF from, QPointF to, double thickness, Qt::PenStyle dashes) {
    painter_.setPen(QPen(labelInk, thickness * unitsPerMillimetre, dashes, Qt::FlatCap));
    painter_.drawLine(from * unitsPerMillimetre, to * unitsPerMillimetre);
}

void Page::frame(const QRectF& box, double thickness, const QColor& colour) {
    painter_.setPen(QPen(colour, thickness * unitsPerMillimetre, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.drawRect(inUnits(box));
}

void Page::stroke(const QPainterPath& path, double thickness, const QColor& colour) {
    // The path and the pen are scaled separately, since scaling the path does not thicken the pen.
    painter_.strokePath(path * QTransform::fromScale(unitsPerMillimetre, unitsPerMillimetre),
                        QPen(colour, thickness * unitsPerMillimetre));
}

void Page::shade(const QRectF& box, const QColor& colour) {
    painter_.fillRect(inUnits(box), colour);
}

void Page::picture(const QRectF& box, const QString& path) {
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // A camera's millions of pixels would only swell the print job.
        const QSize enough = (box.size() * 12).toSize();
        // Twelve pixels to a millimetre are enough: a box of 25 by 30 asks for 300 by 360, and a
        // picture of 3000 by 4000 is read at 300 by 400. Both sides must be larger than needed, so
        // a small picture is not blown up here.
        if (reader.size().width() > enough.width() && reader.size().height() > enough.height())
            reader.setScaledSize(reader.size().scaled(enough, Qt::KeepAspectRatioByExpanding));
        if (const QImage image = reader.read(); !image.isNull()) {
            QRectF place({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
            place.moveCenter(box.center());
            painter_.drawImage(inUnits(place), image);
        }
    }
    // Drawn last, over the picture's edges, and also when there is no picture, which leaves an
    // empty frame.
    frame(box);
}

void Page::cell(const QRectF& box, const QString& text, const Style& style, const QColor& colour) {
    // The shade comes before the frame, or it would cover the inner half of its lines.
    if (colour.isValid())
        shade(box, colour);
    frame(box);
    this->text(box.adjusted(cellPadding, 0, -cellPadding, 0), text, style);
}

double Page::heading(const QRectF& box, const Heading& heading) {
    const auto band = [&](double top, double height) {
        return QRectF(box.left(), box.top() + top, box.width(), height);
    };
    text(band(0, 8), heading.board, {.size = 16, .bold = true, .serif = true, .align = Qt::AlignHCenter});
    text(band(8, 6), heading.title, {.size = 11, .bold = true, .align = Qt::AlignHCenter});
    text(band(14, 5), heading.subtitle, {.size = 9.5, .align = Qt::AlignHCenter});
    // The pagination takes this same height off each page, so whatever is drawn here must stay
    // within it.
    const double bottom = box.top() + heading.height();
    line({box.left(), bottom - 2}, {box.right(), bottom - 2}, 0.35);
    return bottom;
}

void Page::pageNumber() {
    text({area_.left(), area_.bottom() - 4, area_.width(), 4}, QString("Page %1 of %2").arg(index_ + 1).arg(count_),
         {.size = 8, .align = Qt::AlignRight, .colour = labelInk});
}

void Page::labelled(const QRectF& box, double labelWidth, const std::vector<Labelled>& lines, double size) {
    const double height = box.height() / double(lines.size());
    double top = box.top();
    for (const auto& [label, value] : lines) {
        text({box.left(), top, labelWidth - 1, height}, label, {.size = size - 0.5, .colour = labelInk});
        text({box.left() + labelWidth, top, box.width() - labelWidth, height}, value, {.size = size, .bold = true});
        top += height;
    }
}

double Page::table(const QRectF& box, const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows,
                   double rowHeight, bool lastRowIsTotal) {
    const double shares = std::accumulate(columns.begin(), columns.end(), 0.0,
                                          [](double sum, const TableColumn& column) { return sum + column.share; });
    // Lowers the rows, if need be, until they and the caption row fit: nine rows in a height of 60
    // get at most 6 each.
    rowHeight = std::min(rowHeight, box.height() / double(rows.size() + 1));
    double top = box.top();
    const auto paintRow = [&](const auto& textOf, bool bold, const QColor& colour) {
        double left = box.left();
        for (size_t i = 0; i < columns.size(); ++i) {
            // Shares are relative to their sum: 2, 1 and 1 on a width of 100 give 50, 25 and 25.
            const double width = box.width() * columns[i].share / shares;
            cell({left, top, width, rowHeight}, textOf(i), {.bold = bold, .align = columns[i].align}, colour);
            left += width;
        }
        top += rowHeight;
    };
    paintRow([&](size_t i) { return columns[i].caption; }, true, headShade);
    for (const QStringList& row : rows) {
        // Compares addresses, so an earlier row with the same texts is not taken for the total.
        const bool total = lastRowIsTotal && &row == &rows.back();
        // A row with fewer texts than columns gets empty cells, since value() gives an empty
        // string past the end.
        paintRow([&](size_t i) { return row.value(qsizetype(i)); }, total, total ? bandShade : QColor());
    }
    return top;
}

void Page::signatures(const QRectF& box, const QStringList& captions) {
    // Three captions on a width of 184 get lines of 55 that start at 0, 64.5 and 129, so the outer
    // ones reach both edges. A single caption stands at the right.
    const double width = std::min(55.0, box.width() / double(captions.size()) - 6);
    const double step = captions.size() > 1 ? (box.width() - width) / double(captions.size() - 1) : 0;
    double left = captions.size() > 1 ? box.left() : box.right() - width;
    for (const QString& caption : captions) {
        line({left, box.bottom() - 5}, {left + width, box.bottom() - 5});
        text({left, box.bottom() - 5, width, 5}, caption, {.size = 8.5, .align = Qt::AlignHCenter});
        left += step;
    }
}

} // namespace zemra::report
