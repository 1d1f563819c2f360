/*
 * Drives the enrolment forms as a clerk would and compares what the boxes, messages and previews
 * show with the rows in entran, entran2 and their audit tables. The fixture sets up one institute
 * with its courses, and its helpers carry a student from the required boxes through Save to
 * reloading by Edit. GoogleTest builds a new fixture for each test, but within a test the steps
 * build on each other: form ids, intake counts and audit positions follow from what was saved
 * before. The exam month rule is tested apart, without an office.
 */
#include "enrolment/screens/screens.h"
#include "enrolment/students.h"
#include "support/clerk.h"
#include "support/gui_thread.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QWheelEvent>

namespace zemra::test {
namespace {

using namespace enrolment;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using S = tbentran;
using P = tbentran2;

class Enrolment : public testing::Test {
protected:
    Enrolment() {
        office.add(tables.intmst, {{"R1", "07", "071", "070001", "", "RIVERSIDE INSTITUTE"}});
        office.add(tables.coumst, {{"WELD01", "WELDING", "6 MONTH", 6}, {"TAIL01", "TAILORING", "1 YEAR", 12}});
        office.add(tables.coumst2, {{"WELD01", "ARC", "01"}, {"WELD01", "ARC", "02"}, {"TAIL01", "CUTTING", "01"}});
        // WELD01 has room for two students. GONE01 is offered without a coumst row, and TAIL01 is
        // in coumst but offered by 070002 alone; the intake test needs both gaps.
        office.add(tables.intcoump, {{.inscode = "070001", .coucode = "WELD01", .intake = 2},
                                     {.inscode = "070001", .coucode = "GONE01", .intake = 9},
                                     {.inscode = "070002", .coucode = "TAIL01", .intake = 9}});
    }

    // Sets the three boxes that Save insists on besides the institute; the form supplies the year.
    // The Enter after the course code makes the form look the course up.
    void fillRequired() {
        clerk.pick("txtexcmonth", "Aug");
        clerk.type("txtcoucode", "weld01\r");
        clerk.type("txtapfname", "asha");
    }

    // Expecting the print question also proves that Save was accepted, since a refusal brings
    // another message. After Yes a preview follows that the test has to read.
    void save(const QString& print = "No") {
        clerk.press("Save");
        clerk.expectMessage("Information", "Print Form ", print);
    }

    void load(int row = 0) {
        clerk.press("Edit");
        clerk.doubleClick("Grid11", row);
    }

    bool shows(const QString& picture) { return !static_cast<QLabel&>(clerk.find(picture)).pixmap().isNull(); }

    // Members are initialised in the order of their declaration, so office must stay above tables
    // and clerk, which both refer to it.
    TestOffice office;
    const Tables& tables = office.tables;
    Clerk clerk{office};
};

TEST(ExamMonthRule, CountsDaysFromTheFirstOfTheAdmissionMonth) {
    // Entry by entry this is the first of the month plus 183 days: 1 March leads to 31 August,
    // still month 8, and 1 April to 1 October, month 10. No other number of days fits both.
    const std::array sixMonths{7, 8, 8, 10, 10, 12, 12, 1, 3, 4, 5, 6};
    for (const int year : {2026, 2027, 2028})
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(proposedExam(month, year, "6 MONTH"), (ExamPeriod{sixMonths[month - 1], year + (month > 7)}));

    // One year counts as 365 days: 1 June 2025 gives 1 June 2026, but 1 June 2027 gives 31 May
    // 2028 because of 29 February. "2 YEAR" and an empty duration leave the period where it is,
    // and month 0 gives {0, 0}.
    const std::vector<std::tuple<int, int, const char*, ExamPeriod>> cases{
        {6, 2025, "1 YEAR", {6, 2026}},  {6, 2027, "1 YEAR", {5, 2028}},   {3, 2027, "1 YEAR", {2, 2028}},
        {1, 2028, "1 YEAR", {12, 2028}}, {7, 2025, "1.5 YEAR", {7, 2026}}, {7, 2025, "2 YEAR", {7, 2025}},
        {7, 2025, "", {7, 2025}},        {0, 2025, "6 MONTH", {0, 0}}};
    for (const auto& [month, year, duration, exam] : cases)
        EXPECT_EQ(proposedExam(month, year, duration), exam) << month << '/' << year << ' ' << duration;
}

TEST_F(Enrolment, ANewStudentIsTypedFromTopToBottomAndComesBackWhole) {
    clerk.open(openNewStudentForm, "070001");
    clerk.keys("r17\r\rAug\r\r2025\rweld01\r\r\ro\r\rh\r\rd\r\rj\r\r");
    clerk.key(Qt::Key_Right);
    clerk.keys("\r\r29022004\rkshirsagar\rpriti\rkrishna\rlakshmi\ra1\ra2\ra3\rcity\rtal\rdist\r700001\r");
    // Names in the second set of boxes stay as typed, so Krishna keeps its small letters, while
    // the address lines from b1 to dist2 are stored in capitals.
    clerk.keys("क्षीरसागर\rप्रीति\rKrishna\rलक्ष्मी\rb1\rb2\rb3\rtown\rtal2\rdist2\r700002\r");
    const QStringList boxes{"txtferptno",   "txtaddate",  "txtexcmonth", "txtadyear", "txtcouname", "txtdurname",
                            "txtexcmonth1", "txtexyear",  "txtcat",      "txtedq",    "txthad",     "txtmin",
                            "txtapdob",     "txtapsname", "txtapsnamem", "txtappinm", "txtapphoto", "txtapsing"};
    // Taken before the last Enter, because that one saves and empties the form for the next
    // student.
    const QString typed = clerk.texts(boxes);
    clerk.keys("\r");
    clerk.expectMessage("Information", "Print Form ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvenfmrt"),
                ElementsAre(AllOf(HasSubstr("0700010001"), HasSubstr("KSHIRSAGAR"), HasSubstr("DEAF AND DUMB"),
                                  HasSubstr("January 2026"), HasSubstr("ARC PRACTICAL"))));

