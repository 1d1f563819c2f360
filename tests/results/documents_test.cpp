/*
 * Stores examination results in an office's tables, prints the documents that follow from them and
 * checks the text of the pages: mark sheets, certificates, gazettes, revaluation documents and
 * letters. A test either drives a screen through a clerk or hands rows straight to a report. On
 * the screens Process makes the selection and Preview prints it, so several tests change an entry
 * between the two to show that the processed selection counts. The fixture's helpers write
 * matching rows to the form, result and paper tables, which the reports bring together again.
 */
#include "results/reports/layouts.h"
#include "results/revaluation.h"
#include "results/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Two districts with an institute each, and results of June 2026 that are written as they would be stored.
class Documents : public testing::Test {
protected:
    // Only the seat number has to be given. The defaults describe a student of the first institute
    // who passed course C1 in June, so a test names just what differs.
    struct Student {
        const char* seatno;
        const char* stdstatus = "PAS";
        const char* stdgrade = "FIRST CLASS";
        const char* inscode = "010001";
        const char* coucode = "C1";
        const char* reval = "";
        const char* excmonth = "June";
        int condgrade = 0;
    };

    // Course C2 gets no papers in the course master here; the test of the gazette's columns adds
    // its own. C1 has two papers of the same name, told apart by type alone.
    Documents() {
        office.add(tables.regmst, {{"R1", "NORTH"}});
        office.add(tables.dismst, {{"R1", "01", "HILLS"}, {"R1", "02", "COAST"}});
        office.add(tables.intmst, {{.inscode = "010001", .insname = "HILL SCHOOL", .insadd1 = "1 TOP ROAD"},
                                   {.inscode = "020001", .insname = "COAST SCHOOL"}});
        office.add(tables.coumst, {{"C1", "WELDER", "1 YEAR", 12, "EVENING BATCH"}, {"C2", "TAILOR"}});
        office.add(tables.coumst2, {{"C1", "ARC WELDING", "01", 100, 35},
                                    {"C1", "ARC WELDING", "02", 100, 35},
                                    {"C1", "DRILL", "06", 100, 35}});
    }

    // Condoned marks are kept apart from the obtained ones and bring the "@" sign with them: 33
    // marks with 2 condoned are stored as 33, 2 and "@", not as 35.
    static tbresult paper(const QString& subname, const char* typecode, int marks, const char* remark = "",
                          int condoned = 0) {
        return {.subname = subname,
                .typecode = typecode,
                .maxmarks = 100,
                .minmarks = 35,
                .obtmarks = marks,
                .condmark = condoned,
                .condsing = condoned > 0 ? "@" : "",
                .remark1 = remark};
    }

    // The stored totals stay blank, as they do above 999.
    void add(const Student& student, std::vector<tbresult> papers = {paper("ARC WELDING", "01", 60)}) {
        // The whole institute code is given as the district too, and its first two characters are
        // what the stored row shows: 020001 becomes district 02. An institute code must therefore
        // begin with the code of a district in the master.
        const tbresult2 result{.enno = QString("E") + student.seatno,
                               .seatno = student.seatno,
                               .inscode = student.inscode,
                               .discode = student.inscode,
                               .coucode = student.coucode,
                               .regcode = "R1",
                               .exyear = 2026,
                               .excmonth = student.excmonth,
                               .stdper = Hundredths{6000},
                               .stdgrade = student.stdgrade,
                               .condgrade = student.condgrade,
                               .stdstatus = student.stdstatus,
                               .reval = student.reval};
        // The seat number doubles as the second part of the name, so a printed page carries "RAO
        // S1" and can be traced to its student by pagesOfSeats().
        const tbentran form{.durname = "1 YEAR", .apsname = "RAO", .apfname = student.seatno, .seatno = student.seatno};
        // The result is copied after the form, so its value stands wherever both have a field of
        // the same name.
        for (tbresult& row : papers) {
            dbf::copyFields(form, row);
            dbf::copyFields(result, row);
            row.condtot = student.condgrade > 0 ? "CON" : "";
        }
        office.add(tables.entran, {form});
        office.add(tables.result2, {result});
        office.add(tables.result, papers);
    }

