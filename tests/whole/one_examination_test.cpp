// The examination of June 2026, from four empty drives to the certificates. Everything is typed at the screens, and
// the offices share nothing but the files that are carried between them.
//
// The course, whose drill counts in no total:
//
//              ARC      METALS   SHOP        JOURNAL     DRILL
//              theory   theory   practical   term work   KDPH     total
//   maximum    100      100      200         100         (50)     500, so up to 5 theory marks can be condoned
//   minimum     35       35      100          40         (20)     210

#include "support/clerk.h"

#include <QDir>

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Each text must occur somewhere on the page. Their order is not checked, nor whether they stand
// on the same line.
auto says(auto... texts) {
    return AllOf(HasSubstr(texts)...);
}

// A drive with an empty data folder, on which the program has been started.
class Installation : private QTemporaryDir, public Office {
public:
    // The temporary folder is the first base, so it exists before Office is constructed and is
    // removed after Office is gone. withDataFolder runs while the argument for Office is being
    // worked out, which puts the data folder and the head office's settings file in place
    // beforehand. The pointer to member picks the log-in code of the role out of the settings and
    // also tells whether this is the head office.
    Installation(QString Settings::*entryCode, QString ownCode)
        : Office(withDataFolder(path(), entryCode == &Settings::headOfficeCode), std::make_shared<HastyDisk>()),
          entryCode(settings.*entryCode), code(std::move(ownCode)) {
        // Every office lives at the same fixed moment, before the sittings of June, so the outcome
        // does not depend on the day of the run. The clock is set before prepare() is called.
        clock = [] { return QDateTime({2026, 3, 5}, {9, 30}); };
        prepare();
    }

    const QString entryCode, code;

private:
    static QString withDataFolder(const QString& root, bool headOffice) {
        QDir(root).mkdir("ZEMRA");
        if (headOffice)
            writeFile(root + "/ZEMRA/zemra.ini", "[installation]\nhead_office=true\n");
        return root;
    }
};

// Logs in, and quits the program at the end of the day's work.
class ClerkAt : public Clerk {
public:
    // Working out home_ is what logs the clerk in, so a ClerkAt stands on its role's screen as
    // soon as it exists.
    explicit ClerkAt(Installation& office) : Clerk(office), home_(roleScreen(office)) {}

    // From wherever the clerk is, back to the role's screen and down through the menus.
    void goTo(const QStringList& buttons, Here here = Here::current()) {
        // This ends only at the role's screen, so each form on the way up must have an Exit. A
        // form that is left by Back has to be left before goTo is called.
        while (form(here) != home_)
            press("Exit", here);
        for (const QString& button : buttons)
            press(button, here);
    }

    // Expects a report's form in front, with its choices already made.
    Lines print(const QString& layout, Here here = Here::current()) {
        press("Process", here);
        press("Preview", here);
        return readPreview(layout, here);
    }

private:
    QString roleScreen(const Installation& office) {
        logIn(office.entryCode, office.code);
        return form();
    }

    QString home_;
};

// Copies under the same names. A pattern that matches nothing copies nothing and reports nothing
// here, so a missing file shows only at the step that needs it.
void carry(const QStringList& patterns, const dbf::Folder& from, const dbf::Folder& to) {
    for (const QString& name : QDir(from.path()).entryList(patterns, QDir::Files))
        writeFile(to.pathOf(name), readFile(from.pathOf(name)));
}

// Starts on an enrolment form, after any number that it asks for first. The name is given as
// surname and first name, and its blank becomes a return, so "rao asha" fills two boxes in a row.
void fillInForm(Clerk& clerk, const QString& name, const QString& admitted = "2025") {
    clerk.pick("txtexcmonth", "Jun");
    clerk.keys(admitted + "\rweld\r");
    clerk.type("txtapsname", QString(name).replace(' ', '\r'));
}

void saveForm(Clerk& clerk) {
    clerk.press("Save");
    clerk.expectMessage("Information", "Print Form ", "No");
}

