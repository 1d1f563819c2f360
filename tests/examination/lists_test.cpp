/*
 * Feeds the tables a few rows and checks which of them reach the examination lists, in what order
 * and on which page. The paper helper makes hall ticket rows that differ from a common default in
 * the fields under test, so a missing or surplus seat points to a filter. The list screens are
 * given criteria, fill Grid12 and are then compared with the printout, preview or workbook made
 * from it, which can hold more or fewer rows than the grid.
 */
#include "examination/centre_lists.h"
#include "examination/registers.h"
#include "examination/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using namespace examination;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A theory paper of June 2026, after `change`.
tbhalltk paper(const QString& seatno, const std::function<void(tbhalltk&)>& change = {}) {
    tbhalltk row{.seatno = seatno,
                 .inscode = "I1",
                 .discode = "01",
                 .excecode = "HALL",
                 .subname = "ARC",
                 .typecode = "01",
                 .talcode = "12",
                 .exyear = 2026,
                 .excmonth = "June"};
    // Calling an empty std::function would throw, so the default has to be skipped.
    if (change)
        change(row);
    return row;
}

TEST(HallTicketPapers, AreFilteredForTheRegisterAndForAttendance) {
    TestOffice office;
    office.add(office.tables.halltk,
               {paper("A", [](auto& row) { row.discode = "02", row.talcode = "21", row.inscode = "I2"; }), paper("B"),
                paper("C", [](auto& row) { row.excmonth = "May", row.excecode = "HALL2"; }),
                paper("D", [](auto& row) { row.exyear = 2025; }), paper("E", [](auto& row) { row.clearyn = "Y"; }),
                paper("F", [](auto& row) { row.typecode = "03"; }),
                paper("G", [](auto& row) { row.typecode = "02"; })});

    const auto onTickets = [&](const TicketFilter& filter) { return ticketPapers(office.tables, filter); };
    const auto attending = [&](const AttendanceFilter& filter) { return attendance(office.tables, filter); };
    // D is out by year and E by clearyn; F is no ticket paper, and attendance splits typecode 01
    // from the others. With the third value blank, "124" selects talcode 12, so A with 21 is out;
    // once that value is "02", A comes through in spite of "124".
    const std::vector<std::pair<List<tbhalltk>, Lines>> cases{
        {onTickets({2026}), {"B", "C", "G", "A"}},        {onTickets({2026, "June", "", "124"}), {"B", "G"}},
        {onTickets({2026, "June", "02", "124"}), {"A"}},  {attending({true, 2026}), {"B", "C", "A"}},
        {attending({true, 2026, "June"}), {"B", "A"}},    {attending({true, 2026, "", "HALL", "01"}), {"B"}},
        {attending({true, 2026, "", "HALL2", "02"}), {}}, {attending({false, 2026}), {"F", "G"}}};
    for (const auto& [rows, seats] : cases)
        EXPECT_EQ(lines(rows, &tbhalltk::seatno), seats);
}

TEST(HallTicketRegister, PrintsInPairsAndPreviewsWithRegionalNames) {
    TestOffice office;
    // SEAT2 has two papers, so six rows make five tickets and, two to a sheet, three printouts.
    office.add(office.tables.halltk, {paper("SEAT5"), paper("SEAT2"), paper("SEAT1"), paper("SEAT4"), paper("SEAT3"),
                                      paper("SEAT2", [](auto& row) { row.subname = "GAS"; })});
    office.add(office.tables.entran, {{.apsnamem = "Regional", .seatno = "SEAT1"}});
    Clerk clerk(office);
    clerk.open(openHallTicketRegister);
    const auto view = [&](const QString& answer) {
        clerk.press("View Hall Ticket");
        clerk.takeMessage("Select ", answer);
    };

    EXPECT_FALSE(clerk.enabled("View Hall Ticket"));
    clerk.keys("2025\r\r\r999\r");
    clerk.expectMessage("Information", "Taluka Code Not Found .....");
    clerk.press("Process");
    // No paper is of 2025: Yes prints nothing, and No previews a single page that says it is
    // empty.
    view("Yes");
    EXPECT_THAT(clerk.printouts, IsEmpty());
    view("No");
    EXPECT_THAT(clerk.readPreview("qvhoveht"), ElementsAre(HasSubstr("empty")));

    clerk.type("txtexyear", "2026");
    clerk.press("Process");
    EXPECT_EQ(clerk.rowCount("Grid12"), 6);
    view("Yes");
    ASSERT_EQ(clerk.printouts.size(), 3);
    // SEAT1 has a regional name in entran, but that is for the preview and must stay off the
    // printout.
    EXPECT_THAT(pagesOfPdf(clerk.printouts[0]), ElementsAre(AllOf(HasSubstr("SEAT1"), HasSubstr("SEAT2"),
                                                                  HasSubstr("GAS"), Not(HasSubstr("Regional")))));
    EXPECT_THAT(pagesOfPdf(clerk.printouts[1]), ElementsAre(AllOf(HasSubstr("SEAT3"), HasSubstr("SEAT4"))));
    EXPECT_THAT(pagesOfPdf(clerk.printouts[2]), ElementsAre(HasSubstr("SEAT5")));
    view("No");
    EXPECT_THAT(clerk.readPreview("qvhoveht"),
                ElementsAre(HasSubstr("Regional"), Not(HasSubstr("Regional")), HasSubstr("SEAT5")));

    // Without a printer the clerk is told so, once for the whole selection.
    clerk.printerInstalled = false;
    view("Yes");
    clerk.expectMessage("Information", "No Printer Is Installed ..... ");
    EXPECT_EQ(clerk.printouts.size(), 3);
}

