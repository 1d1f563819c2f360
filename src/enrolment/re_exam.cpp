/*
 * Applies what is typed about an earlier attempt to the paper, one field at a time, and sorts
 * papers by their cleared flag. The flag has to be entered before the month, year and marks,
 * because it decides whether they are kept or wiped.
 */
#include "enrolment/re_exam.h"

namespace zemra::enrolment {
namespace {

void wipeAttempt(tbentran2& paper) {
    paper.exseatno = {};
    paper.pexmonth = 0;
    paper.pexyear = 0;
    paper.marksobt = 0;
}

} // namespace

void enterCleared(tbentran2& paper, const QString& flag) {
    const bool known = flag == "Y" || flag == "N";
    // Assigned before the throw, so a refused value such as "X" leaves the flag blank and not at
    // its earlier Y or N.
    paper.clearyn = known ? flag : QString();
    if (!known)
        throw Refusal("Subject Clear Value Should Be Y or N .......");
}

void enterMonth(tbentran2& paper, int month) {
    if (paper.clearyn != "Y")
        return wipeAttempt(paper);
    if (month < 1 || month > 12)
        throw Refusal("Invalid Month ..... Value Rage Is 1-12 .... ");
    paper.pexmonth = month;
}

void enterYear(tbentran2& paper, int year) {
    if (paper.clearyn != "Y")
        return wipeAttempt(paper);
    if (year <= 1000)
        throw Refusal("Invalid Input ..... Year Should Be 4 Digit .... ");
    paper.pexyear = year;
}

void enterMarks(tbentran2& paper, int marks) {
    if (paper.clearyn == "N")
        return wipeAttempt(paper);
    paper.marksobt = marks;
}

Papers withBlanksNotCleared(Papers papers) {
    for (tbentran2& paper : papers)
        if (paper.clearyn.isBlank())
            paper.clearyn = "N";
    return papers;
}

List<tbentran2> clearedFirst(Papers papers) {
    // Descending order puts "Y" before "N" and "N" before blank. The sort is stable, so papers
    // with the same flag keep their given order.
    std::ranges::stable_sort(papers, std::greater(), [](const tbentran2& paper) { return paper.clearyn.view(); });
    return papers;
}

} // namespace zemra::enrolment