    // In June of district 01, S1 and S5 passed, S2 failed, S3 is withheld and S4 has no status
    // yet. S6 passed in district 02 and S7 passed in December. S6 is stored first although the
    // other district's students are listed before it, so the tests also see the order of the
    // output. Counts in several tests rest on this set.
    void addOneOfEachKind() {
        add({.seatno = "S6", .inscode = "020001"});
        add({"S1"});
        add({"S2", "FAI", "FAIL"});
        add({"S3", "HEL", "HELD"}, {paper("ARC WELDING", "01", 0, "NR"), paper("ARC WELDING", "02", 70)});
        add({"S4", "", "", "010001", "C2"});
        add({"S5"});
        add({.seatno = "S7", .excmonth = "December"});
    }

    // Needs an open screen whose entries are already made. Process has to come first, since it
    // makes the selection that Preview prints.
    Lines print(const QString& layout) {
        clerk.press("Process");
        clerk.press("Preview");
        return clerk.readPreview(layout);
    }

    // Expects exactly one page for each seat, in the order given; a missing, extra or misplaced
    // page fails the match.
    static auto pagesOfSeats(auto... seats) { return ElementsAre(HasSubstr(std::string("RAO ") + seats)...); }

    // The office must stay the first member, because the two below refer to it and members are
    // initialised in the order of their declaration.
    TestOffice office;
    const Tables& tables = office.tables;
    Clerk clerk{office};
};

// The totals are added up from the papers, as the stored ones are blank: 33 + 2 condoned + 84 + 0
// for the absent paper is 119, out of 3 x 100 with a minimum of 3 x 35. DRILL, of type 06, stays
// out of all three sums. The percentage is the stored 60.00 and is not worked out from 119 / 300.
TEST_F(Documents, MarkSheetShowsEachPaperWithItsSignsAndAddsThemUp) {
    add({.seatno = "S1", .condgrade = 1}, {paper("ARC WELDING", "01", 33, "", 2), paper("ARC WELDING", "02", 84),
                                           paper("VIVA", "05", 0, "AB"), paper("DRILL", "06", 50)});
    EXPECT_THAT(pagesOf(results::reports::qvmarksh(office, results::markSheetOfSeat(tables, "S1"))),
                ElementsAre(AllOf(HasSubstr("June 2026"), HasSubstr("010001 - HILL SCHOOL"),
                                  HasSubstr("1 ARC WELDING THEORY 100 35 33 +2 @"),
                                  HasSubstr("2 ARC WELDING PRACTICAL 100 35 84"), HasSubstr("3 VIVA ORAL 100 35 AB *"),
                                  HasSubstr("Total 300 105 119"), HasSubstr("119 / 300 +1 CON 60.00 FIRST CLASS"))));
}

// The first run leaves out S3 as withheld, S6 for its district and S7 for its month. S2, who
// failed, and S4, who has no status, still get a mark sheet.
TEST_F(Documents, MarkSheetsGoToAllButTheWithheldAndFollowTheBoxes) {
    addOneOfEachKind();
    clerk.open(results::openMarkSheets);
    EXPECT_FALSE(clerk.enabled("Preview"));
    clerk.keys("9\r");
    clerk.expectMessage("Information", "District Code Not Found .....");
    clerk.keys("01\r\r");
    clerk.pick("txtexcmonth", "Jun");
    EXPECT_THAT(print("qvmarksh"), pagesOfSeats("S1", "S2", "S4", "S5"));
    EXPECT_EQ(clerk.text("txtdiscode"), "");

    // After the preview the entries start afresh. No month narrows this run, so S7 of December
    // comes in, and "All" overrides the district just typed, so S6 does too. The withheld S3 still
    // gets no sheet.
    clerk.keys("01\r");
    clerk.press("opal");
    EXPECT_EQ(clerk.focus(), "cmdproc");
    EXPECT_THAT(print("qvmarksh"), pagesOfSeats("S1", "S2", "S4", "S5", "S6", "S7"));
    clerk.type("txtinscode", "020001\r");
    EXPECT_THAT(print("qvmarksh"), pagesOfSeats("S6"));
    clerk.type("txtadyear", "2025\r");
    EXPECT_THAT(print("qvmarksh"), ElementsAre(HasSubstr("nothing to print")));
}

