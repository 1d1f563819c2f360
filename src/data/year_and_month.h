#pragma once

#include "data/rows.h"

namespace zemra {

// An admission batch or an exam period. Month 0, none picked, is nobody's.
struct YearAndMonth {
    int year = 0;
    int month = 0;

    bool isBatchOf(const tbentran& student) const {
        return month != 0 && student.adyear == year && student.admonth == month;
    }
    bool isExamOf(const auto& row) const { return month != 0 && row.exyear == year && row.exmonth == month; }
};

// "Admission Month July Year 2025"
inline QString batchTitle(const QString& adcmonth, int adyear) {
    return "Admission Month " + adcmonth + " Year " + QString::number(adyear);
}

} // namespace zemra
