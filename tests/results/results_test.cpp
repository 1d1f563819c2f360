/*
 * Turns hall tickets with marks into stored results and follows them through processing,
 * revaluation, the exception lists and the category statistics. Each test seats students, which
 * writes a form and its tickets, and then processes them either directly or through the screen.
 * Processing fills one row per student and one per paper, and signs the form so that a later run
 * passes it over. The later screens work on those rows, so they find nothing until processing has
 * run.
 */
#include "results/processing.h"
#include "results/revaluation.h"
#include "results/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using namespace paperType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The seat number is left blank for seat() to fill in. The year must agree with the one that
// process() passes, or the ticket is not taken up.
tbhalltk paper(const char* subject, const char* type, int maximum, int minimum, int marks, const char* remark = "") {
    return {.inscode = "010001",
            .coucode = "C1",
            .couname = "WELDING",
            .subname = subject,
            .typecode = type,
            .maxmarks = maximum,
            .minmarks = minimum,
            .obtmarks = marks,
            .remark1 = remark,
            .exyear = 2026,
            .excmonth = "June"};
}

// Changes one field of a copy, so calls can be nested around paper() inside a list of tickets.
template <class Field, class Value>
tbhalltk with(tbhalltk ticket, Field tbhalltk::*field, Value value) {
    ticket.*field = value;
    return ticket;
}

class Results : public testing::Test {
protected:
    // Overwrites the seat and enrolment numbers of the given form, so only the other fields can be
    // chosen by a test. The tickets are tied to the student by seat number alone.
    void seat(const QString& seatno, std::vector<tbhalltk> papers, tbentran student = {}) {
        student.seatno = seatno;
        student.enno = "E" + seatno;
        office.add(tables.entran, {student});
        for (tbhalltk& each : papers)
            each.seatno = seatno;
        office.add(tables.halltk, papers);
    }

    // No month is given, so every examination of 2026 is processed.
    void process() { results::processResults(office, {}, 2026); }

    // Serves both the student table and the paper table, as both carry these fields; a student's
    // line therefore recurs once for each paper.
    template <class Row>
    static Lines outcomes(const Table<Row>& table) {
        return lines(table, &Row::seatno, &Row::totalmax, &Row::totalmin, &Row::totalobt, &Row::stdper, &Row::stdgrade,
                     &Row::condgrade, &Row::stdstatus, &Row::reval);
    }

    // The second column is the mark from before any revaluation, and stays 0 until there has been
    // one.
    Lines marks() const {
        return lines(tables.result, &tbresult::obtmarks, &tbresult::oobtmrk, &tbresult::condmark, &tbresult::condsing);
    }

    TestOffice office;
    const Tables& tables = office.tables;
};

// S3 sat in another month, S4 in another year and the last form has no seat number, so only S1 and
// S2 are processed. S2 comes first because its region is 01.
TEST_F(Results, ProcessingWritesEachStudentOfTheExaminationOnce) {
    seat("S1",
         {with(paper("SHOP", practical, 400, 200, 263), &tbhalltk::clearyn, "Y"),
          with(paper("MATHS", theory, 100, 35, 30), &tbhalltk::gblmarks, 3)},
         {.enid = "F1",
          .durname = "ONE YEAR",
          .coucode = "OTHER",
          .inscode = "OTHER",
          .discode = "07",
          .regcode = "02",
          .talcode = "071",
          .apsname = "RAO",
          .entype = "EX",
          .exmonth = 6});
    seat("S2", {paper("MATHS", theory, 100, 35, 0, "NR LATE")}, {.regcode = "01"});
    seat("S3", {with(paper("MATHS", theory, 100, 35, 50), &tbhalltk::excmonth, "March")});
    seat("S4", {with(paper("MATHS", theory, 100, 35, 50), &tbhalltk::exyear, 2025)});
    seat("", {paper("MATHS", theory, 100, 35, 50)});

    Clerk clerk(office);
    clerk.open(results::openResultProcessing);
    EXPECT_EQ(clerk.focus(), "txtadyear");
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process Result");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("June|2026|ES2|S2|01||010001", "June|2026|ES1|S1|02|07|010001",
                                                  "June|2026|ES1|S1|02|07|010001"));
    EXPECT_FALSE(clerk.enabled("Process Result"));

    // MATHS stands at 30 + 3 grace = 33 and is condoned by 2, which makes 298 of 500 or 59.60 %.
    // Two more marks for the grade lift that to 60.00. S2 is held by a remark that merely begins
    // with NR.
    const std::string held = "S2|0|0|0|0.00|HELD|0|HEL|", condoned = "S1|500|235|298|60.00|FIRST CLASS|2|PAS|";
    EXPECT_THAT(outcomes(tables.result2), ElementsAre(held, condoned));
    EXPECT_THAT(outcomes(tables.result), ElementsAre(held, condoned, condoned));
    EXPECT_THAT(marks(), ElementsAre("0|0|0|", "33|0|2|@", "263|0|0|"));
    using R = tbresult;
    // Course and institute come from the ticket and not from the form, which says OTHER. The area
    // code 071 is stored as 07, the form's month is not carried over, and CON is put on both
    // papers.
    EXPECT_THAT(lines(tables.result.all().slice(1, 2), &R::enid, &R::apsname, &R::entype, &R::coucode, &R::subname,
                      &R::talcode, &R::exmonth, &R::gblmarks, &R::condtot, &R::durname, &R::clearyn),
                ElementsAre("F1|RAO|EX|C1|MATHS|07|0|3|CON|ONE YEAR|", "F1|RAO|EX|C1|SHOP|07|0|0|CON|ONE YEAR|Y"));
    EXPECT_THAT(lines(tables.entran, &tbentran::geresult), ElementsAre("Y", "Y", "", "", ""));

    // Now the whole year is run: only S3 is added, because the forms of S1 and S2 are already
    // signed.
    process();
    EXPECT_THAT(lines(tables.result, &R::seatno), ElementsAre("S2", "S1", "S1", "S3"));
}