// Each expects the six students whom the institute enrols.
void exportStudents(ClerkAt& clerk, const QString& button) {
    // At the institute both buttons have the same caption: the first Export Data opens the form,
    // and the second one on that form does the work.
    clerk.goTo({button, "Export Data"});
    EXPECT_THAT(clerk.takeMessage("Information"), StartsWith("Data Exported  ..... \nAdd Records   6\n"));
}

// The sender is the code of the office below, whose files must already lie in the import folder.
// Besides the count, the message must not mention anything as not imported.
void importStudents(ClerkAt& clerk, const QString& button, const QString& sender) {
    clerk.goTo({button});
    clerk.keys(sender + "\r\r");
    clerk.takeMessage("Choice", "Yes");
    EXPECT_THAT(clerk.takeMessage("Information"),
                AllOf(StartsWith("Data Imported ..... \nAdd Records   6\n"), Not(HasSubstr("Not Imported"))));
}

const QString examinationMenu = "HO Process & Global Marking", resultsMenu = "Ho Reporting";

// Each step makes its own ClerkAt, so what one step leaves to the next is on the drives alone. The
// steps build on one another and must run in the order that the test at the end gives.
class OneExamination : public testing::Test {
protected:
    void theHeadOfficeSetsUpTheBoard() {
        ClerkAt clerk(headOffice);
        // From the top down, as each master names the code above it: district 01 is in region r1,
        // taluka 011 in district 01, and institute 010001 in taluka 011.
        clerk.goTo({"Manyata", "Region Master"});
        clerk.keys("r1\rnorth\r\r");
        clerk.goTo({"Manyata", "District Master"});
        clerk.keys("r1\r01\rhills\r\r");
        clerk.goTo({"Manyata", "Taluka Master"});
        clerk.keys("01\r011\rridge\r\r");
        clerk.goTo({"Manyata", "Institute Master"});
        clerk.keys("011\r010001\rridge trade school\r1 top road");
        clerk.press("Save");
        clerk.goTo({"Manyata", "Course Master"});
        // The first line is the course, and each line after it a paper with its kind, maximum and
        // minimum. The order of the papers matters later: the former student's details are typed
        // paper by paper, and shop is the third.
        clerk.keys("weld\rwelder\r1 y\r\r"
                   "arc\rtheory\r\r100\r35\r\r"
                   "metals\rtheory\r\r100\r35\r\r"
                   "shop\rpractical\r\r200\r100\r\r"
                   "journal\rterm\r\r100\r40\r\r"
                   "drill\rkdph\r\r50\r20\r\r");
        clerk.press("Save");
        clerk.goTo({"Manyata", "Institute Sanctioned Intake"});
        // The intake of 20 typed here is what the institute sees on its own screen once the
        // masters have been copied down.
        clerk.keys("010001\rweld\r20\r\r");
        clerk.press("Save");

        clerk.goTo({"Enrolment", "Exam Time Table"});
        // Only the two theory papers get a sitting. The hall ticket later shows their dates and
        // hours, such as 08/06/2026 10 AM for arc.
        for (const char* sitting : {"08062026\r10 am\rweld\rarc", "09062026\r2 pm\rweld\rmetals"}) {
            clerk.keys(QString("2026\rJun\r\r") + sitting + "\r\r\r");
            clerk.press("Save");
        }
    }

    void theMastersAreCopiedDown() {
        // The masters go straight from data folder to data folder, while the students' files later
        // pass through the import folders and screens. The lower offices type no masters, so this
        // must come before their first log-in.
        for (const Installation* office : {&region, &district, &institute})
            carry({"tbregion.dbf", "tbdistrict.dbf", "tbtaluka.dbf", "tbintmst.dbf", "tbcourse.dbf", "tbcourse2.dbf",
                   "tbintcou.dbf"},
                  headOffice.drive.mdirname, office->drive.mdirname);
    }