TEST(QuestionPaperIndent, SetsTheStudentsOfThePeriodBesideEachPacketRow) {
    TestOffice office;
    office.add(office.tables.dismst, {{"01", "05", "EAST"}});
    office.add(office.tables.coumst, {{"C1", "WELDING"}});
    // Just the first two rows are of June 2026 in district 05. Of the students below, one matches
    // period, district and C1; C3 has no packet row and so gets no line.
    office.add(office.tables.qupack, {{"June", 6, 2026, "05", "01", "C1", 1, 2, 3, 4, 5},
                                      {"June", 6, 2026, "05", "01", "C2", 1},
                                      {"May", 5, 2026, "05", "01", "C1"},
                                      {"June", 6, 2026, "06", "01", "C1"}});
    office.add(office.tables.entran, {{.coucode = "C1", .discode = "05", .exmonth = 6, .exyear = 2026},
                                      {.coucode = "C1", .discode = "05", .exmonth = 6, .exyear = 2025},
                                      {.coucode = "C1", .discode = "06", .exmonth = 6, .exyear = 2026},
                                      {.coucode = "C3", .discode = "05", .exmonth = 6, .exyear = 2026}});
    Clerk clerk(office);
    clerk.open(openQuestionPaperIndent);

    // Without a district the month is emptied as well, so the clerk has to enter both again.
    clerk.keys("\rJun\r\r\r\r");
    clerk.expectMessage("Instruction", "District Code Should Not Be Empty ....... ");
    EXPECT_EQ(clerk.text("txtexcmonth"), "");
    clerk.keys("05\rJun\r\r\r\r");
    // The five packet figures are followed by the number of students, 1 for C1 and 0 for C2, whose
    // name is blank because coumst lacks it.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|C1|WELDING|1|2|3|4|5|1", "2|C2||1|0|0|0|0|0"));
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvdlqupr"), ElementsAre(HasSubstr("HO - Question Paper Indent")));
    EXPECT_FALSE(clerk.enabled("Preview"));
}

TEST(DistrictStatistics, ExportEveryDistrictOfTheRegionThatWasProcessed) {
    TestOffice office;
    office.add(office.tables.regmst, {{"R1", "NORTH"}, {"R2", "SOUTH"}});
    office.add(office.tables.dismst, {{"R1", "1", "EAST"}});
    office.add(office.tables.coumst, {{"C1", "WELDING"}});
    // No student here has an exam period, yet those of R1 are counted under May 2026: the month
    // goes into the heading and does not filter.
    std::vector<tbentran> students{{.coucode = "C2", .discode = "1", .regcode = "R1"},
                                   {.coucode = "C9", .discode = "9", .regcode = "R2"}};
    // District 7 comes twice, so C1 has eight students in seven districts.
    for (const char* discode : {"1", "2", "3", "4", "5", "6", "7", "7"})
        students.push_back({.coucode = "C1", .discode = discode, .regcode = "R1"});
    office.add(office.tables.entran, students);
    Clerk clerk(office);
    clerk.open(openDistrictStatistics);

    clerk.press("Process");
    clerk.expectMessage("Information", "Region Code Should Not Be Empty ...... ");
    clerk.keys("r2\r\r\r\r");
    clerk.type("txtregcode", "r1\rMay\r\r\r\r");
    EXPECT_EQ(clerk.focus(), "cmdex");
    // The grid shows five districts; the two beyond them turn up in the workbook.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|C2||1|0|0|0|0", "2|C1|WELDING|1|1|1|1|1"));

    // R2 is typed but not processed, so the export must still be that of R1.
    clerk.type("txtregcode", "r2\r");
    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_THAT(sheet, AllOf(Contains("HO - District Wise Statistical Report            As On 05/03/2026"),
                             Contains("Month May Year 2026     Region R1   NORTH"),
                             Contains("Sr. No.|Course Code|Course Name|EAST|||||||Total"),
                             Contains("2|C1|WELDING|1|1|1|1|1|1|2|8")));
    // District 1 has one student of C2 and one of C1, which gives 2; the sum is 2 + 5 + 2 = 9.
    EXPECT_EQ(sheet.back(), "Total|||2|1|1|1|1|1|2|9");
}

