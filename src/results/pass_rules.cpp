#include "results/pass_rules.h"

namespace zemra::results {
namespace {

// The nearest whole number, a half going up.
int64_t nearest(int64_t dividend, int64_t divisor) {
    return (2 * dividend + divisor) / (2 * divisor);
}

// Marks out of a maximum, compared exactly with a percentage in hundredths: 44'50 is 44.50 %. Out of nothing, 0 %.
struct Score {
    int64_t marks;
    int64_t maximum;

    bool reaches(int percentage) const { return maximum > 0 && marks * 100'00 >= maximum * percentage; }
    bool exceeds(int percentage) const { return maximum > 0 && marks * 100'00 > maximum * percentage; }
};

struct Class {
    const char* grade;
    int from;
    bool reachedByCondonation;
};

constexpr std::array classes{
    Class{grade::distinction, 75'00, true},
    Class{grade::firstClass, 60'00, true},
    Class{grade::secondClass, 45'00, true},
    Class{grade::passClass, 35'00, false},
};

// What the rules ask about a student's papers.
struct Tally {
    int maximum = 0;
    int minimum = 0;
    int obtained = 0;
    int failedPapers = 0;
    int theoryShortfall = 0;
    bool practicalFailed = false;
    bool termWorkFailed = false;
};

// Every paper must reach its minimum. A KDPH paper counts in no total.
Tally tallyOf(const std::vector<Paper>& papers) {
    Tally tally;
    for (const Paper& paper : papers) {
        if (paper.failed()) {
            ++tally.failedPapers;
            tally.theoryShortfall += paper.type == paperType::theory ? paper.shortfall() : 0;
            tally.practicalFailed |= paper.type == paperType::practical;
            tally.termWorkFailed |= paper.type == paperType::termWork;
        }
        if (paper.type != paperType::kdph) {
            tally.maximum += paper.maximum;
            tally.minimum += paper.minimum;
            tally.obtained += paper.marks;
        }
    }
    return tally;
}

// Subject condonation: a shortfall in theory of up to 1 % of the total maximum is forgiven to a student who passed the
// practicals and holds 45 %.
bool earnsSubjectCondonation(const Tally& tally) {
    const int64_t limit = nearest(tally.maximum, 100);
    return tally.theoryShortfall <= limit && !tally.practicalFailed
           && Score{tally.obtained, tally.maximum}.reaches(45'00);
}

// The totals and the percentage. Condoned marks count in both.
Result totalled(const Tally& tally, bool theoryCondoned) {
    const int obtained = tally.obtained + (theoryCondoned ? tally.theoryShortfall : 0);
    return {.totalMaximum = tally.maximum,
            .totalMinimum = tally.minimum,
            .totalObtained = obtained,
            .percentage = percentageOf(obtained, tally.maximum),
            .theoryCondoned = theoryCondoned};
}

void declare(Result& result, const char* grade, const char* status) {
    result.grade = grade;
    result.status = status;
}

// The highest class that the total reaches. Below the lowest, the student has neither grade nor status.
void awardClass(Result& result) {
    const Score score{result.totalObtained, result.totalMaximum};
    for (const Class& each : classes)
        if (score.reaches(each.from))
            return declare(result, each.grade, status::passed);
}

// Grade condonation: a student from 0.50 % to 0.01 % short of a class is lifted exactly to its boundary. So 44.50 % and
// 44.99 % become 45 %, but 44.9902 % does not.
void condoneGrade(Result& result) {
    const Score score{result.totalObtained, result.totalMaximum};
    for (const Class& each : classes)
        if (each.reachedByCondonation && score.reaches(each.from - 50) && !score.exceeds(each.from - 1)) {
            result.gradeCondoned = true;
            result.gradeCondonation = int(nearest(score.maximum * each.from - score.marks * 100'00, 100'00));
            result.percentage = {each.from};
            declare(result, each.grade, status::passed);
        }
}

// Failed term work holds the result, whatever else the student did.
void holdForTermWork(Result& result, const Tally& tally) {
    if (tally.termWorkFailed)
        declare(result, grade::heldForTermWork, status::held);
}

void giveNoPercentageIfFailed(Result& result) {
    if (std::string_view(result.status) == status::failed)
        result.percentage = {};
}

} // namespace

Result declaredResult(const std::vector<Paper>& papers) {
    // One paper marked "NR" withholds everything: nothing is tested or added up.
    if (std::ranges::any_of(papers, &Paper::withheld))
        return {.grade = grade::held, .status = status::held};

    // Subject condonation passes the student altogether: a failed oral, continuous evaluation or KDPH paper is then
    // overlooked, though it is given no marks.
    const Tally tally = tallyOf(papers);
    const bool condoned = tally.failedPapers > 0 && earnsSubjectCondonation(tally);
    Result result = totalled(tally, condoned);
    if (tally.failedPapers == 0 || condoned) {
        awardClass(result);
        condoneGrade(result);
    } else {
        declare(result, grade::fail, status::failed);
    }
    holdForTermWork(result, tally);
    giveNoPercentageIfFailed(result);
    return result;
}

Result revaluedResult(const std::vector<Paper>& papers) {
    // Only a single failed paper is condoned, only in theory, and no grade condonation follows it.
    const Tally tally = tallyOf(papers);
    const bool condoned = tally.failedPapers == 1 && tally.theoryShortfall > 0 && earnsSubjectCondonation(tally);
    Result result = totalled(tally, condoned);
    if (tally.failedPapers == 0) {
        awardClass(result);
        condoneGrade(result);
    } else if (condoned) {
        awardClass(result);
    } else {
        declare(result, grade::fail, status::failed);
    }
    holdForTermWork(result, tally);

    // Remarks are not read. Absent and withheld papers stand at 0, and any paper at 0 holds the result at its grade.
    if (std::ranges::any_of(papers, [](const Paper& paper) { return paper.marks == 0; }))
        result.status = status::held;
    giveNoPercentageIfFailed(result);
    return result;
}

Hundredths percentageOf(int part, int whole) {
    return {whole > 0 ? nearest(part * int64_t(100'00), whole) : 0};
}

} // namespace zemra::results