// The total of 1200 is too wide for its field and is left blank, which reads as 0, while the
// percentage is still worked out from the true sums. For S2, 302 of 300 is 100.67 %, of which the
// field keeps one decimal.
TEST_F(Results, WhatOutgrowsItsFieldDoesNotStopTheRun) {
    seat("S1", {paper("MATHS", theory, 600, 200, 600), paper("SHOP", practical, 600, 300, 600)});
    seat("S2", {with(paper("MATHS", theory, 300, 100, 299), &tbhalltk::gblmarks, 3)});
    process();
    EXPECT_THAT(outcomes(tables.result2),
                ElementsAre("S1|0|500|0|100.00|DISTINCTION|0|PAS|", "S2|300|100|302|100.70|DISTINCTION|0|PAS|"));
    EXPECT_TRUE(tables.result2.all()[0].totalobt.isBlank());

    // Marks that grace took beyond the maximum may stand, but not be typed anew.
    results::RevaluedPaper graced = results::startRevaluation(tables, "S2").papers.at(0);
    // 302 is accepted because it is the mark that already stands; 301 is refused although it is
    // lower, being above the maximum of 300.
    EXPECT_NO_THROW(graced.setMarks(302));
    EXPECT_THROW(graced.setMarks(301), Refusal);
}

// The form is not signed, so the student is processed in spite of the existing rows. Rows are
// matched by enrolment and seat number together, which spares the one of OTHER. The student's row
// is rewritten but keeps its certificate number.
TEST_F(Results, RowsOfAStudentWhoWasNeverMarkedAreReplaced) {
    seat("S1", {paper("MATHS", theory, 100, 35, 50)});
    office.add(tables.result, {{"ES1", "S1"}, {"OTHER", "S1"}});
    office.add(tables.result2, {{.enno = "ES1", .seatno = "S1", .stdgrade = "FAIL", .certino = "77"}});
    process();
    EXPECT_THAT(lines(tables.result, &tbresult::enno, &tbresult::obtmarks), ElementsAre("OTHER|0", "ES1|50"));
    EXPECT_THAT(lines(tables.result2, &tbresult2::stdgrade, &tbresult2::certino), ElementsAre("SECOND CLASS|77"));
    EXPECT_THAT(lines(tables.entran, &tbentran::geresult), ElementsAre("Y"));
}

// F1 and F2 share both numbers, so the first form supplies the result and the second is only
// signed. F3 has the same seat but another enrolment number, and gets a result of its own from the
// same tickets.
TEST_F(Results, TwoFormsOfOneSeatAndEnrolmentNumberHaveOneResult) {
    seat("S1", {paper("MATHS", theory, 100, 35, 50), paper("SHOP", practical, 100, 50, 60)}, {.enid = "F1"});
    office.add(tables.entran,
               {{.enid = "F2", .enno = "ES1", .seatno = "S1"}, {.enid = "F3", .enno = "OTHER", .seatno = "S1"}});
    process();
    EXPECT_THAT(lines(tables.result2, &tbresult2::enid, &tbresult2::enno), ElementsAre("F1|ES1", "F3|OTHER"));
    EXPECT_THAT(lines(tables.result, &tbresult::enid), ElementsAre("F1", "F1", "F3", "F3"));
    EXPECT_THAT(lines(tables.entran, &tbentran::geresult), ElementsAre("Y", "Y", "Y"));
}

