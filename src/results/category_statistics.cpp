/*
 * Counts the men and women who appeared and passed under each category code. It walks the selected
 * results in seat order, finds each student by seat, and adds the result to the row of each code
 * the student holds. Rows are created when a code first turns up, and are sorted by group at the
 * end.
 */
#include "results/category_statistics.h"

#include "results/pass_rules.h"

namespace zemra::results {
namespace {

// A student whose `apsex` is neither "M" nor "F" enters no count, though the category's row still
// exists.
void add(CategoryCount& count, const tbentran& student, bool passed) {
    if (student.apsex == "M") {
        ++count.stapm;
        count.stpasm += passed;
    } else if (student.apsex == "F") {
        ++count.stapf;
        count.stpasf += passed;
    }
}

} // namespace

Hundredths CategoryCount::pasperm() const {
    return percentageOf(stpasm, stapm);
}

Hundredths CategoryCount::pasperf() const {
    return percentageOf(stpasf, stapf);
}

List<CategoryCount> categoryStatistics(const Tables& tables, const Selection& selection, const Progress& progress) {
    const Index students(tables.entran.all(), &tbentran::seatno);
    const Index categories(tables.catmst.all(), &tbcatmst::catcode);
    const auto isTaken = [&](const tbresult2& result) { return selection.takes(result); };

    std::vector<CategoryCount> counts;
    // Holds positions rather than pointers, since `counts` may move its rows as it grows.
    std::unordered_map<std::string, size_t> placeOfCode;
    for (const tbresult2& result : tables.result2.where(isTaken).orderedBy(&tbresult2::seatno)) {
        const tbentran& student = students(result.seatno);
        const std::array<decltype(tbcatmst::catcode), 4> codes{student.catcode, student.edqcode, student.hadcode,
                                                               student.mincode};
        for (const auto& code : codes) {
            if (code.isBlank())
                continue;
            // The key is a string of its own because `codes` lasts for only one result.
            // counts.size() is read before the push, so it is the very place the new row will
            // take.
            const auto [place, isNew] = placeOfCode.try_emplace(std::string(code.view()), counts.size());
            if (isNew)
                counts.push_back({.catcode = code, .cat = code.str().left(2), .catname = categories(code).catname});
            add(counts[place->second], student, result.stdstatus == status::passed);
        }
        progress.report([&] { return "State Level Examination All Categories :- " + student.mincode.str(); });
    }
    return List(std::move(counts)).orderedBy(&CategoryCount::cat);
}

} // namespace zemra::results
