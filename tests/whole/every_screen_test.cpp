/*
 * Walks through the whole program as a clerk would and checks where its menus lead. For each
 * window size the test logs in to four kinds of office in turn, and explore presses its way down
 * from the role's form, noting forms and pickers in one set and menu entries in one map. Each call
 * ends on the form where it began, so the next control can be tried from there. At the end the set
 * must equal the two lists of names, and the map must equal the board.
 */
#include "examination/marks_exchange.h"
#include "support/clerk.h"
#include "ui/form.h"
#include "ui/pickers.h"

#include <QPushButton>

#include <map>
#include <set>

namespace zemra::test {
namespace {

// The blank after the last name is needed: the test joins this list to pickers and splits the
// result at each blank. Without it qvupload and qvcatpu would become one name, and a double blank
// would add an empty one.
const QString screens =
    "qvaddcou qvaddddi qvadddis qvaddena qvaddene qvaddenn qvaddenr qvaddicm qvaddins qvaddreg qvaddrex "
    "qvaddtal qvcerti qvdcirp qvdcsint qvdcsrp qvdiexpm qvdiexpo qvdlcodw qvdlddal qvdlddiw qvdlexce "
    "qvdlqupk qvdrmenu qvdscurg qvdsirp qvenmenu qvenreg qvepdata qvexpmrk qvextmtb qvfldis qvflins qvflreg "
    "qvgazett qvheldr qvhoatli qvhodist qvhoevep qvhoevet qvhoevpr qvhoevsh qvhoexli qvhogeen qvhoglin "
    "qvhoglmk qvhoimpo qvhomenu qvhoqupi qvhosege qvhrmenu qvhtkreg qvimpint qvimpocd qvimpomk qvintint "
    "qvipdata qvmaindi qvmainin qvmainrg qvmainsc qvmamenu qvmarksh qvmenu qvnewicm qvrerepo qvrespro "
    "qvreval qvrgcodw qvrgddal qvrgdddw qvroexpo qvroimpo qvslexal qvstreg qvtermw qvupload ";
const QString pickers =
    "qvcatpu qvdupu qvedqpu qvexcpu qvhadpu qvminpu qvmotpu qvmotpu2 qvsubpu qvsubpu1 qvsubpu2 qvtypu qvtypu2";

using Menus = std::map<QString, QStringList>;

// Notes the form in front and whatever can be opened from it, and comes back to it. Each menu's buttons are noted
// with their captions and the screens that they open.
void explore(Clerk& clerk, std::set<QString>& reached, Menus& menus) {
    const QString name = clerk.form();
    reached.insert(name);
    if (clerk.focus() == "txtexyear") // it cannot be left while it is 0
        clerk.keys("2026");
    for (QWidget* control : clerk.window().currentForm()->findChildren<QWidget*>()) {
        // What cmdred opens is explored too, but it is no menu entry, so it gets no line in menus.
        if (control->property("menuEntry").toBool() || control->objectName() == "cmdred") {
            clerk.press(control->objectName());
            ASSERT_NE(clerk.form(), name) << control->objectName().toStdString() << " opens nothing";
            if (control->property("menuEntry").toBool())
                menus[name] << qobject_cast<QPushButton*>(control)->text() + " > " + clerk.form();
            // Nothing stops at a form that was seen before. qvstreg, which three menus open, is
            // simply explored three times, but a menu reached twice would have its lines added
            // twice and differ from the board, and forms that open one another would keep the
            // recursion from ending.
            explore(clerk, reached, menus);
            // The inner call has come back to the form that was opened, so this leaves just that
            // one. From qvmainsc, for example, Manyata opens qvmamenu, whose entries are tried in
            // turn, and Exit then brings qvmainsc back.
            clerk.press(clerk.form() == "qvaddrex" ? "Back" : "Exit");
        } else if (dynamic_cast<ui::PickerBox*>(control) && control->isEnabled()) {
            // A letter typed into the box brings up its picker, which is then the form in front
            // and is noted among the screens. Disabled boxes are passed over, so each picker must
            // be reachable from an enabled one.
            clerk.type(control->objectName(), "a");
            reached.insert(clerk.form());
            clerk.closeDialog();
        }
        ASSERT_EQ(clerk.form(), name);
    }
}

// The clerk ends the test at a button that is locked, at any message, and at a form whose minimum or buttons do not
// fit the window, that scrolls at 1024 x 768, or that hides the box with the focus. 1024 x 640 is what a maximized
// window has of a 1366 x 768 screen under the taskbar, or of a laptop's screen at 150 %.
TEST(Menus, LeadToEveryScreenAndPickerAndEachFitsTheWindow) {
    TestOffice office(sample::Stage::Revalued);
    examination::sendMarksFile(office, "01");
    const Settings& settings = office.settings;
    // In the order of the board's forms; "&" marks an access key.
    const Menus board{
        {"qvmainsc",
         {"Manyata > qvmamenu", "Enrolment > qvenmenu", "HO Process && Global Marking > qvhomenu",
          "District && RO > qvdrmenu", "Ho Reporting > qvhrmenu", "Import Data From Region > qvhoimpo",
          "Import Marks Data From District > qvimpomk", "Import Ex-Center Data From District > qvimpocd"}},
        {"qvmainrg",
         {"Import Data From District > qvroimpo", "Region Level - Course Duration Wise > qvrgcodw",
          "Region Level - DD Details All List > qvrgddal", "Region Level - DD Details District Wise > qvrgdddw",
          "Export Data To HO > qvroexpo"}},
        {"qvmaindi",
         {"Student Register > qvstreg", "District Level - DD Details Institute Wise > qvdlddiw",
          "District Level - DD Details All List > qvdlddal", "District Level - Course Duration Wise > qvdlcodw",
          "District Level - Exam Center Selection > qvdlexce", "District Level - Questionaire Packets > qvdlqupk",
          "Import Data From Institute > qvipdata", "Export Data To RO > qvdiexpo",
          "Marks S&heet Entry (Theory) > qvhoevet", "Marks Sheet E&ntry (Other Then Theory) > qvhoevep",
          "Export Marks Data To HO > qvdiexpm"}},
        {"qvmainin",
         {"&New Student > qvaddenn", "&Ex-Student > qvaddene", "&Already Enrolled (Old Student) > qvaddena",
          "&DD / Challan Detail Entry > qvaddddi", "Export &Data > qvepdata", "Student Register > qvstreg"}},
        {"qvmamenu",
         {"Region Master > qvaddreg", "District Master > qvadddis", "Taluka Master > qvaddtal",
          "Course Master > qvaddcou", "Institute Master > qvaddins", "Institute Sanctioned Intake > qvaddicm",
          "District Wise Course Wise Intake > qvdcirp", "District Wise Sanction Intake Report > qvdsirp",
          "Duration of Course Report > qvdcsrp", "District Wise Sanctioned Intake > qvdcsint",
          "Less Than 60% Admission Report > qvintint", "Import District Wise New Institute  > qvimpint",
          "District Wise Sanctioned Institute  > qvnewicm", "Upload Sectioned Institute > qvupload"}},
        {"qvenmenu",
         {"&New Student > qvaddenn", "&Ex-Student > qvaddene", "&Already Enrolled (Old Student) > qvaddena",
          "&Regular > qvaddenr", "Exam &Time Table > qvextmtb", "DD-Details Entry > qvaddddi"}},
        {"qvhomenu",
         {"&Generation Of Enrolment No && Report > qvhogeen", "&Seat No Generation > qvhosege",
          "&Question Paper Indent > qvhoqupi", "&District Wise Statistical Report > qvhodist",
          "&Attendance List > qvhoatli", "&Exam Center Wise List > qvhoexli", "Evaluation S&heet (Theory) > qvhoevsh",
          "Evaluation Sheet (Other Then Theory) > qvhoevpr", "Gl&obal Marking - Report > qvhoglmk",
          "Global &Marking Decision - Input > qvhoglin", "Student Register > qvstreg",
          "State Level Course wise No. of Student > qvdscurg", "&Enrolment Register > qvenreg",
          "&Hall Ticket Register > qvhtkreg"}},
        {"qvdrmenu",
         {"District Level - DD Details Institute Wise > qvdlddiw", "District Level - DD Details All List > qvdlddal",
          "District Level - Course Duration Wise > qvdlcodw", "District Level - Exam Center Selection > qvdlexce",
          "District Level - Questionaire Packets > qvdlqupk", "Region Level - Course Duration Wise > qvrgcodw",
          "Region Level - DD Details All List > qvrgddal", "Region Level - DD Details District Wise > qvrgdddw",
          "Export Marks Data To District > qvexpmrk"}},
        {"qvhrmenu",
         {"Result Processing > qvrespro", "Gazette Report > qvgazett", "Mark Sheet Processing > qvmarksh",
          "Certificate Processing > qvcerti", "Forwarding Letter - Institute Wise > qvflins",
          "Forwarding Letter - District Wise > qvfldis", "Forwarding Letter - Region Wise > qvflreg",
          "Statistic Report - State Wise With Held Result / NR Report > qvheldr",
          "Report - Student Failed In Term Work > qvtermw", "Re-Valuation/Re-Totaling Data Input > qvreval",
          "Re-Valuation/Re-Totaling - Gazatte, Certificate, Marksheet > qvrerepo",
          "Statistic Report - State Level Examination > qvslexal"}}};
    for (const QSize inside : {QSize(1024, 768), QSize(1024, 640)}) {
        // The width is the same both times, so the height tells which size a failure belongs to.
        SCOPED_TRACE(inside.height());
        Clerk clerk(office, inside);
        // Both collections start empty for each size, so a form reached in the tall window cannot
        // stand in for one missed in the low window.
        std::set<QString> reached;
        Menus menus;
        // The first pair is spelled out because the type of the others is deduced from it. The
        // four roles add to the same set and map, as no role reaches all the screens by itself.
        for (const auto& [entryCode, officeCode] : {std::pair{settings.headOfficeCode, ""},
                                                    {settings.regionCode, "01"},
                                                    {settings.districtCode, "01"},
                                                    {settings.instituteCode, "010001"}}) {
            clerk.logIn(entryCode, officeCode);
            explore(clerk, reached, menus);
            clerk.press("Exit");
            // explore starts after the log-in, so the form that Exit leads to has to be noted
            // here.
            reached.insert(clerk.form());
        }
        // The order is free but the names must match exactly: a listed form that was not reached
        // fails, and so does a reached form that is not listed. A new screen needs its name above
        // and, if a menu opens it, a line on the board.
        EXPECT_THAT(reached, testing::UnorderedElementsAreArray((screens + pickers).split(' ')));
        EXPECT_EQ(menus, board);
    }
}

} // namespace
} // namespace zemra::test