    void theInstituteEnrolsItsStudents() {
        ClerkAt clerk(institute);
        EXPECT_THAT(clerk.rows("Grid11"), ElementsAre("010001|WELD|WELDER|20"));
        clerk.goTo({"New Student"});
        for (const char* name : {"rao asha", "sen bharat", "das chitra", "jha dev"}) {
            fillInForm(clerk, name);
            saveForm(clerk);
        }
        clerk.goTo({"Already Enrolled (Old Student)"});
        clerk.keys("2460100031");
        fillInForm(clerk, "pal esha");
        saveForm(clerk);

        // Farid sat last year, and cleared only the third paper, the practical.
        clerk.goTo({"Ex-Student"});
        clerk.keys("2460100032");
        fillInForm(clerk, "ali farid", "2024");
        clerk.type("txtexyear", "2026");
        clerk.press("Re-Exam Details");
        // One line for each paper in the order of the course. For arc and metals the answer is n
        // and the returns pass over the rest. For shop it is y, followed by the seat number,
        // month, year and marks of the earlier sitting. The 150 comes back on his mark sheet.
        clerk.keys("n\r\r\r\r\r"
                   "n\r\r\r\r\r"
                   "y\r2506010032\r6\r2025\r150");
        clerk.press("Back");
        saveForm(clerk);

        clerk.goTo({"DD / Challan Detail Entry"});
        // Four new students, one already enrolled and one former student: the counts come from the
        // six forms saved above.
        EXPECT_EQ(clerk.texts({"txtnw", "txtae", "txtex"}), "4|1|1");
        // This draft is looked for again at the head office, which shows that it has travelled up
        // with the students through the district and the region.
        clerk.keys("Jun\r\r\rdd77\r01032026\rstate bank\rridge\r2700.50\r\r");
        clerk.press("Save");
        exportStudents(clerk, "Export Data");
    }

    void theDistrictGathersThemAndPlansTheCentre() {
        carry({"010001_*"}, institute.drive.mdirboard, district.drive.mdirimptmp);
        ClerkAt clerk(district);
        importStudents(clerk, "Import Data From Institute", "010001");

        clerk.goTo({"District Level - Exam Center Selection"});
        // The centre entered here as hall is named again when the theory marks are typed, and the
        // hall ticket prints it as HALL - TOWN HALL.
        clerk.keys("Jun\r\r\r01\rhall\rtown hall\r010001\rweld\r\r");
        clerk.press("Save");
        clerk.expectMessage("Choice", "Print Exam Center Selection ", "No");
        clerk.goTo({"District Level - Questionaire Packets"});
        clerk.keys("Jun\r\r\r01\r2\r");
        // Six students and the 2 packets just typed. The head office's indent later has 7 and 2,
        // because Gita is enrolled there.
        EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|WELD|WELDER|6|2|0|0|0|0"));
        clerk.press("Save");
        clerk.expectMessage("Choice", "Print Questionaire Packets ", "No");
        exportStudents(clerk, "Export Data To RO");
    }

    void theRegionPassesThemOn() {
        carry({"01_DI*"}, district.drive.mdirboard, region.drive.mdirimptmp);
        ClerkAt clerk(region);
        importStudents(clerk, "Import Data From District", "01");
        exportStudents(clerk, "Export Data To HO");
    }

    void theHeadOfficeTakesThemIn() {
        carry({"R1_RO*"}, region.drive.mdirboard, headOffice.drive.mdirimptmp);
        // The centre and packet files come directly from the district and have an import screen of
        // their own. The region passes on only the students.
        carry({"exct?01.dbf", "qupp01.dbf"}, district.drive.mdirboard, headOffice.drive.mdirimptmp);
        ClerkAt clerk(headOffice);
        importStudents(clerk, "Import Data From Region", "r1");
        clerk.goTo({"Import Ex-Center Data From District"});
        clerk.keys("01\r\r");
        clerk.takeMessage("Choice", "Yes");
        EXPECT_THAT(clerk.takeMessage("Information"), StartsWith("Exam Center Data Imported"));

        // Only the head office enrols a regular student.
        clerk.goTo({"Enrolment"});
        // The institute is typed on the menu itself, before the button that opens the form.
        clerk.keys("010001");
        clerk.press("Regular");
        clerk.keys("2560100001");
        fillInForm(clerk, "roy gita");
        saveForm(clerk);

        clerk.goTo({"Enrolment", "DD-Details Entry", "Report"});
        EXPECT_THAT(clerk.readPreview("qvdlddar"), ElementsAre(HasSubstr("DD77 01/03/2026 STATE BANK RIDGE 2700.50")));
        clerk.goTo({examinationMenu, "Question Paper Indent"});
        clerk.keys("01\rJun\r\r");
        EXPECT_THAT(clerk.print("qvdlqupr"), ElementsAre(HasSubstr("WELD WELDER 7 2 0 0 0 0")));
    }

