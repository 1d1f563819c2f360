#pragma once

// The two numbers that the head office gives a student. Within a district they are given by institute, course and
// form id, so that a class sits together. A number once given is never changed, and no number is given twice.

#include "data/office.h"
#include "data/year_and_month.h"

#include <map>

namespace zemra::examination {

struct Numbered {
    List<tbentran> students;         // in the order in which they were numbered
    std::map<QString, int> leftOver; // by district, how many found its serials used up
};

// The students of a batch in the order of numbering; an empty code takes every district.
List<tbentran> studentsOfBatch(const Tables& tables, YearAndMonth batch, const QString& discode = {});

// Numbers those of the batch who have no enrolment number: year 2, month 1, district 2 and serial 5 characters.
Numbered giveEnrolmentNumbers(Office& office, YearAndMonth batch);

// Seats those of the batch who are enrolled, sit this exam and have no seat: year 2, month 2, district 2 and serial 4
// characters. With the seat, each gets a hall-ticket row for every one of their papers.
Numbered giveSeatNumbers(Office& office, YearAndMonth batch, YearAndMonth exam, const Progress& progress = {});

} // namespace zemra::examination
