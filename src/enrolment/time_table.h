#pragma once

// The examination time table. The papers of one date, of every course and examination, are kept as one group.

#include "data/audit.h"

namespace zemra::enrolment {

// In stored order.
List<tbextmst> papersOn(const Tables& tables, QDate exdate);

// Stores the papers under the date and examination of `day`, leaving out those without a course. New papers join
// those that the date has; loaded ones replace them.
void saveExamDay(Office& office, const tbextmst& day, const std::vector<tbextmst>& papers, Entry entry);
void deleteExamDay(Office& office, QDate exdate);

} // namespace zemra::enrolment
