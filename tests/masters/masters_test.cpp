/*
 * Works the master screens for regions, districts, talukas, institutes, courses and sanctioned
 * intake as a clerk would, by keys, buttons and double clicks, and then compares the grids with
 * the stored tables. Enter ends a field and moves on, and at the last field it leads to saving. A
 * double click on a grid row loads that record, so that the next save changes it instead of adding
 * one. A change or a deletion first puts the earlier row into the table's audit copy, while a new
 * entry leaves none. The steps of a test build on each other, as the screen keeps its fields and
 * focus between them.
 */
#include "masters/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RegionMaster, EntersChangesAndDeletesWithAuditCopies) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open(masters::openRegionMaster);

    clerk.press("Save");
    clerk.expectMessage("Information", "Region Name Should Not Be Empty ..... ");
    // Code, name, and a last Enter that saves. Letters typed small are stored as capitals.
    clerk.keys("w1\rwest\r\r");
    clerk.keys("e1\reast\r\r");
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("E1|EAST", "W1|WEST"));
    EXPECT_THAT(office.tables.regmst.audit.all(), IsEmpty());

    // A taken code is refused as soon as its field is left, and the field is cleared.
    clerk.keys("w1\r");
    clerk.expectMessage("Information", "Region Code   Already Defined ..... ");
    EXPECT_EQ(clerk.text("txtregcode"), "");

    // The grid is sorted by code, so row 1 is W1 although it was entered first. With the code
    // locked, typing starts in the name.
    clerk.doubleClick("Grid11", 1);
    EXPECT_FALSE(clerk.enabled("txtregcode"));
    clerk.keys("western\r\r");
    clerk.doubleClick("Grid11", 0);
    clerk.press("Delete");
    // Answering No keeps E1 loaded, so the deletion that follows still has its record.
    clerk.expectMessage("Warning", "Delete ! Are You Sure ?", "No");
    clerk.deleteLoaded();

    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("W1|WESTERN"));
    // The audit holds the rows as they were before: WEST from the change and EAST from the
    // deletion.
    EXPECT_THAT(lines(office.tables.regmst.audit, &tbregion::regcode, &tbregion::regname),
                ElementsAre("W1|WEST", "E1|EAST"));
    EXPECT_EQ(office.tables.regmst.audit.all()[0].datetm.value(), office.now());
}

TEST(RegionMaster, SaveRefusesACodeThatAnotherProgramTookMeanwhile) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open(masters::openRegionMaster);
    // The code is still free when its field is left. The row added next takes it, so Save has to
    // look again and can't rely on the first check. The typed name stays on the screen and the
    // other row is untouched.
    clerk.keys("01\rNORTH\r");
    office.add(office.tables.regmst, {{"01", "THEIRS"}});

    clerk.press("Save");
    clerk.expectMessage("Information", "Region Code   Already Defined ..... ");
    EXPECT_EQ(clerk.text("txtregname"), "NORTH");
    EXPECT_THAT(lines(office.tables.regmst, &tbregion::regname), ElementsAre("THEIRS"));
}

TEST(DistrictMaster, KeepsCodesUniqueOverAllRegionsAndMovesADistrict) {
    TestOffice office;
    office.add(office.tables.regmst, {{"R1", "NORTH"}, {"R2", "SOUTH"}});
    Clerk clerk(office);
    clerk.open(masters::openDistrictMaster);

    clerk.keys("r9\r");
    clerk.expectMessage("Information", "Region Code Not Found ..... ");
    // An empty region is let through while typing and stopped only at Save. The district and its
    // name stay typed, so r1 and a few Enters are enough to save them.
    clerk.keys("\rd1\rhills\r\r");
    clerk.expectMessage("Information", "Region Code Should Not Be Empty ..... ");
    clerk.keys("r1\r\r\r\r");
    // D1 exists under R1 and is refused under R2 as well, because the code alone must be unique.
    clerk.keys("r2\rd1\r");
    clerk.expectMessage("Information", "District Code   Already Defined ..... ");

    clerk.doubleClick("Grid11", 0);
    // The region of a loaded district stays open to change, which moves D1 from R1 to R2. The
    // audit therefore shows R1 from the move and R2 from the deletion.
    clerk.type("txtregcode", "r2\r\r\r");
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("R2|SOUTH|D1|HILLS"));
    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(office.tables.dismst.all(), IsEmpty());
    EXPECT_THAT(lines(office.tables.dismst.audit, &tbdistrict::regcode), ElementsAre("R1", "R2"));
}

