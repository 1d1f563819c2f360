/*
 * Runs the count, register and fee screens over the board of SmallBoard and checks their grids,
 * workbooks and printouts against sums that can be done by hand. A report is processed first,
 * which fills the grid, and then exported or printed from what was processed. Several tests type a
 * period that fits no record, or add a record that must be left out, to show what the selection
 * goes by. The last test opens the screens from their menu instead of directly.
 */
#include "small_board.h"

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using CourseCounts = SmallBoard;

TEST_F(CourseCounts, ADistrictsMatrixKeepsEarlierColumnsAndIsTitledByWhatWasProcessed) {
    // I4 belongs to district 2, so this student of district 1 falls under none of its institutes
    // and is missing from the counts below.
    office.add(tables.entran, {student("STRAY", "R", "1", "I4", "A", "NW")});
    clerk.open(offices::openDistrictCourseCounts);
    clerk.press("Process");
    clerk.expectMessage("Information", "District Code Should Not Be Empty ...... ");
    // May 1999 fits no student, yet they are counted: month and year only go into the title.
    clerk.keys("2\rMay\r\r1999\r\r");
    clerk.type("txtdiscode", "1");
    clerk.press("Process");
    EXPECT_EQ(clerk.focus(), "cmdex");
    // Column C stays from district 2, processed first, and is 0 here. B and A follow it: I1 has
    // two students in B and one in A.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I1|ALPHA|0|2|1|0|0", "2|I2|BETA|0|0|1|0|0"));

    // The new code is not processed, so the workbook must still be titled and filled for district
    // 1.
    clerk.type("txtdiscode", "10");
    clerk.press("Excel");
    EXPECT_THAT(clerk.readWorkbook(),
                ElementsAre("ZEMRA", "District Level - Course Duration Wise Report            As On 05/03/2026",
                            "Month May Year 1999     District   1   HILL",
                            "Sr. No.|Institute Code|Institute Name|C|B|A|Total", "", "1|I1|ALPHA|0|2|1|3",
                            "2|I2|BETA|0|0|1|1", "", "", "Total|||0|2|2|4"));

    clerk.keys("10");
    clerk.press("Process");
    // The export cleared the columns C, B and A, so A, the course of FARID, now comes first.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I10|OMEGA|1|0|0|0|0"));
}

TEST_F(CourseCounts, ARegionsMatrixHasARowForEachDistrict) {
    clerk.open(offices::openRegionCourseCounts);
    clerk.keys("r2x\r");
    clerk.expectMessage("Information", "Region Code Not Found .....");
    // The six Enters pass the region, the month, its number and the year, then press Process and
    // Excel.
    clerk.keys("r\r\r\r\r\r");
    EXPECT_THAT(clerk.readWorkbook(),
                ElementsAre("ZEMRA", "Regional Level - Course Duration Wise Report            As On 05/03/2026",
                            "Month  Year 2026     Region R   NORTH", "Sr. No.|District Code|District Name|A|B|C|Total",
                            "", "1|1|HILL|2|2|0|4", "2|2|VALE|0|0|1|1", "", "", "Total|||2|2|1|5"));
}

TEST_F(CourseCounts, TheStateListsSanctionedCoursesOnly) {
    clerk.open(offices::openStateCourseCounts);
    clerk.keys("r\r\r");
    // The intake of A is 30 + 15 = 45. C is missing although ESHA takes it, as no institute is
    // sanctioned for it; GONE is sanctioned but has no name in the course table.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|A|WELDING|45|2", "2|B|WIRING|20|2", "3|GONE||5|0"));
    // An empty region means the whole state, which adds the 40 places of I10: 45 + 40 = 85.
    clerk.type("txtregcode", "\b\r\r");
    clerk.press("Excel");
    EXPECT_THAT(clerk.readWorkbook(),
                ElementsAre("ZEMRA", "State Level Course wise No. of Student             As On 05/03/2026", "",
                            "Sr. No|Course Code|Course Name|Intake|No Of Student", "", "1|A|WELDING|85|3",
                            "2|B|WIRING|20|2", "3|GONE||5|0", "", "", "||Total|110|5"));
    EXPECT_TRUE(clerk.visible("Grid12"));
    EXPECT_THAT(clerk.rows("Grid12"), IsEmpty());
}