// The grid lists the six students of June whatever their district or status, whereas the
// certificates go only to those of the processed district who passed.
TEST_F(Documents, CertificatesGoToThoseWhoPassedThoughTheListShowsAll) {
    addOneOfEachKind();
    clerk.open(results::openCertificates);
    clerk.type("txtdiscode", "01\r");
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), SizeIs(6));
    EXPECT_EQ(clerk.rows("Grid12").back(), "ES6|S6|020001|C1|02|R1|RAO|S6|");

    // The district is changed after Process, yet S1 and S5 of district 01 are printed and not S6
    // of district 02. The entry itself keeps the new value.
    clerk.type("txtdiscode", "02\r");
    clerk.press("Preview");
    const Lines pages = clerk.readPreview("qvcerti");
    ASSERT_THAT(pages, pagesOfSeats("S1", "S5"));
    EXPECT_THAT(pages[0], AllOf(HasSubstr("HILL SCHOOL"), HasSubstr("June 2026"), HasSubstr("WELDER"),
                                HasSubstr("EVENING BATCH"), HasSubstr("60 marks out of 100 (60.00 per cent)"),
                                HasSubstr("FIRST CLASS"), Not(HasSubstr("Certificate No"))));
    EXPECT_EQ(clerk.text("txtdiscode"), "02");
    EXPECT_EQ(clerk.focus(), "txtinscode");

    // A result without papers, institute or known course still prints a page, which shows the bare
    // course code. The number line appears here because this result has a certificate number; the
    // pages above have none.
    const tbresult2 orphan{.seatno = "S9", .coucode = "GONE", .certino = "N123"};
    EXPECT_THAT(pagesOf(results::reports::qvcerti(office, {std::vector{orphan}})),
                ElementsAre(AllOf(HasSubstr("Certificate No N123"), HasSubstr("GONE"))));
}

// S4 has no status and counts only as appeared. Hence C1 has 4 appeared (S1, S2, S3, S5), and the
// grand total is 5 while passed, failed and withheld add up to 4. The withheld S3 shows its marks
// but a total of 0/0.
TEST_F(Documents, GazetteGroupsAndCountsTheDistrictThatWasProcessed) {
    addOneOfEachKind();
    clerk.open(results::openGazette);
    clerk.keys("01\r");
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process");
    EXPECT_EQ(clerk.rows("Grid12").front(), "ES1|S1|010001|C1||ARC WELDING|RAO|S1|");
    clerk.type("txtdiscode", "02\r");
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvgazet2"),
                ElementsAre(AllOf(HasSubstr("RESULT SHEET FOR THE EXAMINATION HELD IN June 2026"),
                                  HasSubstr("District 01 HILLS"), HasSubstr("S3 RAO S3 0 70 0/0"), HasSubstr("NR *"),
                                  HasSubstr("Course Total Appeared: 4 Passed: 2 Failed: 1 Withheld: 1"),
                                  HasSubstr("Grand Total Appeared: 5 Passed: 2 Failed: 1 Withheld: 1"))));

    // This run is no longer held to one district, and each of the two institutes gets a page of
    // its own.
    EXPECT_THAT(print("qvgazet2"), ElementsAre(HasSubstr("HILL SCHOOL"), HasSubstr("COAST SCHOOL")));
}

