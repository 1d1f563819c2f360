#pragma once

// What makes the board's documents look alike: its colours, its masthead, and its way of naming things.

#include "data/office.h"
#include "report/page.h"

namespace zemra::results::reports {

inline constexpr QColor boardBlue{24, 48, 96};
inline constexpr QColor boardTint{232, 237, 246};
inline constexpr auto signatory = "Controller of Examinations";

// A strip across `box`, `top` millimetres below its upper edge.
inline QRectF strip(const QRectF& box, double top, double height) {
    return {box.left(), box.top() + top, box.width(), height};
}

// The board's name and what it is, centred; the letters grow with the height of the box.
void masthead(report::Page& page, const QRectF& box, const QString& board);
// A small grey caption over its value, both centred.
void captioned(report::Page& page, const QRectF& box, const QString& caption, const QString& value, double size);

// Surname, first name and father's name.
template <class Row>
QString fullName(const Row& row) {
    return QStringList{row.apsname.str(), row.apfname.str(), row.apfhname.str()}.join(' ').simplified();
}
QString regionalName(const tbentran& student);

// "June 2026"
template <class Row>
QString examinationOf(const Row& row) {
    return (row.excmonth.str() + ' ' + QString::number(row.exyear)).trimmed();
}

// "010001 - ITS NAME"; the code alone when its master has lost it.
QString codeAndName(const QString& code, const QString& name);

// The grade. Re-valuation can hold a result and leave it a class or "FAIL", and then that is said too.
QString resultText(const tbresult& paper);

} // namespace zemra::results::reports
