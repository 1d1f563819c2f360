#pragma once

// The papers that examiners are to mark. An empty district, month or type takes all.

#include "data/tables.h"

namespace zemra::examination {

// By institute and subject.
List<tbhalltk> theoryToEvaluate(const Tables& tables, const QString& discode, const QString& excmonth, int exyear);
// By institute, course and subject.
List<tbhalltk> typeToEvaluate(const Tables& tables, const QString& typecode, const QString& discode,
                              const QString& excmonth, int exyear);

} // namespace zemra::examination
