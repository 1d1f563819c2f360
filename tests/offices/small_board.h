/*
 * Fills a test office with a few regions, districts, institutes, courses and students, and gives
 * the tests a clerk to work its screens. The tests state their expected sums from these rows, so a
 * row added or changed here alters results in several of them. Special cases belong in the test
 * that needs them.
 */
#pragma once

#include "offices/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {

// A board small enough to count by hand. The codes 1 and 10 show up any match on the beginning of a code.
class SmallBoard : public testing::Test {
protected:
    SmallBoard() {
        office.add(tables.regmst, {{"R", "NORTH"}, {"R2", "SOUTH"}});
        // Districts and institutes are added out of order, so that a list in order of code shows
        // that the screen sorted it.
        office.add(tables.dismst, {{"R", "2", "VALE"}, {"R", "1", "HILL"}, {"R2", "10", "COAST"}});
        office.add(tables.intmst, {{"R", "1", "T", "I2", "", "BETA"},
                                   {"R", "1", "T", "I1", "", "ALPHA"},
                                   {"R", "1", "T", "I3", "", "NO STUDENTS"},
                                   {"R", "2", "T", "I4", "", "DELTA"},
                                   {"R2", "10", "T", "I10", "", "OMEGA"}});
        office.add(tables.coumst, {{"A", "WELDING", "1 YEAR"}, {"B", "WIRING"}, {"C", "PLUMBING"}});
        office.add(tables.intcoump, {{"I1", "1", "T", "R", "B", 20},
                                     {"I1", "1", "T", "R", "A", 30},
                                     {"I2", "1", "T", "R", "A", 15},
                                     {"I4", "2", "T", "R", "GONE", 5},
                                     {"I10", "10", "T", "R2", "A", 40}});
        office.add(tables.entran,
                   {student("ASHA", "R", "1", "I2", "A", "NW"), student("BALA", "R", "1", "I1", "B", "EX"),
                    student("CHITRA", "R", "1", "I1", "A", "NW"), student("DEV", "R", "1", "I1", "B", "AE"),
                    student("ESHA", "R", "2", "I4", "C", "RE"), student("FARID", "R2", "10", "I10", "A", "NW")});
    }

    // The codes are not checked against each other, so a test can place a student in an institute
    // of another district.
    static tbentran student(const char* name, const char* regcode, const char* discode, const char* inscode,
                            const char* coucode, const char* entype) {
        return {.admonth = 7,
                .adyear = 2025,
                .coucode = coucode,
                .inscode = inscode,
                .discode = discode,
                .regcode = regcode,
                .apfname = name,
                .entype = entype,
                .adcmonth = "July",
                .excmonth = "June",
                .exmonth = 6,
                .exyear = 2026};
    }

    // Members are built in the order declared: tables and clerk both need office to exist first.
    TestOffice office;
    const Tables& tables = office.tables;
    Clerk clerk{office};
};

} // namespace zemra::test