// 999 + 1 does not fit the marks of a paper. Unlike a total that is too wide, this stops the run,
// and S1, who could have been processed, must leave no trace in the files either.
TEST_F(Results, ARunThatFailsResultsNobody) {
    seat("S1", {paper("MATHS", theory, 100, 35, 50)});
    seat("S2", {with(paper("MATHS", theory, 999, 35, 999), &tbhalltk::gblmarks, 1)});
    const auto before = office.files("ZEMRA");
    EXPECT_THROW(process(), dbf::Error);
    EXPECT_EQ(office.files("ZEMRA"), before);
}

TEST_F(Results, RevaluationRewritesTheProcessedSeatAndKeepsTheFirstMarks) {
    seat("S1",
         {paper("MATHS", theory, 100, 35, 0, "NR"), with(paper("DRAWING", theory, 50, 18, 30), &tbhalltk::gblmarks, 3),
          with(paper("SHOP", practical, 250, 100, 135), &tbhalltk::clearyn, "Y")});
    seat("S2", {paper("MATHS", theory, 100, 35, 50)});
    process();
    // Kept to show later that revaluing S1 does not touch the row of S2.
    const std::string untouched = outcomes(tables.result2).at(1);

    Clerk clerk(office);
    clerk.open(results::openRevaluation);
    clerk.press("Process");
    clerk.expectMessage("Instruction", "Seat No Should Not Be Empty ....... ");
    clerk.keys("s\r");
    clerk.expectMessage("Information", "Seat No Not Found ..... ");
    EXPECT_FALSE(clerk.enabled("Save"));
    // The seat number is found in small letters too. SHOP is not offered for new marks, though it
    // goes on counting in the totals.
    clerk.keys("s1\r\r");
    EXPECT_EQ(clerk.texts({"txtcoucode", "txtcouname"}), "C1|WELDING");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|MATHS|0|0|35|100", "2|DRAWING|33|33|18|50"));
    clerk.keys("32\r51\r");
    clerk.expectMessage("Information", "Marks Should Not Be More Then  50");
    clerk.keys("33\r");
    EXPECT_EQ(clerk.focus(), "cmdprev");
    // Another seat is typed after Process, yet Save must write to S1, whose papers were loaded.
    clerk.type("txtseatno", "S2");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Mark Sheet ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvmarksh"), ElementsAre(AllOf(HasSubstr("ES1"), HasSubstr("50.75"))));
    EXPECT_FALSE(clerk.visible("Grid12"));

    // 32 + 3 condoned + 33 + 135 is 203 of 400, or 50.75 %. The marks of the first declaration, 0
    // and 33, are kept beside the new ones.
    const std::string condoned = "S1|400|153|203|50.75|SECOND CLASS|0|PAS|Y";
    EXPECT_THAT(outcomes(tables.result2), ElementsAre(condoned, untouched));
    EXPECT_THAT(outcomes(tables.result), ElementsAre(condoned, condoned, condoned, untouched));
    EXPECT_THAT(marks(), ElementsAre("32|0|3|@", "33|33|0|", "135|0|0|", "50|0|0|"));

    // A second revaluation replaces the marks but not the first ones, which stay 0 and 33. MATHS
    // at 20 is too far short to be condoned, so its earlier 3 marks and the sign are taken away:
    // 20 + 40 + 135 is 195.
    clerk.keys("s1\r\r");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|MATHS|32|0|35|100", "2|DRAWING|33|33|18|50"));
    clerk.keys("20\r40\r\r");
    clerk.expectMessage("Choice", "Print Mark Sheet ", "No");
    EXPECT_EQ(outcomes(tables.result2).at(0), "S1|400|153|195|0.00|FAIL|0|FAI|Y");
    EXPECT_THAT(marks(), ElementsAre("20|0|0|", "40|33|0|", "135|0|0|", "50|0|0|"));
}

