/*
 * Works the exam centre and packet plan forms key by key, then compares the grids, messages,
 * printouts, stored rows and audit copies that result. Tests add what they need to the rows of
 * SmallBoard before they open a form. Steps within a test build on one another: the focus left by
 * one line decides where the next line's keys land. The order of rows in the expected tables is
 * part of the check.
 */
#include "small_board.h"

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto notSanctioned = "Course Code Is Not Sanctioned For This Institute ..... ";
// Spelt as the form shows it; a change here alone would fail the three checks that use it.
constexpr auto codeTaken = "Exam Center Coad Already Exist .....";

class ExamCentres : public SmallBoard {
protected:
    // The table is taken as auto so that the same columns can be read from excent2 and from its
    // audit copies.
    static Lines assignments(const auto& table) {
        return lines(table, &tbexcent2::excecode, &tbexcent2::inscode, &tbexcent2::coucode);
    }
};

TEST_F(ExamCentres, EntersChangesAndDeletesWithAuditCopies) {
    // AB1, entered below, is the beginning of AB12. A match on the beginning of a code would
    // change or delete this centre too.
    office.add(tables.excent, {{"May", 5, 2025, "10", "R2", "AB12", "OTHER"}});
    office.add(tables.excent2, {{"I1", "A", "AB12"}});
    clerk.open(offices::openExamCentres);
    clerk.press("Save");
    clerk.expectMessage("Information", "District Code Should Not Be Empty ..... ");

    // The Enters after Jun pass the month's number and the year, which the form fills in itself.
    clerk.keys("Jun\r\r\r1\rab1\rtown hall\ri1\ra\r\r");
    EXPECT_EQ(clerk.texts({"txtdisname", "txtregcode", "txtregname"}), "HILL|R|NORTH");
    clerk.keys("i1\ra\r\r");
    clerk.expectMessage("Information", "Institute & Course Already Added In Center ..... ");
    clerk.keys("\r\r\ri2\ra\r\r");
    // Row 2 stays empty after the refused duplicate. Printing and saving skip it, so I2 is number
    // 3 here but number 2 on paper.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I1|ALPHA|A|WELDING", "2||||", "3|I2|BETA|A|WELDING"));
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Exam Center Selection ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvdlexce"), ElementsAre(AllOf(HasSubstr("June 2026"), HasSubstr("AB1 - TOWN HALL"),
                                                                 HasSubstr("2 I2 BETA A WELDING"))));
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("AB1|TOWN HALL|1", "AB12|OTHER|10"));
    EXPECT_THAT(tables.excent.audit.all(), IsEmpty());

    clerk.doubleClick("Grid11", 0);
    EXPECT_FALSE(clerk.enabled("txtexcecode"));
    clerk.keys("i1\rb\r\r");
    // The code box is locked, so the Enter after the district leads to the name. District 10 also
    // brings its region, R2, in place of R.
    clerk.type("txtdiscode", "10\rschool\r");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Exam Center Selection ", "No");
    EXPECT_THAT(lines(tables.excent, &tbexcent::excename, &tbexcent::exmonth, &tbexcent::discode, &tbexcent::regcode),
                ElementsAre("OTHER|5|10|R2", "SCHOOL|6|10|R2"));
    EXPECT_THAT(assignments(tables.excent2), ElementsAre("AB12|I1|A", "AB1|I1|A", "AB1|I2|A", "AB1|I1|B"));

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("AB12|OTHER|10"));
    EXPECT_THAT(assignments(tables.excent2), ElementsAre("AB12|I1|A"));
    // The change copied the centre as it was before, TOWN HALL; the deletion copied it as last
    // saved, SCHOOL.
    EXPECT_THAT(lines(tables.excent.audit, &tbexcent::excename, &decltype(tables.excent)::Audit::datetm),
                ElementsAre("TOWN HALL|05/03/2026", "SCHOOL|05/03/2026"));
    // Two rows from before the change and three from before the deletion, as I1 with B was added
    // in between.
    EXPECT_THAT(assignments(tables.excent2.audit),
                ElementsAre("AB1|I1|A", "AB1|I2|A", "AB1|I1|A", "AB1|I2|A", "AB1|I1|B"));
}

TEST_F(ExamCentres, TakesOnlyACourseSanctionedToTheLinesInstitute) {
    clerk.open(offices::openExamCentres);
    clerk.type("txtcoucode", "a\r");
    clerk.expectMessage("Information", notSanctioned);
    clerk.type("txtinscode", "i2\rb\r");
    clerk.expectMessage("Information", notSanctioned);

    // B passes for I1, then the institute changes without an Enter. The button has to check the
    // pair again, since I2 is sanctioned A only.
    clerk.type("txtinscode", "i1\rb\r");
    clerk.type("txtinscode", "i2");
    clerk.press("Add Institute");
    clerk.expectMessage("Information", notSanctioned);
    EXPECT_EQ(clerk.focus(), "txtcoucode");
    EXPECT_THAT(clerk.rows("Grid12"), IsEmpty());
}

