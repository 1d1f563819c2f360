/*
 * Plays a clerk at the fee entry form and checks the boxes, the stored ddinst rows and their audit
 * rows. Keystrokes fill the grid line by line, Save writes the lines, and a double click in Grid11
 * loads an institute's rows into Grid12 for change or deletion. Later steps build on the rows left
 * by earlier ones, so their order matters.
 */
#include "enrolment/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using D = tbddinst;

TEST(FeeEntry, CorrectingALoadedGroupDoesNotRedateTheFeesOfOtherExaminations) {
    TestOffice office(sample::Stage::Masters);
    Clerk clerk(office);
    clerk.open(enrolment::openFeeEntry, "010001");
    clerk.press("Save");
    clerk.expectMessage("Information", "Exam Month Should Not Be Empty ..... ");
    clerk.keys("Jun\r\r\rd1\r01022026\rstate bank\rfort\r100.1\r\r\r\r\r\r.2\r\rd2\r\r\r\r5\r\r");
    EXPECT_EQ(clerk.text("txttotdd"), "105.30");
    clerk.press("Save");
    clerk.keys("D\r\r2025\rd3\r\r\r\r7\r\r");
    clerk.press("Save");
    EXPECT_THAT(office.tables.ddinst.audit.all(), IsEmpty());

    // The loaded group spans both periods while the boxes show June 2026. Its total is 100.10 +
    // 5.00 + 7.00 = 112.10: the line of .20 had no number and was not stored.
    clerk.doubleClick("Grid11", 2);
    EXPECT_EQ(clerk.texts({"txtexcmonth", "txtadyear", "txttotdd"}), "June|2026|112.10");
    clerk.keys("d4\r\r\r\r9\r\r");
    clerk.doubleClick("Grid12", 1);
    // Blanking D2's number drops that line at Save.
    clerk.keys("\b\r\r\r\r\r\r");
    clerk.doubleClick("Grid12", 2);
    clerk.keys("\r\r\r\r8\r\r");
    clerk.pick("txtexcmonth", "Jul");
    clerk.press("Save");
    EXPECT_THAT(lines(office.tables.ddinst, &D::ddno, &D::adcmonth, &D::admonth, &D::adyear, &D::talcode, &D::ddamt),
                ElementsAre("D1|July|7|2026|011|100.10", "D3|December|12|2025|011|8.00", "D4|July|7|2026|011|9.00"));
    // Audit rows keep the old months, here 6 for D1 although it is now stored under July.
    EXPECT_THAT(lines(office.tables.ddinst.audit, &D::ddno, &D::admonth), ElementsAre("D1|6", "D2|6", "D3|12"));

    clerk.press("Report");
    EXPECT_THAT(clerk.readPreview("qvdlddar").front(),
                AllOf(HasSubstr("List Of DD / Challan For Institute 010001"),
                      HasSubstr("July 2026 D1 01/02/2026 STATE BANK FORT 100.10"), HasSubstr("Total 117.10")));
}

TEST(FeeEntry, WithoutACodeShowsEveryInstituteUntilOneIsLoaded) {
    TestOffice office(sample::Stage::Enrolled);
    Clerk clerk(office);
    const auto counted = [&] {
        return clerk.text("txtnw").toInt() + clerk.text("txtex").toInt() + clerk.text("txtae").toInt()
               + clerk.text("txtre").toInt();
    };
    clerk.open(enrolment::openFeeEntry, "");
    EXPECT_EQ(counted(), 240);
    EXPECT_EQ(clerk.rowCount("Grid11"), 16);
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Save");
    clerk.expectMessage("Information", "Institute Code Should Not Be Empty ..... ");

    clerk.doubleClick("Grid11", 2);
    clerk.deleteLoaded();
    EXPECT_EQ(clerk.text("txtinscode"), "010002");
    EXPECT_EQ(counted(), 30);
    EXPECT_EQ(clerk.rowCount("Grid11"), 0);
    // The loaded institute's two rows leave 14 of the 16, and both go to the audit.
    EXPECT_EQ(office.tables.ddinst.all().size(), 14);
    EXPECT_THAT(lines(office.tables.ddinst.audit, &D::inscode), ElementsAre("010002", "010002"));
}

} // namespace
} // namespace zemra::test