TEST(TalukaMaster, TakesTheRegionFromTheDistrict) {
    TestOffice office;
    office.add(office.tables.regmst, {{"R1", "NORTH"}});
    office.add(office.tables.dismst, {{"R1", "D1", "HILLS"}});
    Clerk clerk(office);
    clerk.open(masters::openTalukaMaster);

    clerk.keys("d1\r");
    EXPECT_EQ(clerk.texts({"txtdisname", "txtregcode", "txtregname"}), "HILLS|R1|NORTH");
    // An unknown district must also clear the names and region that the last one filled in, or
    // they would seem to belong to the new code.
    clerk.type("txtdiscode", "d9\r");
    clerk.expectMessage("Information", "District Code Not Found ..... ");
    EXPECT_EQ(clerk.texts({"txtdisname", "txtregcode", "txtregname"}), "||");
    // The fourth Enter saves and the fifth passes the empty district field, so T1 is refused even
    // with no district typed.
    clerk.keys("d1\rt1\rridge\r\r\rt1\r");
    clerk.expectMessage("Information", "Taluka Code   Already Defined ..... ");

    // Added while the screen is open and found all the same. Moving the taluka to D2 also changes
    // its region to R2, which the clerk never types.
    office.add(office.tables.dismst, {{"R2", "D2", "COAST"}});
    clerk.doubleClick("Grid11", 0);
    clerk.type("txtdiscode", "d2\r\r\r");
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("R2|D2|COAST|T1|RIDGE"));
    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(office.tables.talmst.all(), IsEmpty());
    EXPECT_THAT(lines(office.tables.talmst.audit, &tbtaluka::regcode, &tbtaluka::discode),
                ElementsAre("R1|D1", "R2|D2"));
}

TEST(InstituteMaster, EntersUnderATalukaAndClosesRatherThanDeletes) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.talmst, {{"R1", "D1", "T1", "RIDGE"}});
    // OLD carries R0 and D0 although its taluka T1 now lies in R1 and D1. Saving it again must
    // keep the old codes.
    office.add(tables.intmst, {{"R0", "D0", "T1", "OLD", "GT", "MOVED LONG AGO"}});
    Clerk clerk(office);
    clerk.open(masters::openInstituteMaster);

    // The first Enter skips the taluka, which is missed only at Save. The other fields stay
    // filled, so typing t1 is enough to save afterwards.
    clerk.keys("\rnew\rpolytechnic\ra\rb\rc\rpv\r\r\r");
    clerk.expectMessage("Information", "Taluka Code Should Not Be Empty ..... ");
    clerk.keys("t1\r");
    clerk.press("Save");
    clerk.type("txtinsname", "again");
    clerk.type("txtinscode", "new\r");
    clerk.expectMessage("Information", "Institution Already Defined ..... ");
    EXPECT_EQ(clerk.text("txtinsname"), "");

    clerk.doubleClick("Grid11", 0);
    for (const char* locked : {"txttalcode", "txtinscode", "Delete"})
        EXPECT_FALSE(clerk.enabled(locked)) << locked;
    // Closing sets actclo from A to C on the stored row and keeps the institute in the table. The
    // Enter after it completes the save.
    clerk.press("Close");
    clerk.keys("\r");
    // Saved without any change, OLD still gets an audit copy, and its stored row keeps R0, D0 and
    // GT.
    clerk.doubleClick("Grid11", 1);
    clerk.press("Save");

    EXPECT_THAT(lines(tables.intmst, &tbintmst::regcode, &tbintmst::discode, &tbintmst::inscode, &tbintmst::instype,
                      &tbintmst::insadd1, &tbintmst::insadd2, &tbintmst::insadd3, &tbintmst::actclo),
                ElementsAre("R0|D0|OLD|GT||||", "R1|D1|NEW|PV|A|B|C|C"));
    EXPECT_THAT(lines(tables.intmst.audit, &tbintmst::inscode, &tbintmst::actclo), ElementsAre("NEW|A", "OLD|"));
}

TEST(CourseMaster, EntersANewCourseWithTheLinesThatHaveAType) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open(masters::openCourseMaster);

    // ARC gets the type theory through t and is stored with marks 100 and 35. GAS is given no
    // type, so Save leaves it out.
    clerk.keys("c1\rwelding\r\rarc\rt\r\r100\r35\r\rgas\r\r\r\r\r");
    clerk.press("Save");
    clerk.keys("c1\r");
    clerk.expectMessage("Information", "Course Code   Already Defined ..... ");
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("C1|WELDING|"));
    EXPECT_THAT(lines(office.tables.coumst2, &tbcourse2::subname, &tbcourse2::maxmarks, &tbcourse2::minmarks),
                ElementsAre("ARC|100|35"));
    EXPECT_THAT(office.tables.coumst.audit.all(), IsEmpty());
}