TEST_F(ExamCentres, RefusesATakenCodeInTheBoxesAndAtSave) {
    const auto take = [&](const char* code) { office.add(tables.excent, {{"May", 5, 2020, "10", "R2", code}}); };
    take("X1");
    clerk.open(offices::openExamCentres);
    // Small letters and a blank at the end still match X1.
    clerk.keys("Jun\r\r\r1\rx1 \r");
    clerk.expectMessage("Information", codeTaken);

    clerk.keys("x2\r");
    // X2 was free when its box was left, so it takes a second check, on leaving the name, to find
    // it taken.
    take("X2");
    clerk.keys("hall\r");
    clerk.expectMessage("Information", codeTaken);
    EXPECT_EQ(clerk.focus(), "txtexcename");
    EXPECT_EQ(clerk.text("txtexcecode"), "");

    clerk.type("txtexcecode", "x3\r\ri1\ra\r\r");
    take("X3");
    clerk.press("Save");
    clerk.expectMessage("Information", codeTaken);
    // A refused save keeps the typed row in the grid and stores no assignment under the centre
    // that took the code.
    EXPECT_EQ(clerk.rowCount("Grid12"), 1);
    EXPECT_THAT(tables.excent2.all(), IsEmpty());
}

class Packets : public SmallBoard {
protected:
    static Lines stored(const auto& table) {
        return lines(table, &tbqupack::discode, &tbqupack::excmonth, &tbqupack::exmonth, &tbqupack::exyear,
                     &tbqupack::coucode, &tbqupack::pk5, &tbqupack::pk20);
    }
};

TEST_F(Packets, EntersAPlanAndRefusesCountsThatCannotBeStored) {
    // A student without a course has a row and counts in the printed total, 1 + 2 + 2 = 5, but
    // that row is not stored.
    office.add(tables.entran, {student("NO COURSE", "R", "1", "I1", "", "NW")});
    clerk.open(offices::openPacketPlan);
    clerk.keys("Jun\r\r\r1\r");
    EXPECT_THAT(clerk.rows("Grid12"),
                ElementsAre("1|||1|0|0|0|0|0", "2|A|WELDING|2|0|0|0|0|0", "3|B|WIRING|2|0|0|0|0|0"));

    clerk.key(Qt::Key_Down);
    for (const char* refused : {"1000\r", "-1\r", "-\r"}) {
        clerk.keys(refused);
        clerk.expectMessage("Information", "Packets Should Be From 0 To 999 ..... ");
        EXPECT_EQ(clerk.currentCell("Grid12"), std::pair(1, 4));
    }
    // Five counts fill the row of A and the sixth starts that of B: 999 + 6 = 1005. No Enter
    // follows the 6, so Save must take in the cell still being edited.
    clerk.keys("999\r2\r3\r4\r5\r6");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Questionaire Packets ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvdlqupr"), ElementsAre(HasSubstr("Total 5 1005 2 3 4 5")));
    EXPECT_THAT(stored(tables.qupack), ElementsAre("1|June|6|2026|A|999|3", "1|June|6|2026|B|6|0"));
}

TEST_F(Packets, ReEnteringAsksFirstAndThePrintShowsWhatWasSaved) {
    constexpr auto question = "Do You Want To Re-Enter Questionaire Packets ";
    office.add(tables.qupack, {{"May", 5, 2025, "2", "R", "C", 1}});
    clerk.open(offices::openPacketPlan);
    clerk.type("txtdiscode", "1\r7");
    clerk.type("txtdiscode", "10\r");
    clerk.expectMessage("Choice", question, "Yes");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|A|WELDING|1|0|0|0|0|0"));
    clerk.keys("8");
    clerk.type("txtdiscode", "2\r");
    // After No the box keeps district 2 and the grid keeps the row entered for 10, so the 8
    // packets of A are saved and printed under 2.
    clerk.expectMessage("Choice", question, "No");
    clerk.press("Save");
    clerk.expectMessage("Information", "Exam Month Should Not Be Empty ..... ");

    clerk.keys("Jun\r\r");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Questionaire Packets ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvdlqupr"), ElementsAre(HasSubstr("District 2 - VALE Examination June 2026")));
    EXPECT_THAT(stored(tables.qupack), ElementsAre("2|May|5|2025|C|1|0", "2|June|6|2026|A|8|0"));
}

TEST_F(Packets, ALoadedPlanMovesOnlyTheRowsOfTheHeadersPeriodAndIsDeletedWhole) {
    office.add(tables.qupack, {{"June", 6, 2026, "1", "R", "A", 1},
                               {"June", 6, 2025, "1", "R", "A", 2},
                               {"June", 6, 2026, "1", "R", "B", 3},
                               {"June", 6, 2026, "10", "R2", "A", 4}});
    clerk.open(offices::openPacketPlan);
    clerk.doubleClick("Grid11", 1);
    EXPECT_FALSE(clerk.enabled("txtdiscode"));
    clerk.keys("Dec\r\r\r9");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Questionaire Packets ", "No");
    // Only the two rows of June 2026 move to December; the one of 2025 keeps its period. District
    // 10, added last, now comes first, as the saved rows stand behind it.
    EXPECT_THAT(stored(tables.qupack), ElementsAre("10|June|6|2026|A|4|0", "1|December|12|2026|A|9|0",
                                                   "1|June|6|2025|A|2|0", "1|December|12|2026|B|3|0"));

    clerk.doubleClick("Grid11", 0);
    clerk.deleteLoaded();
    EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("10|A"));
    // Saving and deleting each copy all three rows of district 1, even the one of 2025 that the
    // save left as it was.
    EXPECT_THAT(lines(tables.qupack.audit, &tbqupack::exmonth, &tbqupack::pk5),
                ElementsAre("6|1", "6|2", "6|3", "12|9", "6|2", "12|3"));
}

} // namespace
} // namespace zemra::test