TEST_F(Documents, GazetteColumnsFollowTheCourseMasterByNameAndType) {
    // The papers are stored out of the master's order, and DROPPED is not in the master at all. It
    // gets no column but still counts: 61 + 72 + 44 is 177 out of 300, while the 53 of DRILL, type
    // 06, is shown and not added. The remark "00" must not appear in this gazette.
    add({"S1"}, {paper("DRILL", "06", 53), paper("DROPPED", "01", 44), paper("ARC WELDING", "02", 72),
                 paper("ARC WELDING", "01", 61, "00")});
    std::vector<tbresult> fourteen;
    // The marks run from 81 to 94 and add up to 1225. A row holds twelve papers, so the last two
    // go on to a second one, with the total at the end of the first.
    for (int number = 1; number <= 14; ++number) {
        fourteen.push_back(paper(QString("PAPER %1").arg(number), "01", 80 + number));
        office.add(tables.coumst2, {{"C2", fourteen.back().subname, "01", 100, 35}});
    }
    add({.seatno = "S2", .coucode = "C2"}, fourteen);

    clerk.open(results::openGazette);
    EXPECT_THAT(
        print("qvgazet2"),
        ElementsAre(AllOf(HasSubstr("ELDING ELDING DRILL"), HasSubstr("RAO S1 61 72 53 177/300"), Not(HasSubstr(" 00")),
                          HasSubstr("81 82 83 84 85 86 87 88 89 90 91 92 1225/1400"), HasSubstr("93 94"))));
}

// Only rows with the revaluation sign are taken, so S1 is in none of the three. Unlike the
// ordinary run, the mark sheets include the withheld S3, whose grade is then followed by "(HELD)",
// and the gazette does show the remark "00".
TEST_F(Documents, RevaluedStudentsGetAllThreeFromOneProcessButACertificateOnlyIfTheyPassed) {
    add({"S1"});
    add({.seatno = "S2", .reval = "Y"}, {paper("ARC WELDING", "01", 45, "00")});
    add({.seatno = "S3", .stdstatus = "HEL", .reval = "Y"});
    add({.seatno = "S4", .stdstatus = "", .stdgrade = "", .reval = "Y"});
    clerk.open(results::openRevaluationDocuments);
    EXPECT_FALSE(clerk.enabled("cmdcer"));
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process");

    clerk.press("Gazette");
    EXPECT_THAT(clerk.readPreview("qvgazet2"),
                ElementsAre(AllOf(HasSubstr("RE-VALUATION RESULT SHEET FOR THE EXAMINATION HELD IN June 2026"),
                                  HasSubstr("ES2 00"), HasSubstr("Appeared: 3 Passed: 1 Failed: 0 Withheld: 1"))));
    clerk.press("Marksheet");
    const Lines sheets = clerk.readPreview("qvmarksh");
    ASSERT_THAT(sheets, pagesOfSeats("S2", "S3", "S4"));
    EXPECT_THAT(sheets[1], HasSubstr("FIRST CLASS (HELD)"));
    clerk.press("Certificate");
    EXPECT_THAT(clerk.readPreview("qvcerti"), pagesOfSeats("S2"));
    clerk.press("cLear");
    EXPECT_FALSE(clerk.enabled("cmdgaz"));
}