    void theHeadOfficeNumbersAndSeatsThem() {
        ClerkAt clerk(headOffice);
        // Numbers are generated for one year of admission at a time, and seats follow in the same
        // round. Gita already holds 2560100001, so the 2025 round goes on with 2560100002 for
        // Asha. Farid, admitted in 2024, gets his seat in the second round and so has the last
        // one, 2606010007.
        for (const QString admitted : {"2025", "2024"}) {
            clerk.goTo({examinationMenu, "Generation Of Enrolment No & Report"});
            clerk.keys(admitted + "\rJun\r\r\r");
            clerk.goTo({examinationMenu, "Seat No Generation"});
            clerk.keys(admitted + "\rJun\r\rJun\r\r2026\r\r");
        }
        // The numbers typed at the institute do not travel: Esha and Farid have new ones.
        EXPECT_THAT(lines(headOffice.tables.entran, &tbentran::apfname, &tbentran::enno, &tbentran::seatno),
                    testing::UnorderedElementsAre("ASHA|2560100002|2606010001", "BHARAT|2560100003|2606010002",
                                                  "CHITRA|2560100004|2606010003", "DEV|2560100005|2606010004",
                                                  "ESHA|2560100006|2606010005", "GITA|2560100001|2606010006",
                                                  "FARID|2460100001|2606010007"));

        clerk.press("View Hall Ticket");
        clerk.takeMessage("Select ", "No");
        const Lines tickets = clerk.readPreview("qvhoveht");
        // Seven tickets at two to a page make four pages, the last with Farid's alone. The size
        // must be right before the pages are indexed, so a wrong one ends the step here.
        ASSERT_EQ(tickets.size(), 4);
        EXPECT_THAT(tickets[0], says("2606010001", "RAO ASHA", "HALL - TOWN HALL", "ARC THEORY 08/06/2026 10 AM",
                                     "METALS THEORY 09/06/2026 2 PM", "SHOP PRACTICAL"));
        EXPECT_THAT(tickets[3], AllOf(says("ALI FARID", "METALS"), Not(HasSubstr("SHOP"))));

        clerk.goTo({"District & RO", "Export Marks Data To District"});
        // Leaves mark_01.dbf in the data folder, and the district cannot start on the marks
        // without it.
        clerk.keys("01\r\r");
        clerk.expectMessage("Information", "Marks Data Exported  ..... 01");
    }

    void theDistrictEntersTheMarks() {
        carry({"mark_01.dbf"}, headOffice.drive.mdirname, district.drive.mdirname);
        ClerkAt clerk(district);
        // The marks are one row of the table below, in the order of the seat numbers. simplified()
        // shrinks the padding to single blanks, and each blank becomes a return, so " 80    33
        // 501" is typed as 80, 33, 501. There must be as many marks as students listed, or the
        // closing returns would fall on the wrong boxes.
        const auto enter = [&](const QString& paper, const QString& marks) {
            clerk.keys(paper + "\r\rJun\r\r\r\r" + marks.simplified().replace(' ', '\r') + "\r\r");
            clerk.expectMessage("Choice", "Print Evaluation Sheet ", "No");
        };
        // 501 is absent and 502 withheld. Farid is not on the list of the paper that he has cleared.
        // clang-format off
        //                                       Asha Bharat Chitra Dev  Esha Gita Farid
        clerk.goTo({"Marks Sheet Entry (Theory)"});
        enter("hall\r\rweld\rarc",              " 80    33    501   502   40   25   40");
        enter("hall\r\rweld\rmetals",           " 75    60     50    70   32   55   45");
        // Theory is entered for a centre, the other kinds for an institute, with the kind typed
        // after the course.
        clerk.goTo({"Marks Sheet Entry (Other Then Theory)"});
        enter("010001\rweld\rprac\r\rshop",     "160   140    120   150  105  130     ");
        enter("010001\rweld\rterm\r\rjournal",  " 85    63     60    70   42   60   55");
        enter("010001\rweld\rkdph\r\rdrill",    " 40    30     30    30   25   30   30");
        // clang-format on
        clerk.goTo({"Export Marks Data To HO", "Export Data"});
        EXPECT_THAT(clerk.takeMessage("Information"), StartsWith("Data Exported"));
    }