using StudentRegister = SmallBoard;

TEST_F(StudentRegister, ExportsTheBatchAsStoredAndPrintsItByInstituteAndCourse) {
    tbentran qualified = student("GITA", "R", "1", "I1", "A", "NW");
    qualified.catcode = "CT01";
    qualified.edqcode = "EQ01";
    tbentran later = student("LATER", "R", "1", "I1", "A", "NW");
    // The month's name stays July, so leaving this student out shows that the batch is chosen by
    // the number.
    later.admonth = 8;
    office.add(tables.entran, {qualified, later});
    clerk.open(offices::openStudentRegister);
    EXPECT_EQ(clerk.focus(), "txtadyear");
    EXPECT_FALSE(clerk.enabled("Excel"));
    clerk.pick("txtexcmonth", "Jul");
    clerk.keys("2025\r\r");

    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    // Five lines of heading, seven students (the board's six and GITA) and three lines at the
    // foot.
    ASSERT_EQ(sheet.size(), 5 + 7 + 3);
    EXPECT_EQ(sheet[1], "Admission Month July Year 2025");
    EXPECT_EQ(sheet[5], "|I2|1|R||A|ASHA||||||||June|2026");
    // P6 is the exam year of the first student, the sixteenth field of the line checked above. It
    // must look like a plain number.
    EXPECT_THAT(python("import openpyxl, sys; print(openpyxl.load_workbook(sys.argv[1]).active['P6'].number_format)",
                       clerk.workbooks),
                HasSubstr("General"));

    clerk.press("Cmb11");
    const std::string qualification = tables.catmst.find(&tbcatmst::catcode, "EQ01")->catname.str().toStdString();
    // One page for each institute, in the order of the codes as text: I1, I10, I2, I4. The total
    // is 4 + 1 + 1 + 1 = 7.
    EXPECT_THAT(clerk.readPreview("qvhstudent"),
                ElementsAre(AllOf(HasSubstr("July Year 2025"), HasSubstr("CT01 " + qualification),
                                  ContainsPattern("ALPHA.*WELDING.*1 YEAR.*CHITRA.*GITA.*WIRING.*BALA.*DEV")),
                            HasSubstr("FARID"), HasSubstr("ASHA"), HasSubstr("Grand Total Students: 7")));
}

