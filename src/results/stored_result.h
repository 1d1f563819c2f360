#pragma once

// How a result is written into the rows of `tbresult` and `tbresult2`.

#include "results/pass_rules.h"

namespace zemra::results {

// What stands alike on a student's row and on each of his paper rows: dbf::copyFields(StoredResult::of(result), row)
struct StoredResult {
    // A total above 999 is left blank; the paper rows still add up to it.
    static StoredResult of(const Result& result);

    decltype(tbresult::totalmax) totalmax;
    decltype(tbresult::totalmin) totalmin;
    decltype(tbresult::totalobt) totalobt;
    decltype(tbresult::stdper) stdper;
    decltype(tbresult::stdgrade) stdgrade;
    decltype(tbresult::condgrade) condgrade;
    decltype(tbresult::condtot) condtot;
    decltype(tbresult::stdstatus) stdstatus;
};

// Writes the paper's marks, which condonation does not raise, and beside them its condonation marks and sign.
void storeMarks(const Paper& paper, const Result& result, tbresult& row);

} // namespace zemra::results
