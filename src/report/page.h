#pragma once

#include "report/typefaces.h"

#include <QRectF>

#include <vector>

class QPainter;
class QPainterPath;

namespace zemra::report {

enum class Orientation { Upright, Wide };

// A4, in millimetres.
QSizeF paperSize(Orientation orientation);
// The paper within its margins.
QRectF printableArea(Orientation orientation);

// A strip across `box`, `top` millimetres below its upper edge.
inline QRectF strip(const QRectF& box, double top, double height) {
    return {box.left(), box.top() + top, box.width(), height};
}

struct Heading {
    QString board;
    QString title;
    QString subtitle;

    double height() const { return subtitle.isEmpty() ? 17 : 22; }
};

inline constexpr double footerHeight = 7;
inline constexpr double cellPadding = 1.4;
inline constexpr QColor headShade{226, 230, 235};
inline constexpr QColor bandShade{242, 244, 246};
inline constexpr QColor labelInk{80, 80, 80};

// One sheet being painted, in millimetres from its top left corner.
class Page {
public:
    struct Labelled {
        QString label, value;
    };
    struct TableColumn {
        QString caption;
        double share = 1; // of the table's width
        Qt::Alignment align = Qt::AlignLeft;
    };

    // `painter` is already scaled to tenths of a millimetre.
    Page(QPainter& painter, Typefaces& typefaces, Orientation orientation, int index, int count);

    QRectF area() const { return area_; }

    // Wraps the text, and makes it smaller if it still does not fit: nothing is ever clipped.
    void text(const QRectF& box, const QString& text, Style style = {});
    double textWidth(const QString& line, const Style& style = {}) { return typefaces_.width(line, style); }
    void line(QPointF from, QPointF to, double thickness = 0.15, Qt::PenStyle dashes = Qt::SolidLine);
    void frame(const QRectF& box, double thickness = 0.15, const QColor& colour = Qt::darkGray);
    void stroke(const QPainterPath& path, double thickness, const QColor& colour);
    void shade(const QRectF& box, const QColor& colour);
    // In its proportions, within a frame that stays empty if the file is missing or broken.
    void picture(const QRectF& box, const QString& path);
    // A framed cell of a table.
    void cell(const QRectF& box, const QString& text, const Style& style = {}, const QColor& colour = {});

    // Board name and titles at the top of `box`. Returns where the rest may begin.
    double heading(const QRectF& box, const Heading& heading);
    // "Page n of m", in the last footerHeight of the area.
    void pageNumber();
    // Labels with their values, one under another, sharing the box's height.
    void labelled(const QRectF& box, double labelWidth, const std::vector<Labelled>& lines, double size = 9);
    // A small table from the top of `box`; its rows shrink if they would not fit. Returns its bottom.
    double table(const QRectF& box, const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows,
                 double rowHeight = 7, bool lastRowIsTotal = false);
    // Lines to sign on, spread along the bottom of the box.
    void signatures(const QRectF& box, const QStringList& captions);

private:
    QPainter& painter_;
    Typefaces& typefaces_;
    QRectF area_;
    int index_;
    int count_;
};

} // namespace zemra::report