    EXPECT_THAT(lines(tables.entran, &S::enid, &S::entype, &S::regcode, &S::discode, &S::talcode, &S::ferptno,
                      &S::addate, &S::adcmonth, &S::admonth, &S::adyear, &S::durname, &S::excmonth, &S::exmonth,
                      &S::exyear),
                ElementsAre("0700010001|NW|R1|07|071|R17|05/03/2026|August|8|2025|6 MONTH|January|1|2026"));
    EXPECT_THAT(lines(tables.entran, &S::catcode, &S::edqcode, &S::hadcode, &S::mincode, &S::apsex, &S::pmyn, &S::apdob,
                      &S::apphoto, &S::apsing),
                ElementsAre(R"(CT09|EQ03|HD04|MN06|F|Y|29/02/2004|\ZEMRA\PHOTO\P0700010001.JPG|)"
                            R"(\ZEMRA\PHOTO\S0700010001.JPG)"));
    EXPECT_THAT(lines(tables.entran, &S::apsname, &S::apfname, &S::apfhname, &S::apmoname, &S::apadd1, &S::apadd2,
                      &S::apadd3, &S::apcity, &S::aptaluka, &S::apdist, &S::appin),
                ElementsAre("KSHIRSAGAR|PRITI|KRISHNA|LAKSHMI|A1|A2|A3|CITY|TAL|DIST|700001"));
    EXPECT_THAT(lines(tables.entran, &S::apsnamem, &S::apfnamem, &S::apfhnamem, &S::apmonamem, &S::apadd1m, &S::apadd2m,
                      &S::apadd3m, &S::apcitym, &S::aptalukam, &S::apdistm, &S::appinm),
                ElementsAre("क्षीरसागर|प्रीति|Krishna|लक्ष्मी|B1|B2|B3|TOWN|TAL2|DIST2|700002"));
    // A new row has no former state, so nothing is audited. The emptied form already shows the
    // picture path of the next id, 0700010002.
    EXPECT_THAT(tables.entran.audit.all(), IsEmpty());
    EXPECT_EQ(clerk.texts({"txtapfname", "txtapphoto"}), R"(|\ZEMRA\PHOTO\P0700010002.JPG)");