TEST_F(Documents, LettersCountForEachAddressee) {
    addOneOfEachKind();
    // The code is the single addressee that is typed in and the rows in selected are what it
    // brings to the grid; total and letters belong to the later run for all addressees.
    struct Case {
        void (*open)(ui::MainWindow&);
        QString noun, code, layout;
        Lines selected;
        std::string total;
        size_t letters;
    };
    // S4, without a status, adds only to the first of the five counts, so C2 reads 1 0 0 0 0, and
    // the withheld S3 is the 1 in the last. The region's total is the sum of its districts: 5 + 1,
    // 2 + 1, 3 + 1, 2 + 1 and 1 + 0.
    const std::vector<Case> cases{{results::openInstituteLetters,
                                   "Institute",
                                   "010001",
                                   "qvflinsr",
                                   {"010001|HILL SCHOOL|C1|WELDER|4|2|3|2|1", "010001|HILL SCHOOL|C2|TAILOR|1|0|0|0|0"},
                                   "Total 5 2 3 2 1",
                                   2},
                                  {results::openDistrictLetters,
                                   "District",
                                   "02",
                                   "qvfldisr",
                                   {"020001|COAST SCHOOL|02|COAST|1|1|1|1|0"},
                                   "Total 5 2 3 2 1",
                                   2},
                                  {results::openRegionLetters,
                                   "Region",
                                   "R1",
                                   "qvflregr",
                                   {"R1|NORTH|02|COAST|1|1|1|1|0", "R1|NORTH|01|HILLS|5|2|3|2|1"},
                                   "Total 6 3 4 3 1",
                                   1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.layout.toStdString());
        clerk.open(each.open);
        clerk.keys(each.code + '\r');
        clerk.pick("txtexcmonth", "Jun");
        clerk.press("Process");
        EXPECT_EQ(clerk.rows("Grid12"), each.selected);

        // Going to "All" and back leaves the code empty, so Process refuses, and it clears the
        // grid so that no earlier selection remains.
        clerk.press("opal");
        clerk.press("opsl");
        clerk.press("Process");
        clerk.expectMessage("Instruction", each.noun + " Code Should Not Be Empty ....... ");
        EXPECT_EQ(clerk.rowCount("Grid12"), 0);

        clerk.press("opal");
        // Three steps back lead from the choice of "All" to the entry for the code.
        clerk.key(Qt::Key_Backtab);
        clerk.key(Qt::Key_Backtab);
        clerk.key(Qt::Key_Backtab);
        clerk.keys(each.code + '\r'); // "All" pays no heed to it
        const Lines letters = print(each.layout);
        ASSERT_THAT(letters, SizeIs(each.letters));
        EXPECT_THAT(letters[0], AllOf(HasSubstr("held in June 2026"), HasSubstr(each.total)));
        clerk.press("Exit");
    }

    // Without a month, December's result joins the lines of June.
    const auto wholeYear = results::letterLines(tables, results::Addressee::Region, {.exyear = 2026});
    // S7 raises HILLS from 5 2 3 2 1 to 6 3 4 3 1, and the heading names the year alone.
    EXPECT_THAT(pagesOf(results::reports::qvflregr(office, wholeYear)),
                ElementsAre(AllOf(HasSubstr("Result of the examinations held in 2026"),
                                  HasSubstr("result of the above examinations."), HasSubstr("02 COAST 1 1 1 1 0"),
                                  HasSubstr("01 HILLS 6 3 4 3 1"), HasSubstr("Total 7 4 5 4 1"))));
}

// All lines go to one district and so form one letter. The last page must hold at least one line
// beside the total, so the signature never stands on a page without any. Each line counts one
// student, which makes the total equal to the number of lines.
TEST_F(Documents, ALongLetterLosesNoLineAndIsSignedOnce) {
    for (const int count : {10, 11, 17, 18, 60}) {
        std::vector<results::LetterLine> lines;
        for (int number = 0; number < count; ++number)
            lines.push_back({"June", 2026, "01", "HILLS", QString::number(number), "ANY SCHOOL", {.appeared = 1}});
        const Lines pages = pagesOf(results::reports::qvfldisr(office, lines));
        QString all;
        for (const std::string& page : pages)
            all += QString::fromStdString(page);
        EXPECT_EQ(all.count("ANY SCHOOL"), count);
        EXPECT_EQ(all.count("Yours faithfully"), 1);
        EXPECT_THAT(pages.back(), AllOf(HasSubstr("ANY SCHOOL"), HasSubstr("Total " + std::to_string(count))));
    }
}

// The pages are joined before counting, so a student lost or repeated at a page break shows as a
// count other than 1. The "(continued)" check makes sure that the sample is large enough for a
// group to run over a page.
TEST(DocumentsOfABoard, GazetteHasEveryStudentOnceWhateverThePageBreaks) {
    TestOffice office(sample::Stage::Resulted, {.students = 120, .districts = 2, .institutes = 2});
    const auto papers = results::gazettePapers(office.tables, {.exyear = sample::examYear});
    QString all;
    for (const std::string& page : pagesOf(results::reports::qvgazet2(office, papers, {})))
        all += QString::fromStdString(page);
    for (const tbresult2& result : office.tables.result2.all())
        EXPECT_EQ(all.count(result.seatno.str()), 1);
    EXPECT_TRUE(all.contains("(continued)"));
    EXPECT_TRUE(all.contains("Grand Total Appeared: 120"));
}

} // namespace
} // namespace zemra::test