TEST(CourseMaster, RewritesThePapersAsAGroupAndKeepsTheNote) {
    TestOffice office;
    office.add(office.tables.coumst, {{"C1", "WELDING", "1 YEAR", 12, "A NOTE"}});
    office.add(office.tables.coumst2, {{"C1", "ARC", "01", 100, 35}, {"C1", "GAS", "02", 50, 20}});
    Clerk clerk(office);
    clerk.open(masters::openCourseMaster);

    clerk.doubleClick("Grid11", 0);
    clerk.pick("Popdu1", "6");
    // Adds a third line, where o selects ORAL, stored under code 05.
    clerk.keys("safety\ro\r\r25\r10\r\r");
    clerk.doubleClick("Grid12", 0);
    clerk.keys("\b");
    clerk.press("Add Subject");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1||THEORY|100|35", "2|GAS|PRACTICAL|50|20", "3|SAFETY|ORAL|25|10"));
    clerk.press("Save");

    const Tables& tables = office.tables;
    // The duration changes both the name and the months, from 12 to 6, while the note, which this
    // test never types, must survive the rewrite.
    EXPECT_THAT(lines(tables.coumst, &tbcourse::durname, &tbcourse::durmonth, &tbcourse::note),
                ElementsAre("6 MONTH|6|A NOTE"));
    EXPECT_THAT(lines(tables.coumst2, &tbcourse2::coucode, &tbcourse2::subname, &tbcourse2::typecode),
                ElementsAre("C1|GAS|02", "C1|SAFETY|05"));
    // GAS did not change but is copied too, since the papers are replaced together and not one by
    // one.
    EXPECT_THAT(lines(tables.coumst2.audit, &tbcourse2::subname), ElementsAre("ARC", "GAS"));

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(tables.coumst2.all(), IsEmpty());
    EXPECT_THAT(lines(tables.coumst.audit, &tbcourse::durname), ElementsAre("1 YEAR", "6 MONTH"));
}

TEST(SanctionedIntake, AddsBesideATypedInstituteAndRewritesALoadedOne) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.intmst, {{"R1", "D1", "T1", "I1", "", "FIRST"}});
    office.add(tables.coumst, {{"C1", "WELDING"}, {"C2", "FITTING"}});
    // I2 has no institute row, and I1 stands here under D0, T0 and R0, unlike in its master row.
    // The two sets of codes show which source a save uses.
    office.add(tables.intcoump, {{"I2", "D2", "T2", "R2", "C1", 5}, {"I1", "D0", "T0", "R0", "C1", 10}});
    const auto stored = [](const auto& table) {
        return lines(table, &tbintcou::inscode, &tbintcou::discode, &tbintcou::talcode, &tbintcou::regcode,
                     &tbintcou::coucode, &tbintcou::intake);
    };
    Clerk clerk(office);
    clerk.open(masters::openSanctionedIntake);

    clerk.press("Save");
    clerk.expectMessage("Information", "Institute Code Should Not Be Empty ..... ");
    clerk.keys("i1\rc9\r");
    clerk.expectMessage("Information", "Course Code Not Found ..... ");
    // With no line selected there is nothing to delete, and the button goes off after the message.
    clerk.press("Delete Course");
    clerk.expectMessage("Information", "Invalid Selection ..... ");
    EXPECT_FALSE(clerk.enabled("Delete Course"));
    // C1 gets an intake of 20. The 7 has no course and reaches no stored row, and C2 without a
    // figure is stored as 0.
    clerk.keys("c1\r20\r\r\r7\r\rc2\r\r\r");
    clerk.press("Save");
    // A typed institute takes D1, T1 and R1 from its master row, and its courses are added beside
    // the older C1 row, so nothing needs an audit copy.
    EXPECT_THAT(stored(tables.intcoump),
                ElementsAre("I2|D2|T2|R2|C1|5", "I1|D0|T0|R0|C1|10", "I1|D1|T1|R1|C1|20", "I1|D1|T1|R1|C2|0"));
    EXPECT_THAT(tables.intcoump.audit.all(), IsEmpty());
    EXPECT_EQ(clerk.texts({"txtinscode", "txtinsname", "txtdiscode"}), "||");

    clerk.doubleClick("Grid11", 2);
    EXPECT_FALSE(clerk.enabled("txtinscode"));
    // Removes the C1 line with 20. The other lines keep their numbers, so the grid goes 1, 3 and
    // the added line becomes 4.
    clerk.doubleClick("Grid12", 1);
    clerk.press("Delete Course");
    clerk.keys("c2\r30\r\r");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|C1|WELDING|10", "3|C2|FITTING|0", "4|C2|FITTING|30"));
    clerk.press("Save");
    // A loaded institute is rewritten as a whole. All its rows now carry D0, T0 and R0, as its
    // first stored row did, and not the codes of the master row. Its three earlier rows go to the
    // audit.
    EXPECT_THAT(stored(tables.intcoump),
                ElementsAre("I2|D2|T2|R2|C1|5", "I1|D0|T0|R0|C1|10", "I1|D0|T0|R0|C2|0", "I1|D0|T0|R0|C2|30"));
    EXPECT_THAT(stored(tables.intcoump.audit),
                ElementsAre("I1|D0|T0|R0|C1|10", "I1|D1|T1|R1|C1|20", "I1|D1|T1|R1|C2|0"));

    clerk.doubleClick("Grid11", 3);
    // The report covers all institutes, not just the loaded one: I1 has 10 + 0 + 30 = 40, and the
    // 5 of I2 makes 45.
    clerk.press("Report");
    EXPECT_THAT(clerk.readPreview("qvrpincomp")[0],
                ContainsPattern("I1 - FIRST.*Institute Total 40.*I2.*Grand Total 45"));
    EXPECT_THAT(clerk.rows("Grid12"), IsEmpty());

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("I2||C1|5"));
    // Deleting I1 removes its three rows together, which adds three copies to the three from the
    // rewrite.
    EXPECT_EQ(tables.intcoump.audit.all().size(), 6);
}

} // namespace
} // namespace zemra::test