    // A copy, since the second save rewrites the row. Comparing whole structs afterwards catches a
    // change in fields that no box or list above shows.
    const S stored = tables.entran.all().front();
    clerk.key(Qt::Key_E, Qt::AltModifier);
    clerk.keys("\r");
    EXPECT_EQ(clerk.texts(boxes), typed);
    save();
    EXPECT_EQ(std::memcmp(&stored, &tables.entran.all().front(), sizeof stored), 0);
}

TEST_F(Enrolment, EachTypeIsEnteredChangedAndDeletedWithItsAuditRows) {
    struct Case {
        void (*open)(ui::MainWindow&, const QString&);
        std::string entype, enno;
    };
    for (const auto& [open, entype, enno] : {Case{openNewStudentForm, "NW", ""},
                                             {openAlreadyEnrolledForm, "AE", "E24"},
                                             {openRegularStudentForm, "RE", "E24"},
                                             {openExStudentForm, "EX", "E24"}}) {
        SCOPED_TRACE(entype);
        const size_t audited = tables.entran.audit.all().size();
        clerk.open(open, "070001");
        // The first box takes e24. On the new student form that is txtferptno, so enno stays
        // empty; on the other three forms the value ends up in enno.
        clerk.keys("e24");
        fillRequired();
        save();
        load();
        EXPECT_TRUE(enno.empty() || !clerk.enabled("txtenno"));
        clerk.type("txtapfname", "usha");
        save();
        EXPECT_THAT(lines(tables.entran, &S::enid, &S::entype, &S::enno, &S::apfname),
                    ElementsAre("0700010001|" + entype + '|' + enno + "|USHA"));
        const Lines papers = lines(tables.entran2, &P::enid, &P::enno, &P::coucode, &P::typecode);
        EXPECT_THAT(papers, ElementsAre("0700010001|" + enno + "|WELD01|01", "0700010001|" + enno + "|WELD01|02"));

        load();
        clerk.deleteLoaded();
        EXPECT_THAT(tables.entran.all(), IsEmpty());
        EXPECT_THAT(tables.entran2.all(), IsEmpty());
        // A change audits the old row, ASHA, and a deletion the last one, USHA. Asking for nine
        // rows where two are due would reveal surplus ones.
        EXPECT_THAT(lines(tables.entran.audit.all().slice(audited, 9), &S::enno, &S::apfname),
                    ElementsAre(enno + "|ASHA", enno + "|USHA"));
        // Two paper rows are audited with each student row, so in the second round audited is 2
        // and the papers start at 4.
        EXPECT_THAT(
            lines(tables.entran2.audit.all().slice(audited * 2, 9), &P::enid, &P::enno, &P::coucode, &P::typecode),
            ElementsAre(papers[0], papers[1], papers[0], papers[1]));
        clerk.press("Exit");
    }
}

// 1024 x 640 is what a maximized window has of a 1366 x 768 screen under the taskbar, or of a laptop at 150 %: the
// boxes scroll, and the one being typed in stays in sight with its label.
TEST_F(Enrolment, ANewStudentIsTypedByKeysInAWindowLowerThanTheForm) {
    Clerk low(office, {1024, 640});
    low.open(openNewStudentForm, "070001");
    QStringList entered;
    // Sends one key at a time, so that the focus is checked after each Enter and not just at the
    // end. The check applies while qvaddenn is the form in front.
    const auto type = [&](const QString& keys) {
        for (const QChar key : keys) {
            low.keys(key);
            if (key == '\r' && low.form() == "qvaddenn") {
                EXPECT_TRUE(low.focusInView()) << low.focus().toStdString();
                entered << low.focus();
            }
        }
    };
    type("r17\r\rAug\r\r2025\rweld01\r\r\ro\r\rh\r\rd\r\rj\r\r");
    low.key(Qt::Key_Right);
    type("\r\r29022004\rkshirsagar\rpriti\rkrishna\rlakshmi\ra1\ra2\ra3\rcity\rtal\rdist\r700001\r");
    // There is no Enter after the last code: it would save, and Alt+S is to do that here.
    type("क्षीरसागर\rप्रीति\rKrishna\rलक्ष्मी\rb1\rb2\rb3\rtown\rtal2\rdist2\r700002");
    EXPECT_TRUE(low.focusInView());
    EXPECT_THAT(entered, testing::IsSupersetOf({"txtexcmonth1", "txtapdob", "txtapsname", "txtapadd1m", "txtapdistm"}));

    low.key(Qt::Key_S, Qt::AltModifier);
    low.expectMessage("Information", "Print Form ", "No");
    EXPECT_THAT(lines(tables.entran, &S::enid, &S::apsname, &S::apfname, &S::apsnamem, &S::appinm),
                ElementsAre("0700010001|KSHIRSAGAR|PRITI|क्षीरसागर|700002"));

    // The wheel scrolls the boxes. Qt hands a real turn over a box on to the area, but not one that is sent.
    const auto wheel = [&](int notches) {
        QWidget& area = *static_cast<QScrollArea&>(low.find("body")).viewport();
        // Widgets belong to the GUI thread, hence onGui. In Qt 120 is one notch, and a negative y
        // turns the wheel towards the user, which scrolls down.
        onGui([&] {
            QWheelEvent turn({8, 8}, area.mapToGlobal(QPoint(8, 8)), {}, {0, -120 * notches}, Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(&area, &turn);
        });
    };
    ASSERT_TRUE(low.inView("txtinsname"));
    wheel(3);
    EXPECT_FALSE(low.inView("txtinsname"));
    wheel(-3);
    EXPECT_TRUE(low.inView("txtinsname"));

    // Refused from the foot of the form, Save shows the box that its message names.
    low.type("txtappinm", "700003");
    ASSERT_FALSE(low.inView("txtexcmonth"));
    low.key(Qt::Key_S, Qt::AltModifier);
    low.expectMessage("Information", "Month & Year Of Admission Should Not Be Empty ..... ");
    EXPECT_TRUE(low.inView("txtexcmonth"));
}

TEST_F(Enrolment, AnEditKeepsWhatTheOfficesHaveGiven) {
    clerk.open(openNewStudentForm, "070001");
    fillRequired();
    save();
    load();
    // The student is given numbers while the form still holds the copy loaded before. Save has to
    // keep what is now stored; writing the loaded copy back whole would blank the four fields.
    office.transact([&](Transaction& transaction) {
        const auto students = transaction.edit(tables.entran);
        S& student = students.change(*students.begin());
        student.enno = "2580700001";
        student.seatno = "2601070001";
        student.expdata = student.geresult = "Y";
    });
    save();
    EXPECT_THAT(lines(tables.entran, &S::enno, &S::seatno, &S::expdata, &S::geresult),
                ElementsAre("2580700001|2601070001|Y|Y"));
    EXPECT_THAT(lines(tables.entran2, &P::enno), ElementsAre("", ""));
    // The one audit row shows both numbers blank, as they were when the form loaded the student.
    EXPECT_THAT(lines(tables.entran.audit, &S::enno, &S::seatno), ElementsAre("|"));
}

TEST_F(Enrolment, TheIntakeCountsTheOwnInstitutesStudentsButNoExStudents) {
    // Of these three just the first counts for 070001: the second is an ex-student and the third
    // belongs to another institute.
    office.add(tables.entran, {{.enid = "0700010001", .coucode = "WELD01", .inscode = "070001", .entype = "RE"},
                               {.enid = "0700010002", .coucode = "WELD01", .inscode = "070001", .entype = "EX"},
                               {.enid = "0700020007", .coucode = "WELD01", .inscode = "070002", .entype = "NW"}});
    const QStringList course{"txtcoucode", "txtcouname", "txtdurname", "txtintake", "txttoten"};
    clerk.open(openNewStudentForm, "070001");
    // Offered but without a coumst row, GONE01 is accepted with a blank name and duration. TAIL01
    // is known yet not offered here, so it is refused.
    clerk.type("txtcoucode", "gone01\r");
    EXPECT_EQ(clerk.texts(course), "GONE01|||9|0");
    clerk.type("txtcoucode", "tail01\r");
    clerk.expectMessage("Information", "Course Code Not Found ..... ");
    clerk.keys("\r\r\r");
    clerk.expectMessage("Information", "Invalid Input ..... Enter 4 Digit ...... ");
    fillRequired();
    EXPECT_EQ(clerk.texts(course), "WELD01|WELDING|6 MONTH|2|1");
    save();

    // One counted before plus one just saved makes 2, the whole intake, so a third is refused and
    // the course boxes are cleared.
    clerk.type("txtcoucode", "weld01\r");
    clerk.expectMessage("Information", "Your Sactioned Limit For Course Is Over ...... ");
    EXPECT_EQ(clerk.texts(course), "|||0|0");
    EXPECT_EQ(clerk.focus(), "txtcoucode");

    // The list holds the new students of this institute, one of the four rows. Retyping the course
    // of that student is not refused although the intake is full, as the student is already part
    // of the count.
    load();
    EXPECT_EQ(clerk.rowCount("Grid11"), 1);
    clerk.type("txtcoucode", "weld01\r");
    clerk.press("Exit");
    clerk.open(openExStudentForm, "070001");
    fillRequired();
    EXPECT_EQ(clerk.texts(course), "WELD01|WELDING|6 MONTH|2|2");
}

// Several things can be missing at once, and the message names one of them: the month goes before
// the first name, and that before the course.
TEST_F(Enrolment, SaveNamesTheLastThingMissing) {
    const auto refused = [&](const QString& message) {
        clerk.press("Save");
        clerk.expectMessage("Information", message + " Should Not Be Empty ..... ");
    };
    clerk.open(openNewStudentForm, "070001");
    refused("Month & Year Of Admission");
    clerk.pick("txtexcmonth", "Aug");
    refused("Applicant First Name Code");
    clerk.type("txtapfname", "asha");
    refused("Couse");
    clerk.press("Exit");

    clerk.open(openNewStudentForm, "");
    fillRequired();
    refused("Institute Code");
    EXPECT_THAT(tables.entran.all(), IsEmpty());
}

TEST_F(Enrolment, TheFormIdAndThePicturePathsAreSettledAtSave) {
    clerk.open(openNewStudentForm, "070001");
    fillRequired();
    // Another student takes 9998 after the form has proposed an id, so Save has to work out the id
    // afresh and the picture path with it.
    office.add(tables.entran, {{.enid = "0700019998", .entype = "AE"}});
    save();
    EXPECT_THAT(lines(tables.entran, &S::enid, &S::apsing),
                ElementsAre("0700019998|", R"(0700019999|\ZEMRA\PHOTO\S0700019999.JPG)"));

    fillRequired();
    // 9999 is the last number that fits the four digits. Save is refused, the boxes keep their
    // content and no row is added.
    clerk.press("Save");
    EXPECT_THAT(clerk.takeMessage("Information"), HasSubstr("9999"));
    EXPECT_EQ(clerk.text("txtapfname"), "ASHA");
    EXPECT_EQ(tables.entran.all().size(), 2);

    // An id is the institute code padded to six characters plus four digits, so a code of two
    // characters gets four blanks. The result of nextFormId is dereferenced here and must hold a
    // value.
    office.add(tables.entran, {{.enid = *Roll(tables, "07").nextFormId()}});
    EXPECT_EQ(Roll(tables, "07").nextFormId(), "07    0002");
}

TEST_F(Enrolment, PicturesShowOnceTheirFilesAreThere) {
    clerk.open(openNewStudentForm, "070001");
    clerk.key(Qt::Key_P, Qt::AltModifier);
    clerk.expectMessage("Information", "Student Photo File Not Found ...... \n\\ZEMRA\\PHOTO\\P0700010001.JPG");
    fillRequired();
    save();
    sample::drawPictures(office, 1);
    load();
    EXPECT_TRUE(shows("Image1") && shows("Image2"));

    // The file exists but holds no image: Cmb11 then leaves Image1 blank, and the form still
    // prints. After the save Image2 is blank too, as the form is emptied.
    writeFile(office.drive.photos.pathOf("S0700010001.JPG"), "no picture");
    clerk.press("Cmb11");
    EXPECT_FALSE(shows("Image1"));
    save("Yes");
    EXPECT_EQ(clerk.readPreview("qvenfmrt").size(), 1);
    EXPECT_FALSE(shows("Image2"));
}

TEST_F(Enrolment, TheListGivesWayToTheBoxesThatItCovers) {
    clerk.open(openNewStudentForm, "070001");
    clerk.keys("r17");
    clerk.press("Edit");
    // The list takes the focus. Escape has to hide it and give the focus back to the box left
    // before, which still holds R17.
    EXPECT_EQ(clerk.focus(), "Grid11");
    clerk.key(Qt::Key_Escape);
    EXPECT_FALSE(clerk.visible("Grid11"));
    EXPECT_EQ(clerk.text(clerk.focus()), "R17");
    clerk.press("Edit");
    clerk.type("txtaddate", "");
    EXPECT_FALSE(clerk.visible("Grid11"));
}

TEST_F(Enrolment, ReExamDetailsAreCheckedSavedAndSurviveTheCourseBox) {
    office.add(tables.coumst2, {{"WELD01", "GAS", "01"}, {"WELD01", "SAFETY", "05"}});
    clerk.open(openExStudentForm, "070001");
    clerk.keys("e24");
    fillRequired();
    clerk.key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clerk.texts({"txtadcmonth", "txtadyear"}), "August|2026");
    // A cell still being typed in is checked when the clerk leaves by Back, so x is refused
    // without an Enter.
    clerk.keys("x");
    clerk.press("Back");
    clerk.expectMessage("Information", "Subject Clear Value Should Be Y or N .......");
    clerk.keys("n\rs1\r6\r2025\r40\ry\rs2\r13\r");
    clerk.expectMessage("Information", "Invalid Month ..... Value Rage Is 1-12 .... ");
    clerk.keys("12\r1000\r");
    clerk.expectMessage("Information", "Invalid Input ..... Year Should Be 4 Digit .... ");
    clerk.keys("2025\r77");
    clerk.press("Show Exam Preview");
    EXPECT_THAT(clerk.readPreview("qvreexrt").front(), HasSubstr("1 ARC PRACTICAL Y S2 December 2025 77"));
    clerk.press("Back");
    save("Yes");
    // This form lists the papers still to be cleared, so ARC PRACTICAL, marked Y, is missing there
    // and appears in the re-exam preview instead.
    EXPECT_THAT(clerk.readPreview("qvenfmae").front(), AllOf(HasSubstr("ARC THEORY"), Not(HasSubstr("PRACTICAL"))));
    EXPECT_THAT(clerk.readPreview("qvreexrt").front(), HasSubstr("Re-Exam Details Enrollment No E24"));

    // The course loses GAS and gains TIG after the student was saved. Entering the course code
    // again takes over the new list but keeps the details of the papers that remain.
    office.transact([&](Transaction& transaction) {
        transaction.edit(tables.coumst2).eraseWhere([](const tbcourse2& paper) { return paper.subname == "GAS"; });
        transaction.append(tables.coumst2, {"WELD01", "TIG", "01"});
    });
    load();
    clerk.type("txtcoucode", "weld01\r");
    save();
    // S1 and its marks are gone because that paper is marked N. TIG came later and has no flag
    // yet. August 2026 plus a year gives 8|2027.
    EXPECT_THAT(lines(tables.entran2, &P::subname, &P::clearyn, &P::exseatno, &P::pexmonth, &P::pexyear, &P::marksobt,
                      &P::rexmonth, &P::rexyear),
                ElementsAre("ARC|N||0|0|0|8|2027", "ARC|Y|S2|12|2025|77|8|2027", "SAFETY|N||0|0|0|8|2027",
                            "TIG|||0|0|0|8|2027"));
    EXPECT_THAT(lines(tables.entran2.audit, &P::exseatno, &P::marksobt), ElementsAre("|0", "S2|0", "|0", "|0"));
}

TEST_F(Enrolment, ARefusedClearedFlagLeavesItsCellBlankWhateverTheCellHeld) {
    clerk.open(openExStudentForm, "070001");
    fillRequired();
    clerk.key(Qt::Key_R, Qt::AltModifier);
    // The flag is column 2 of row 0. A refusal empties both the cell and its editor and stays
    // there, even if a valid Y was accepted before.
    const auto refused = [&] {
        clerk.expectMessage("Information", "Subject Clear Value Should Be Y or N .......");
        EXPECT_EQ(clerk.currentCell("Grid11"), std::pair(0, 2));
        EXPECT_EQ(clerk.typing(), "");
        EXPECT_EQ(clerk.rows("Grid11").front(), "1|ARC|||0|0|0");
    };
    clerk.keys("x\r");
    refused();
    clerk.keys("\r");
    refused();
    clerk.keys("y\r");
    clerk.key(Qt::Key_Backtab);
    clerk.keys("q\r");
    refused();
    clerk.keys("n\r");
    EXPECT_EQ(clerk.currentCell("Grid11"), std::pair(0, 3));
}

TEST_F(Enrolment, TheMenuHandsItsInstituteToEachForm) {
    clerk.logIn(office.settings.headOfficeCode);
    clerk.press("Enrolment");
    // An unknown code is refused at the menu, before a form opens.
    clerk.keys("nosuch");
    clerk.press("New Student");
    clerk.expectMessage("Information", "Institute Code Not Found ..... ");
    clerk.keys("070001");
    for (const auto& [button, form] : std::map<QString, QString>{{"cmdnw", "qvaddenn"},
                                                                 {"cmdex", "qvaddene"},
                                                                 {"cmdae", "qvaddena"},
                                                                 {"cmdrg", "qvaddenr"},
                                                                 {"Cmb12", "qvaddddi"}}) {
        clerk.press(button);
        EXPECT_EQ(clerk.form() + ' ' + clerk.text("txtinsname"), form + " RIVERSIDE INSTITUTE");
        clerk.press("Exit");
    }
    // The time table is not tied to an institute, so its form name is enough.
    clerk.press("Exam Time Table");
    EXPECT_EQ(clerk.form(), "qvextmtb");
}

} // namespace
} // namespace zemra::test
