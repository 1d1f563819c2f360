/*
 * Turns a calculated Result into field values for storage. StoredResult::of() fits the percentage
 * and the totals to their fields and returns a fresh value, while storeMarks() writes straight
 * into the caller's row, one paper at a time.
 */
#include "results/stored_result.h"

namespace zemra::results {
namespace {

template <class Field>
void storeTotal(int total, Field& field) {
    if (total <= 999)
        field = total;
}

// From 100 % on the field has room for one decimal. Only grace marks can carry a student beyond it.
Hundredths storable(Hundredths percentage) {
    // Rounds to the nearest tenth with halves going up: 100.47 is 10047, which becomes 10052 / 10
    // * 10 = 10050, or 100.50.
    return percentage.count < 100'00 ? percentage : Hundredths{(percentage.count + 5) / 10 * 10};
}

} // namespace

StoredResult StoredResult::of(const Result& result) {
    StoredResult stored{.stdper = storable(result.percentage),
                        .stdgrade = result.grade,
                        .condgrade = result.gradeCondonation,
                        .stdstatus = result.status};
    storeTotal(result.totalMaximum, stored.totalmax);
    storeTotal(result.totalMinimum, stored.totalmin);
    storeTotal(result.totalObtained, stored.totalobt);
    if (result.gradeCondoned)
        stored.condtot = "CON";
    return stored;
}

void storeMarks(const Paper& paper, const Result& result, tbresult& row) {
    static const decltype(row.condsing) condoned = "@", notCondoned;
    const int condonation = result.condonationOf(paper);
    row.obtmarks = paper.marks;
    row.condmark = condonation;
    row.condsing = condonation > 0 ? condoned : notCondoned;
}

} // namespace zemra::results