class FeeReports : public SmallBoard {
protected:
    FeeReports() {
        const auto paid = [](const char* regcode, const char* discode, const char* inscode, const char* ddno,
                             int64_t hundredths) {
            // Amounts are whole hundredths: 99'999'999'999 and 21 add up to 1000000000.20, which a
            // sum in too small a type would get wrong.
            return tbddinst{"May",   5,       2024,
                            inscode, discode, regcode,
                            "T",     ddno,    QDate(2024, 2, 1),
                            "BANK",  "MAIN",  Hundredths{hundredths}};
        };
        office.add(tables.ddinst, {paid("R", "2", "I4", "D1", 400), paid("R", "1", "I3", "D2", 5000),
                                   paid("R", "1", "I1", "D3", 99'999'999'999), paid("R", "1", "I1", "D4", 21),
                                   paid("R2", "10", "I10", "D5", 700)});
    }

    void process(void (*screen)(ui::MainWindow&), const QString& code) {
        clerk.open(screen);
        EXPECT_FALSE(clerk.visible("cmdex"));
        // The payments are of May 2024 and no student is of December 1999, so the period typed
        // here must not select anything. The last Enter presses Process.
        clerk.keys(code + "\rDec\r\r1999\r\r");
    }

    std::string printed(const QString& layout) {
        clerk.press("Preview");
        // Totals stand at the end of a report, hence the last page.
        return clerk.readPreview(layout).back();
    }
};

TEST_F(FeeReports, ADistrictsStatementHasTheInstitutesWithStudents) {
    // Having no entry type, this student is in none of the four counts of I1, which stay 1, 1, 1
    // and 0.
    tbentran untyped = student("UNTYPED", "R", "1", "I1", "A", "");
    untyped.exyear = 2020;
    office.add(tables.entran, {untyped});
    process(offices::openDistrictFeeStatement, "1");
    // I3 has no students, so its row and its 50.00 are left out here, while the region's statement
    // includes them in HILL.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I1|ALPHA|1|1|1|0|1000000000.20", "2|I2|BETA|1|0|0|0|0.00"));
    EXPECT_THAT(printed("qvdlddir"), AllOf(HasSubstr("District 1 - HILL"), HasSubstr("ALPHA June 2026"),
                                           HasSubstr("District Total 2 1 1 0 1000000000.20")));
    EXPECT_FALSE(clerk.visible("Grid12"));
}

TEST_F(FeeReports, ARegionsStatementShowsTheAdmissionBatch) {
    process(offices::openRegionFeeStatement, "r");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|1|HILL|2|1|1|0|1000000050.20", "2|2|VALE|0|0|0|1|4.00"));
    EXPECT_THAT(printed("qvrgdddr"),
                AllOf(HasSubstr("HILL July 2025"), HasSubstr("Region Total 2 1 1 1 1000000054.20")));
}

TEST_F(FeeReports, TheListsHaveEveryPaymentByInstitute) {
    process(offices::openDistrictFeeList, "1");
    // D2 was stored before D3 and D4 but comes last, as I3 follows I1. A payment needs no students
    // to be listed.
    EXPECT_THAT(clerk.rows("Grid12"),
                ElementsAre("May|D3|01/02/2024|BANK|MAIN|999999999.99", "May|D4|01/02/2024|BANK|MAIN|0.21",
                            "May|D2|01/02/2024|BANK|MAIN|50.00"));
    EXPECT_THAT(printed("qvdlddar"), HasSubstr("List Of DD / Challan District Wise"));
    // Printing emptied the district box, so processing again asks for a code.
    clerk.press("Process");
    clerk.expectMessage("Instruction", "District Code Should Not Be Empty ....... ");
    clerk.press("Exit");

    process(offices::openRegionFeeList, "r");
    // 1000000050.20 for HILL and 4.00 for VALE make the grand total. D5 is of R2, which only
    // begins like R.
    EXPECT_THAT(printed("qvrgddar"), AllOf(HasSubstr("District Total 1000000050.20"),
                                           HasSubstr("Grand Total 1000000054.20"), Not(HasSubstr("D5"))));
}

using DistrictAndRegionMenu = SmallBoard;

TEST_F(DistrictAndRegionMenu, OpensEachScreen) {
    clerk.logIn(office.settings.headOfficeCode);
    clerk.press("District & RO");
    // The first pair is written out because the type of the list is deduced from it; the other
    // braces then convert to it.
    for (const auto& [button, screen] : {std::pair{"District Level - DD Details Institute Wise", "qvdlddiw"},
                                         {"District Level - DD Details All List", "qvdlddal"},
                                         {"District Level - Course Duration Wise", "qvdlcodw"},
                                         {"District Level - Exam Center Selection", "qvdlexce"},
                                         {"District Level - Questionaire Packets", "qvdlqupk"},
                                         {"Region Level - Course Duration Wise", "qvrgcodw"},
                                         {"Region Level - DD Details All List", "qvrgddal"},
                                         {"Region Level - DD Details District Wise", "qvrgdddw"}}) {
        clerk.press(button);
        EXPECT_EQ(clerk.form(), screen);
        clerk.press("Exit");
        EXPECT_EQ(clerk.form(), "qvdrmenu");
    }
}

} // namespace
} // namespace zemra::test
