#include "masters/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(RegionMaster, EntersChangesAndDeletesWithAuditCopies) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open(masters::openRegionMaster);

    clerk.press("Save");
    clerk.expectMessage("Information", "Region Name Should Not Be Empty ..... ");
    clerk.keys("w1\rwest\r\r");
    clerk.keys("e1\reast\r\r");
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("E1|EAST", "W1|WEST"));
    EXPECT_THAT(office.tables.regmst.audit.all(), IsEmpty());

    clerk.keys("w1\r");
    clerk.expectMessage("Information", "Region Code   Already Defined ..... ");
    EXPECT_EQ(clerk.text("txtregcode"), "");

    clerk.doubleClick("Grid11", 1);
    EXPECT_FALSE(clerk.enabled("txtregcode"));
    clerk.keys("western\r\r");
    clerk.doubleClick("Grid11", 0);
    clerk.press("Delete");
    clerk.expectMessage("Warning", "Delete ! Are You Sure ?", "No");
    clerk.deleteLoaded();

    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("W1|WESTERN"));
    EXPECT_THAT(lines(office.tables.regmst.audit, &tbregion::regcode, &tbregion::regname),
                ElementsAre("W1|WEST", "E1|EAST"));
    EXPECT_EQ(office.tables.regmst.audit.all()[0].datetm.value(), office.now());
}

TEST(RegionMaster, SaveRefusesACodeThatAnotherProgramTookMeanwhile) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open(masters::openRegionMaster);
    clerk.keys("01\rNORTH\r");
    office.add(office.tables.regmst, {{"01", "THEIRS"}});

    clerk.press("Save");
    clerk.expectMessage("Information", "Region Code   Already Defined ..... ");
    EXPECT_EQ(clerk.text("txtregname"), "NORTH");
    EXPECT_THAT(lines(office.tables.regmst, &tbregion::regname), ElementsAre("THEIRS"));
}

TEST(CourseMaster, RewritesThePapersAsAGroupAndKeepsTheNote) {
    TestOffice office;
    office.add(office.tables.coumst, {{"C1", "WELDING", "1 YEAR", 12, "A NOTE"}});
    office.add(office.tables.coumst2, {{"C1", "ARC", "01", 100, 35}, {"C1", "GAS", "02", 50, 20}});
    Clerk clerk(office);
    clerk.open(masters::openCourseMaster);

    clerk.doubleClick("Grid11", 0);
    clerk.pick("Popdu1", "6");
    clerk.keys("safety\ro\r\r25\r10\r\r");
    clerk.doubleClick("Grid12", 0);
    clerk.keys("\b");
    clerk.press("Add Subject");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1||THEORY|100|35", "2|GAS|PRACTICAL|50|20", "3|SAFETY|ORAL|25|10"));
    clerk.press("Save");

    const Tables& tables = office.tables;
    EXPECT_THAT(lines(tables.coumst, &tbcourse::durname, &tbcourse::durmonth, &tbcourse::note),
                ElementsAre("6 MONTH|6|A NOTE"));
    EXPECT_THAT(lines(tables.coumst2, &tbcourse2::coucode, &tbcourse2::subname, &tbcourse2::typecode),
                ElementsAre("C1|GAS|02", "C1|SAFETY|05"));
    EXPECT_THAT(lines(tables.coumst2.audit, &tbcourse2::subname), ElementsAre("ARC", "GAS"));

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(tables.coumst2.all(), IsEmpty());
    EXPECT_THAT(lines(tables.coumst.audit, &tbcourse::durname), ElementsAre("1 YEAR", "6 MONTH"));
}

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

} // namespace
} // namespace zemra::test
