/*
 * Checks that the exam time table treats the papers of one date as a group, from typing them in
 * through correction to deletion. The row of 8 June that is there beforehand matters later,
 * because the new paper joins its group.
 */
#include "enrolment/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using T = tbextmst;

TEST(TimeTable, KeepsThePapersOfOneDateAsAGroup) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.coumst, {{"C1", "WELDING"}});
    office.add(tables.coumst2, {{"C1", "ARC", "01"}, {"C1", "GAS", "02"}});
    office.add(tables.extmst, {{2025, 6, "June", QDate(2026, 6, 9), "C2", "OTHER DAY"},
                               {2025, 5, "May", QDate(2026, 6, 8), "C2", "SAME DAY"}});
    const auto stored = [&] {
        return lines(tables.extmst, &T::exyear, &T::exmonth, &T::subname, &T::typecode, &T::extime);
    };
    Clerk clerk(office);
    clerk.open(enrolment::openTimeTable);

    clerk.press("Save");
    clerk.expectMessage("Information", "Exam Year Should Not Be Empty ..... ");
    clerk.keys("2026\rJun\r\r08062026\r10 am\rc1\ra\r\r\r2 pm\r\ra\r\r\r");
    clerk.expectMessage("Information", "Subject Already Selected ..... ");
    clerk.keys("g\r\r\r");
    // The line without a course code shows in the grid but is left out at Save, so ARC alone is
    // stored.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|10 AM|C1|WELDING|ARC", "2|2 PM|||GAS"));
    clerk.press("Save");
    EXPECT_THAT(stored(), ElementsAre("2025|6|OTHER DAY||", "2025|5|SAME DAY||", "2026|6|ARC|01|10 AM"));

    clerk.doubleClick("Grid11", 1);
    EXPECT_FALSE(clerk.enabled("txtexdate"));
    clerk.doubleClick("Grid12", 1);
    clerk.keys("11 am\r\r\r\r");
    clerk.press("Save");
    // The group is saved under May 2025, the period of SAME DAY, so ARC moves from 2026|6 to
    // 2025|5.
    EXPECT_THAT(stored(), ElementsAre("2025|6|OTHER DAY||", "2025|5|SAME DAY||", "2025|5|ARC|01|11 AM"));

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("09/06/2026|2025|June|OTHER DAY"));
    EXPECT_THAT(lines(tables.extmst.audit, &T::extime), ElementsAre("", "10 AM", "", "11 AM"));
}

} // namespace
} // namespace zemra::test
