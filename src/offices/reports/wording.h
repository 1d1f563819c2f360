#pragma once

// What the offices' lists and the examination's say alike: the titles of their groups, and how a register shows a
// student.

#include "data/names.h"
#include "data/office.h"
#include "dbf/codec.h"
#include "report/column.h"

namespace zemra::offices::reports {

// "District 01 - ITS NAME", from any row that has the code and the name.
QString regionOf(const auto& row) {
    return "Region " + codeAndName(row.regcode.str(), row.regname.str());
}

QString districtOf(const auto& row) {
    return "District " + codeAndName(row.discode.str(), row.disname.str());
}

QString instituteOf(const auto& row) {
    return "Institute " + codeAndName(row.inscode.str(), row.insname.str());
}

QString centreOf(const auto& row) {
    return "Exam Center " + codeAndName(row.excecode.str(), row.excename.str());
}

// With its duration.
QString courseOf(const auto& row) {
    const QString course = "Course " + codeAndName(row.coucode.str(), row.couname.str());
    return row.durname.isBlank() ? course : course + "  (" + row.durname.str() + ")";
}

// Several particulars on one line of a title.
inline QString sideBySide(const QStringList& particulars) {
    return particulars.join("      ");
}

// The full name, over the first 25 letters of each regional-language name.
template <class Row>
QString bothNames(const Row& student) {
    const auto cut = [](const auto& name) { return dbf::cutBetweenCharacters(name.str(), 25).toString(); };
    const QStringList regional{cut(student.apsnamem), cut(student.apfnamem), cut(student.apfhnamem)};
    return (fullName(student) + '\n' + regional.join(' ').simplified()).trimmed();
}

template <class Row, class Path>
report::Column<Row> pictureColumn(const Office& office, const QString& caption, Path Row::*path, double width) {
    return report::Column<Row>::picture(
        caption, [&office, path](const Row& student) { return office.drive.picture((student.*path).str()); }, width);
}

} // namespace zemra::offices::reports
