/*
 * Runs the intake and course reports through a Clerk and checks what reaches the grid, the print
 * preview and the workbook. Each office is filled before its screen opens, often in an order the
 * report must not keep and with codes that have no master row, to show how such rows are listed
 * and counted. Several tests go on to a second output, because a screen may clear its input or
 * keep the list it processed before.
 */
#include "masters/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With no district typed the report covers them all, 600 in total; district 02 alone gives 150.
// The sheet has five heading lines, 30 rows and three closing lines, the last of which is the
// total.
TEST(DistrictIntakeReport, PrintsAndExportsTheDistrictTyped) {
    TestOffice office(sample::Stage::Masters, {.institutes = 40});
    Clerk clerk(office);
    clerk.open(masters::openDistrictIntakeReport);

    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvdsirt").back(), HasSubstr("Grand Total 600"));

    clerk.type("txtdiscode", "02\r");
    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_EQ(sheet.size(), 5 + 30 + 3);
    EXPECT_EQ(sheet.back(), "|||Total|150");
    EXPECT_EQ(clerk.text("txtdiscode"), "");
}

TEST(IntakeMatrix, HasAColumnForEveryDistrictInCodeOrder) {
    TestOffice office;
    std::vector<tbdistrict> districts;
    // Stored from 69 down to 10, so the column order can't come from the order of the rows.
    for (int code = 69; code >= 10; --code)
        districts.push_back({"R1", QString::number(code), "D" + QString::number(code)});
    office.add(office.tables.dismst, districts);
    office.add(office.tables.coumst, {{"C1", "WELDING"}});
    office.add(office.tables.intcoump, {{"I3", "11", "", "", "C1", 20},
                                        {"I2", "69", "", "", "C1", 7},
                                        {"I4", "11", "", "", "C1", 5},
                                        {"I1", "XX", "", "", "C2", 9}});
    Clerk clerk(office);
    clerk.open(masters::openIntakeMatrix);

    clerk.keys("\r");
    // The grid shows the first five districts, D10 to D14. C1 has 20 + 5 = 25 under D11. The 9 of
    // C2 belongs to XX, which has no column, so that row stays at zero.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("C2||0|0|0|0|0", "C1|WELDING|0|25|0|0|0"));
    clerk.keys("\r");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_THAT(sheet[3], MatchesPattern("Course Code.Course Name.D10.D11.*D69.Total"));
    // D10 is 0, D11 is 25, the 57 districts D12 to D68 are 0 and D69 is 7. The total is 25 + 7 =
    // 32, without the 9 under XX.
    EXPECT_EQ(sheet.back(), "Total||0|25|" + QString("0|").repeated(57).toStdString() + "7|32");
    EXPECT_EQ(clerk.rowCount("Grid12"), 0);
    EXPECT_EQ(clerk.focus(), "cmdproc");
}

TEST(CourseDurationReport, PrintsAndExportsTheDurationPicked) {
    TestOffice office;
    office.add(office.tables.coumst, {{"C1", "WELDING", "1 YEAR"}, {"C2", "FITTING", "6 MONTH"}});
    // C0 has no course row and is still listed, with a blank name and duration. The grid sorts by
    // course code and leaves GAS before ARC, as stored.
    office.add(office.tables.coumst2, {{"C2", "FILING"}, {"C1", "GAS"}, {"C0", "STRAY"}, {"C1", "ARC"}});
    Clerk clerk(office);
    clerk.open(masters::openCourseDurationReport);
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("C0||STRAY|", "C1|WELDING|GAS|1 YEAR", "C1|WELDING|ARC|1 YEAR",
                                                  "C2|FITTING|FILING|6 MONTH"));

    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvdscrt")[0], ContainsPattern("Duration : As On 05/03/2026.*STRAY.*ARC.*FILING"));
    clerk.pick("popdu1", "6");
    clerk.press("Excel");
    EXPECT_THAT(clerk.readWorkbook(),
                ElementsAre("ZEMRA", "List Of Course & Subjects       Duration : 6 MONTH      As On 05/03/2026", "",
                            "Course Code|Course Name|Subject|Duration", "", "C2|FITTING|FILING|6 MONTH", "", "", ""));
}

TEST(InstituteIntakeList, SumsAndNamesTheDistrictThatWasProcessed) {
    TestOffice office;
    // Code 1 is also the start of code 10, so a match on the first character would let the 7 of I3
    // into the list for district 1.
    office.add(office.tables.dismst, {{"R1", "1", "HILLS"}, {"R1", "10", "COAST"}});
    office.add(office.tables.intcoump,
               {{"I2", "1", "", "", "C1", 20}, {"I3", "10", "", "", "C1", 7}, {"I1", "1", "", "", "C2", 5}});
    Clerk clerk(office);
    clerk.open(masters::openInstituteIntakeList);

    clerk.keys("1\r\r");
    EXPECT_THAT(clerk.rows("Grid2"), ElementsAre("I1||C2||5", "I2||C1||20"));
    // Typing another code without processing it must not change the sheet: it still names HILLS
    // and totals 20 + 5 = 25.
    clerk.type("txtdiscode", "10\r");
    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_EQ(sheet[2], "District :- HILLS");
    EXPECT_EQ(sheet.back(), "||||25");
    EXPECT_FALSE(clerk.visible("Grid2"));
}

TEST(ShortfallReport, ListsCoursesBelowTheRoundedThreshold) {
    TestOffice office;
    office.add(office.tables.dismst, {{"R1", "D1", "HILLS"}});
    // The figures fit a threshold of 60 percent, rounded to the nearest whole: 9 gives 5 and 4
    // gives 2, which A and C just reach, while 11 gives 7 and 3 gives 2, which B and D miss by
    // one. E, with no intake and no students, is not below its threshold.
    for (const auto& [coucode, intake, students] :
         {std::tuple{"A", 9, 5}, {"B", 11, 6}, {"C", 4, 2}, {"D", 3, 1}, {"E", 0, 0}}) {
        office.add(office.tables.intcoump, {{"I1", "D1", "", "", coucode, intake}});
        office.add(office.tables.entran,
                   std::vector(students, tbentran{.coucode = coucode, .inscode = "I1", .discode = "D1"}));
    }
    office.add(office.tables.intcoump, {{"I2", "D2", "", "", "B", 50}});
    // Students whose own district differs from their institute's. With D1 typed, neither is
    // counted for B at I1, which stays at 6.
    office.add(office.tables.entran, {{.coucode = "B", .inscode = "I1", .discode = "D2"},
                                      {.coucode = "B", .inscode = "I2", .discode = "D1"}});
    Clerk clerk(office);
    clerk.open(masters::openShortfallReport);

    clerk.keys("d1\r\r\r");
    EXPECT_THAT(clerk.readPreview("qvintrt")[0], ContainsPattern("1 B 11 7 6.*2 D 3 2 1.*Grand Total 14 9 7"));
    EXPECT_TRUE(clerk.visible("Grid12"));
    EXPECT_EQ(clerk.rowCount("Grid12"), 5);
    EXPECT_FALSE(clerk.enabled("Excel"));

    // Now no district limits the list. The student under D2 brings B at I1 to 7, which meets the
    // threshold, so it drops out, and B at I2 appears with one student of 50. The totals are 3 +
    // 50 = 53 and 1 + 1 = 2.
    clerk.press("Process");
    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_THAT(Lines(sheet.begin() + 5, sheet.end()),
                ElementsAre("I1||D||3|1", "I2||B||50|1", "", "", "|||Total|53|2"));
}

} // namespace
} // namespace zemra::test
