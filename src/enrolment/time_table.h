#pragma once

// The examination time table. The papers of one date, of every course and examination, are kept as one group.

#include "data/audit.h"

namespace zemra::enrolment {

// A paper as a line of its day.
struct Sitting : tbextmst {
    Text<"couname", 25> couname;
    int srno = 0;
};

// In stored order.
std::vector<Sitting> sittingsOn(const Tables& tables, QDate exdate);

// A day takes a subject name once, whatever the course and the paper type.
bool hasSubject(const std::vector<Sitting>& papers, const QString& subname);

// Stores the papers under the date and examination of `day`, leaving out those without a course. New papers join
// those that the date has; loaded ones replace them.
void saveExamDay(Office& office, const tbextmst& day, const std::vector<Sitting>& papers, Entry entry);
void deleteExamDay(Office& office, QDate exdate);

} // namespace zemra::enrolment
