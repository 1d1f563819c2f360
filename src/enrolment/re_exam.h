#pragma once

// An ex-student's earlier attempt at a paper. Only a paper marked "Y", cleared, has a seat number, a month, a year and
// marks; on any other they are wiped as the clerk passes through them.

#include "enrolment/students.h"

namespace zemra::enrolment {

// Each takes what was typed into the paper, or throws a Refusal.
void enterCleared(tbentran2& paper, const QString& flag);
void enterMonth(tbentran2& paper, int month);
void enterYear(tbentran2& paper, int year);
void enterMarks(tbentran2& paper, int marks);

// A paper that the clerk never marked is to be taken.
Papers withBlanksNotCleared(Papers papers);

// Cleared papers, then those to be taken, then those not yet marked.
List<tbentran2> clearedFirst(Papers papers);

} // namespace zemra::enrolment