    void theHeadOfficeGivesGraceAndDeclaresTheResults() {
        carry({"expm_01.dbf"}, district.drive.mdirboard, headOffice.drive.mdirimptmp);
        ClerkAt clerk(headOffice);
        clerk.goTo({"Import Marks Data From District"});
        clerk.keys("01\r\r");
        clerk.takeMessage("Choice", "Yes");
        clerk.expectMessage("Information", "Marks Data Imported ..... \nImport From \\KELIMPORT\\expm_01.dbf");

        clerk.goTo({examinationMenu, "Global Marking Decision - Input"});
        // Up to 3 marks of grace in metals. Only Esha gains by it, as her 32 is exactly 3 short of
        // 35 and the others have 45 or more. It must be decided before the results are processed,
        // since her total of 222 counts the 35.
        clerk.keys("Jun\r\r\rweld\rmetals\r\r3\r\r");
        EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|WELDER|METALS|2606010005|32|3"));

        clerk.goTo({resultsMenu, "Result Processing"});
        clerk.pick("txtexcmonth", "Jun");
        clerk.press("Process Result");
        // Seven students by five papers, with a row also for the paper from which Farid is exempt.
        EXPECT_EQ(clerk.rowCount("Grid12"), 7 * 5);
    }

    void theDocumentsGoOut() {
        ClerkAt clerk(headOffice);
        // The code comes before the month because some of these forms ask first for a course or an
        // institute. For the others it is empty and nothing is typed.
        const auto print = [&](const QString& button, const QString& layout, const QString& code = {}) {
            clerk.goTo({resultsMenu, button});
            clerk.keys(code);
            clerk.pick("txtexcmonth", "Jun");
            return clerk.print(layout);
        };
        // ElementsAre demands exactly these sheets in this order, so a sheet for Dev would fail
        // the test. The line break after Esha's 35 makes sure that no sign follows the marks
        // raised by grace.
        EXPECT_THAT(print("Mark Sheet Processing", "qvmarksh"),
                    ElementsAre(
                        // 80 + 75 + 160 + 85 = 400, or 80 %.
                        says("RAO ASHA", "2606010001", "2560100002", "DRILL KDPH 50 20 40 †", "Total 500 210 400",
                             "400 / 500 80.00 DISTINCTION"),
                        // 33 + 60 + 140 + 63 = 296, or 59.2 %, which is over 45 %, so the 2 that ARC lacks are
                        // condoned: 298, or 59.6 %. That is within half a per cent of 60 %, and 2 more make it 300.
                        says("SEN BHARAT", "ARC THEORY 100 35 33 +2 @", "298 / 500 +2 CON 60.00 FIRST CLASS"),
                        // 0 + 50 + 120 + 60 = 230, or 46 %, but ARC lacks 35.
                        says("DAS CHITRA", "ARC THEORY 100 35 AB *", "230 / 500 – FAIL"),
                        // Dev's result is withheld, so he has no sheet.
                        // 40 + (32 + 3 of grace) + 105 + 42 = 222, or 44.4 %: short of the 44.5 % that would be lifted.
                        says("PAL ESHA", "METALS THEORY 100 35 35\n", "222 / 500 44.40 PASS CLASS"),
                        // 25 + 55 + 130 + 60 = 270, or 54 %, but ARC lacks 10.
                        says("ROY GITA", "ARC THEORY 100 35 25 *", "270 / 500 – FAIL"),
                        // 40 + 45 + 150 from last year + 55 = 290, or 58 %.
                        says("ALI FARID", "SHOP PRACTICAL 200 100 150 #", "290 / 500 58.00 SECOND CLASS")));

        EXPECT_THAT(print("Certificate Processing", "qvcerti"),
                    ElementsAre(says("RAO ASHA", "of RIDGE TRADE SCHOOL", "June 2026 in the 1 YEAR course", "WELDER",
                                     "400 marks out of 500 (80.00 per cent)", "DISTINCTION"),
                                says("SEN BHARAT", "298 + 2 marks out of 500 (60.00 per cent)", "FIRST CLASS"),
                                says("PAL ESHA", "222 marks out of 500 (44.40 per cent)", "PASS CLASS"),
                                says("ALI FARID", "290 marks out of 500 (58.00 per cent)", "SECOND CLASS")));

        // The four who passed are those with certificates above, Chitra and Gita failed, and Dev
        // is withheld, which makes seven.
        EXPECT_THAT(print("Gazette Report", "qvgazet2"),
                    ElementsAre(says("JHA DEV", "Grand Total Appeared: 7 Passed: 4 Failed: 2 Withheld: 1")));
        // Dev is listed for ARC, where 502 was typed for him. Chitra, who was absent from the same
        // paper, is not on this list.
        EXPECT_THAT(print("Statistic Report - State Wise With Held Result / NR Report", "qvheldr", "weld\r"),
                    ElementsAre(HasSubstr("2606010004 2560100005 JHA DEV ARC NR")));
        EXPECT_THAT(print("Forwarding Letter - Institute Wise", "qvflinsr", "010001\r"),
                    ElementsAre(says("RIDGE TRADE SCHOOL", "1 TOP ROAD", "Total 7 4 6 4 1")));
    }