TEST(AttendanceList, GivesEachSittingASheetOfItsOwn) {
    TestOffice office;
    office.add(office.tables.excent, {{.discode = "01", .excecode = "HALL", .excename = "TOWN HALL"}});
    const auto practical = [](tbhalltk& row) { row.typecode = "02", row.typename_ = "PRACTICAL"; };
    const auto oral = [](tbhalltk& row) { row.typecode = "05", row.typename_ = "ORAL"; };
    // The rows are stored seat by seat, but the sheets go by type, with both seats on each.
    office.add(office.tables.halltk, {paper("SEAT1"), paper("SEAT1", practical), paper("SEAT1", oral),
                                      paper("SEAT2", practical), paper("SEAT2", oral)});
    Clerk clerk(office);
    clerk.open(openAttendanceList);

    clerk.pick("txtexcecode", "h");
    EXPECT_EQ(clerk.text("txtexcename"), "TOWN HALL");
    clerk.press("Other Then Theory");
    clerk.keys("\r");
    EXPECT_EQ(clerk.rowCount("Grid12"), 4);
    clerk.press("Preview");
    const auto sheetOf = [](const char* type) {
        return AllOf(HasSubstr(type), HasSubstr("SEAT1"), HasSubstr("SEAT2"));
    };
    EXPECT_THAT(clerk.readPreview("qvhoatrt"), ElementsAre(sheetOf("PRACTICAL"), sheetOf("ORAL")));

    // After the preview the choice is theory again, so the one theory paper is listed.
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("|SEAT1|I1|||"));
}

TEST(CentreWiseList, CountsWithinEachCentreAndPrintsOneDistrict) {
    TestOffice office;
    office.add(office.tables.dismst, {{"01", "05", "EAST"}});
    office.add(office.tables.coumst, {{"C1", "WELDING"}});
    office.add(office.tables.excent, {{.discode = "05", .excecode = "H1"}, {.discode = "06", .excecode = "H2"}});
    // I9 has no student and GONE is not in excent, so these two give no line.
    office.add(office.tables.excent2,
               {{"I3", "C1", "H1"}, {"I2", "C2", "H2"}, {"I1", "C10", "H1"}, {"I9", "C1", "H1"}, {"I3", "C1", "GONE"}});
    office.add(office.tables.entran,
               {{.coucode = "C10", .inscode = "I1", .seatno = "SEAT1", .exmonth = 6, .exyear = 2026},
                {.coucode = "C2", .inscode = "I2", .seatno = "SEAT2"},
                {.coucode = "C1", .inscode = "I3"}});
    Clerk clerk(office);
    clerk.open(openCentreWiseList);

    clerk.keys("05\r");
    clerk.press("Process");
    // The number counts within a centre: I3 and I1 are 1 and 2 of H1, and I2 starts at 1 for H2.
    // District 05 does not narrow the grid, but the preview leaves out H2, which is in district
    // 06.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I3||C1|WELDING|", "1|I2||C2||SEAT2", "2|I1||C10||SEAT1"));
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvhoexrt"), ElementsAre(AllOf(HasSubstr("2 SEAT1"), Not(HasSubstr("SEAT2")))));

    clerk.pick("txtexcecode", "h2");
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I2||C2||SEAT2"));

    // Clear empties the centre and leaves the course. C1 in the course box lets C10 through as
    // well, which makes two lines; of these, SEAT1 alone has June as its period.
    clerk.type("txtcoucode", "c1\r");
    clerk.press("Clear");
    EXPECT_EQ(clerk.texts({"txtexcecode", "txtcoucode", "txtcouname"}), "|C1|WELDING");
    clerk.press("Process");
    EXPECT_EQ(clerk.rowCount("Grid12"), 2);
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|I1||C10||SEAT1"));
}

TEST(ProcessMenu, AltQOpensTheIndentAndQuitsOnlyElsewhere) {
    TestOffice office;
    Clerk clerk(office);
    clerk.logIn(office.settings.headOfficeCode);
    clerk.press("HO Process & Global Marking");
    // The menu takes Alt+Q for the indent. On the indent the same keys quit, which leaves no form
    // open.
    clerk.key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(clerk.form(), "qvhoqupi");
    clerk.key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(clerk.form(), "");
}

} // namespace
} // namespace zemra::test