// Only C1 and district 02 are in the masters, so other codes are listed with an empty name. S2 is
// held by the term work that is 1 mark short, and S1's 20 just meets the minimum. S3 was merely
// absent, so the result is a failure and in neither list.
TEST_F(Results, ExceptionListsNameThePapersThatHoldResults) {
    office.add(tables.coumst, {{"C1", "ARC WELDING"}});
    office.add(tables.dismst, {{"01", "02", "NORTH"}});
    seat("S1", {paper("MATHS", theory, 100, 35, 0, "NR"), paper("PROJECT", termWork, 50, 20, 20)},
         {.discode = "02", .apsname = "RAO"});
    seat("S2",
         {with(paper("DRAWING", theory, 100, 35, 0, "AB"), &tbhalltk::coucode, "C10"),
          with(paper("PROJECT", termWork, 50, 20, 19), &tbhalltk::coucode, "C10")},
         {.discode = "01"});
    seat("S3", {paper("MATHS", theory, 100, 35, 0, "AB")});
    seat("S4", {with(paper("MATHS", theory, 100, 35, 0, "NR"), &tbhalltk::excmonth, "March")}, {.discode = "03"});
    process();
    const std::string withheld = "010001||C1|ARC WELDING|02|NORTH|S1|ES1|MATHS";

    Clerk clerk(office);
    clerk.open(results::openWithheldList);
    // The course is compared whole, so C1 does not bring in C10. Without a month, S4 of March is
    // listed as well.
    clerk.keys("c1\r");
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre(withheld, HasSubstr("S4")));
    clerk.press("opsl");
    clerk.press("Process");
    clerk.expectMessage("Instruction", "Course Code Should Not Be Empty ....... ");
    EXPECT_THAT(clerk.rows("Grid12"), IsEmpty());

    clerk.press("opal");
    EXPECT_EQ(clerk.focus(), "cmdproc");
    clerk.pick("txtexcmonth", "Jun");
    // A course typed while "All" is chosen does not narrow the list, which still shows C10.
    clerk.type("txtcoucode", "C1");
    clerk.press("Process");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("010001||C10||01||S2|ES2|DRAWING", withheld));
    // The year is changed after Process, and the preview still prints June 2026.
    clerk.type("txtadyear", "2020");
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvheldr"),
                ElementsAre(AllOf(HasSubstr("June 2026"), HasSubstr("S1 ES1 RAO MATHS NR"))));
    // Three rows show that the preview also reset the month and year: S4 of March is back, and
    // 2020 would have found nobody.
    clerk.press("Process"); // still "All"
    EXPECT_EQ(clerk.rowCount("Grid12"), 3);
    clerk.press("Exit");

    clerk.open(results::openTermWorkList);
    clerk.press("opal");
    clerk.press("Process");
    // The same student S2 is in both lists, each time with the paper that belongs there: DRAWING
    // among the withheld, PROJECT here.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("010001||C10||01||S2|ES2|PROJECT"));
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvtermw"), ElementsAre(HasSubstr("S2 ES2 PROJECT")));
}

// A student counts once under each code on the form, so S4 is in both CT01 and EQ02. S6 sat in
// March and stays out.
TEST_F(Results, StatisticsCountEachStudentOnceInEachGroup) {
    const auto scoring = [](int marks) { return paper("MATHS", theory, 100, 35, marks); };
    seat("S4", {scoring(50)}, {.catcode = "CT01", .edqcode = "EQ02", .apsex = "F"});
    seat("S1", {scoring(50)}, {.edqcode = "EQ02", .mincode = "MN99", .apsex = "F"});
    seat("S2", {paper("MATHS", theory, 100, 35, 0, "NR")}, {.catcode = "CT09", .edqcode = "EQ02", .apsex = "F"});
    seat("S3", {scoring(10)}, {.catcode = "CT09", .apsex = "M"});
    seat("S5", {scoring(50)}, {.hadcode = "HD01", .apsex = "X"});
    seat("S6", {with(scoring(50), &tbhalltk::excmonth, "March")}, {.catcode = "CT01", .apsex = "M"});
    process();
    // A result without a form has no codes, so it must not add to any row.
    office.add(tables.result2, {{.seatno = "NOBODY", .exyear = 2026, .excmonth = "June", .stdstatus = "PAS"}});
    // Takes the names from the category master instead of repeating them here; a code that is not
    // there makes value() throw.
    const auto name = [&](const char* code) {
        return tables.catmst.find(&tbcatmst::catcode, code).value().catname.str().toStdString();
    };

    Clerk clerk(office);
    clerk.open(results::openCategoryStatistics);
    clerk.pick("txtexcmonth", "Jun");
    clerk.press("Process");
    // The columns give men and women appeared, men and women passed, then the percentages: for
    // EQ02, 2 of 3 women is 66.67. S5 is neither M nor F, so HD01 has a row of zeros. The last row
    // is for MN99 and has no name.
    EXPECT_THAT(clerk.rows("Grid12"),
                ElementsAre(name("CT09") + "|1|1|0|0|0.00|0.00", name("CT01") + "|0|1|0|1|0.00|100.00",
                            name("EQ02") + "|0|3|0|2|0.00|66.67", name("HD01") + "|0|0|0|0|0.00|0.00",
                            "|0|1|0|1|0.00|100.00"));
    clerk.press("Preview");
    // The total covers just the CT rows: 1 man and 2 women appeared, and 1 woman passed. Adding
    // the other groups would count S4 and S2 twice.
    EXPECT_THAT(clerk.readPreview("qvslexal"),
                ElementsAre(AllOf(HasSubstr("Total 1 2 0 1"), HasSubstr("0 3 0 2 0.00 66.67"))));
}

} // namespace
} // namespace zemra::test