    // Her ARC paper is found to be worth 41: 41 + 55 + 130 + 60 = 286, or 57.2 %.
    void gitaAsksForARevaluation() {
        ClerkAt clerk(headOffice);
        clerk.goTo({resultsMenu, "Re-Valuation/Re-Totaling Data Input"});
        // Her seat number finds her, and 41 replaces the 25 in ARC. That is over the minimum of
        // 35, so she now passes in every paper.
        clerk.keys("2606010006\r\r41\r");
        clerk.press("Save");
        clerk.expectMessage("Choice", "Print Mark Sheet ", "Yes");
        EXPECT_THAT(clerk.readPreview("qvmarksh"),
                    ElementsAre(says("ROY GITA", "after re-valuation", "ARC THEORY 100 35 41\n",
                                     "286 / 500 57.20 SECOND CLASS")));

        clerk.goTo({resultsMenu, "Re-Valuation/Re-Totaling - Gazatte, Certificate, Marksheet"});
        clerk.pick("txtexcmonth", "Jun");
        clerk.press("Process");
        clerk.press("Certificate");
        // Only Gita's certificate is printed here, not the four that went out before.
        EXPECT_THAT(clerk.readPreview("qvcerti"),
                    ElementsAre(says("ROY GITA", "286 marks out of 500 (57.20 per cent)", "SECOND CLASS")));
    }

    // The codes must agree with those that the head office types into its masters. The head office
    // itself logs in without one.
    Installation headOffice{&Settings::headOfficeCode, {}};
    Installation region{&Settings::regionCode, "R1"};
    Installation district{&Settings::districtCode, "01"};
    Installation institute{&Settings::instituteCode, "010001"};
};

TEST_F(OneExamination, FromEmptyDrivesToTheCertificates) {
    theHeadOfficeSetsUpTheBoard();
    theMastersAreCopiedDown();
    theInstituteEnrolsItsStudents();
    theDistrictGathersThemAndPlansTheCentre();
    theRegionPassesThemOn();
    theHeadOfficeTakesThemIn();
    theHeadOfficeNumbersAndSeatsThem();
    theDistrictEntersTheMarks();
    theHeadOfficeGivesGraceAndDeclaresTheResults();
    theDocumentsGoOut();
    gitaAsksForARevaluation();
}

} // namespace
} // namespace zemra::test
