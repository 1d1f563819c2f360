/*
 * Reports how a course did in its theory papers and gives grace to those who failed one.
 * theoryFigures() goes through the rows student by student, adding each to its paper's figures and
 * each student to the course's passes or failures. giveGrace() picks its rows with the same tests,
 * so both agree on who fails.
 */
#include "examination/global_marking.h"

#include "examination/marks.h"

namespace zemra::examination {
namespace {

bool isTheoryOf(const tbhalltk& row, const QString& coucode, const QString& excmonth, int exyear) {
    return row.typecode == paperType::theory && row.coucode == coucode && isSatIn(row, excmonth, exyear);
}

bool fails(const tbhalltk& paper) {
    return paper.obtmarks < paper.minmarks;
}

void count(const tbhalltk& row, std::vector<PaperFigures>& papers) {
    // With a minimum of 35, marks of 31 go to failedBy[4]. A shortfall above mostGrace has no
    // place in the array and shows only in the total.
    auto paper = std::ranges::find(papers, row.subname, &PaperFigures::subname);
    // Appending keeps the order first met. The iterator is taken anew because the insertion can
    // move the vector.
    if (paper == papers.end())
        paper = papers.insert(paper, {row.couname, row.subname});
    ++paper->totstd;
    if (!fails(row))
        ++paper->totpass;
    else if (const int shortfall = row.minmarks - row.obtmarks; shortfall <= mostGrace)
        ++paper->failedBy[shortfall];
}

} // namespace

Hundredths PaperFigures::percent(int students) const {
    // Rounded to the nearest hundredth: 2 of 3 gives (20000 + 1) / 3 = 6667, or 66.67. There must
    // be at least one student; count() sees to that by adding one to each paper it creates.
    return {(int64_t(students) * 10'000 + totstd / 2) / totstd};
}

CourseFigures theoryFigures(const Tables& tables, const QString& coucode, const QString& excmonth, int exyear) {
    const auto rows =
        tables.halltk.where([&](const tbhalltk& row) { return isTheoryOf(row, coucode, excmonth, exyear); });
    CourseFigures course;
    std::vector<PaperFigures> papers;
    // Sorted first, so that a student's rows lie together and form one run.
    for (const List<tbhalltk>& student : rows.orderedBy(&tbhalltk::seatno).runsOf(&tbhalltk::seatno)) {
        for (const tbhalltk& row : student)
            count(row, papers);
        ++(std::any_of(student.begin(), student.end(), fails) ? course.failcou : course.passcou);
    }
    course.papers = std::move(papers);
    return course;
}

List<Grace> giveGrace(Office& office, const GraceDecision& decision) {
    const auto failsThePaper = [&](const tbhalltk& row) {
        // isTheoryOf() lets an empty month match every month, so the month is compared once more
        // as it is.
        return isTheoryOf(row, decision.coucode, decision.excmonth, decision.exyear)
               && row.excmonth == decision.excmonth && row.subname == decision.subname && fails(row);
    };
    return office.transact([&](Transaction& transaction) {
        const auto halltk = transaction.edit(office.tables.halltk);
        const List<tbhalltk> failing = halltk.where(failsThePaper).orderedBy(&tbhalltk::seatno);
        for (const tbhalltk& row : failing)
            halltk.change(row).gblmarks = decision.glbmark;
        return failing.map([&](const tbhalltk& row) {
            auto grace = rowFrom<Grace>(row);
            grace.couname = decision.couname;
            grace.glbmark = decision.glbmark;
            return grace;
        });
    });
}

} // namespace zemra::examination
