/*
 * Lists the papers to be marked for one exam, both lists drawing on papersSat() and differing in
 * type and order.
 */
#include "examination/evaluation_sheets.h"

#include "examination/marks.h"

namespace zemra::examination {
namespace {

List<tbhalltk> papersSat(const Tables& tables, const QString& typecode, const QString& discode, const QString& excmonth,
                         int exyear) {
    return tables.halltk.where([&](const tbhalltk& row) {
        // An empty district, type or month matches everything, but the year must be equal, so 0
        // does not stand for all years.
        return row.discode.matches(discode) && row.typecode.matches(typecode) && isSatIn(row, excmonth, exyear);
    });
}

} // namespace

List<tbhalltk> theoryToEvaluate(const Tables& tables, const QString& discode, const QString& excmonth, int exyear) {
    // Without the course in the order, an institute's papers of one subject stand together across
    // its courses.
    return papersSat(tables, paperType::theory, discode, excmonth, exyear)
        .orderedBy(&tbhalltk::inscode, &tbhalltk::subname);
}

List<tbhalltk> typeToEvaluate(const Tables& tables, const QString& typecode, const QString& discode,
                              const QString& excmonth, int exyear) {
    return papersSat(tables, typecode, discode, excmonth, exyear)
        .orderedBy(&tbhalltk::inscode, &tbhalltk::coucode, &tbhalltk::subname);
}

} // namespace zemra::examination
