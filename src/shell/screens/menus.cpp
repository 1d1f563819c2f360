// Every menu of the program, as a table of captions and the screens that they open.

#include "shell/screens/menus.h"

#include "enrolment/screens/screens.h"
#include "examination/screens/screens.h"
#include "exchange/screens/screens.h"
#include "masters/screens/screens.h"
#include "offices/screens/screens.h"
#include "results/screens/screens.h"
#include "ui/code_box.h"

namespace zemra::shell {
namespace {

using namespace ui;
using Opener = std::function<void(MainWindow&)>;
using OpenerWithCode = void (*)(MainWindow&, const QString&);

// Ties an office code to a screen, which gives an Opener that needs the window alone. The lambda
// copies the code, so the Opener may outlive the string that was passed in.
Opener with(const QString& code, OpenerWithCode open) {
    // A null pointer must give an empty Opener. Wrapped in the lambda it would look like a usable
    // one and fail only when it is called.
    if (!open)
        return {};
    return [=](MainWindow& window) { open(window, code); };
}

// The form is a local object and lasts until run() returns, so nothing may hold on to it
// afterwards. exitName names the exit button, and a menu has to pass another name when one of its
// entries already uses "cmdexit".
void openMenu(MainWindow& window, const QString& name, const QString& caption, const Menu& menu,
              const QString& exitName = "cmdexit") {
    MenuForm form(window, name, caption, exitName);
    form.addSections(menu);
    window.run(form);
}

// clang-format off

void qvmamenu(MainWindow& window) {
    using namespace masters;
    // The upload entry holds the name "cmdexit" here, so the exit button is called "Cmb19". These
    // screens take the window alone, so their functions serve as Openers without with().
    openMenu(window, "qvmamenu", "Manyata Menu", {
        {"Masters", {
            {"Region Master", openRegionMaster, "cmdnw"},
            {"District Master", openDistrictMaster, "cmdex"},
            {"Taluka Master", openTalukaMaster, "cmdae"},
            {"Course Master", openCourseMaster, "cmdrg"},
            {"Institute Master", openInstituteMaster, "Cmb11"},
            {"Institute Sanctioned Intake", openSanctionedIntake, "Cmb12"}}},
        {"Reports", {
            {"District Wise Course Wise Intake", openIntakeMatrix, "Cmb13"},
            {"District Wise Sanction Intake Report", openDistrictIntakeReport, "Cmb14"},
            {"Duration of Course Report", openCourseDurationReport, "Cmb15"},
            {"District Wise Sanctioned Intake", openInstituteIntakeList, "Cmb16"},
            {"Less Than 60% Admission Report", openShortfallReport, "Cmb110"}}},
        {"New Institutes", {
            {"Import District Wise New Institute ", openNewInstituteImport, "Cmb17"},
            {"District Wise Sanctioned Institute ", openNewInstituteSanction, "Cmb18"},
            {"Upload Sectioned Institute", openNewInstituteUpload, "cmdexit"}}}},
        "Cmb19");
}

// The head office works for whichever institute is typed here; the box may stay empty.
class qvenmenu : public MenuForm {
public:
    // A class of its own instead of a call of openMenu(), because its entries read a box on the
    // same form. The exit button is "Cmb11", since the time table entry is named "cmdexit".
    explicit qvenmenu(MainWindow& window) : MenuForm(window, "qvenmenu", "Enrollment Main", "Cmb11") {
        panel().row({txtinscode});
        addSections({
            {"Students", {
                {"&New Student", forInstitute(enrolment::openNewStudentForm), "cmdnw"},
                {"&Ex-Student", forInstitute(enrolment::openExStudentForm), "cmdex"},
                {"&Already Enrolled (Old Student)", forInstitute(enrolment::openAlreadyEnrolledForm), "cmdae"},
                {"&Regular", forInstitute(enrolment::openRegularStudentForm), "cmdrg"}}},
            {"Examination And Fees", {
                {"Exam &Time Table", enrolment::openTimeTable, "cmdexit"},
                {"DD-Details Entry", forInstitute(enrolment::openFeeEntry), "Cmb12"}}}});
    }

private:
    // Reads the box when the entry is chosen, not when the menu is built. with() would not do
    // here: it would copy the code in the constructor, before anything has been typed. The lambda
    // holds this, so the Opener must not be called after the form is gone.
    Opener forInstitute(OpenerWithCode open) {
        return [this, open](MainWindow& window) { open(window, txtinscode.value()); };
    }

    // Members are built after the MenuForm base and before the constructor's body, so the box
    // exists when the body places it in the panel.
    CodeBox txtinscode{this, instituteCode().labelled("Institute Code")};
};

void qvhomenu(MainWindow& window) {
    // In an entry a single & marks the shortcut letter and && shows one ampersand: "&Generation Of
    // Enrolment No && Report" answers to G and reads "No & Report".
    openMenu(window, "qvhomenu", "HO Process & Global Marking Module", {
        {"Numbers And Counts", {
            {"&Generation Of Enrolment No && Report", examination::openEnrolmentNumbering},
            {"&Seat No Generation", examination::openSeatNumbering},
            {"&Question Paper Indent", examination::openQuestionPaperIndent},
            {"&District Wise Statistical Report", examination::openDistrictStatistics}}},
        {"Lists And Marks", {
            {"&Attendance List", examination::openAttendanceList},
            {"&Exam Center Wise List", examination::openCentreWiseList},
            {"Evaluation S&heet (Theory)", examination::openTheoryEvaluationSheet},
            {"Evaluation Sheet (Other Then Theory)", examination::openOtherEvaluationSheet},
            {"Gl&obal Marking - Report", examination::openGlobalMarkingReport},
            {"Global &Marking Decision - Input", examination::openGlobalMarkingDecision}}},
        {"Registers", {
            {"Student Register", offices::openStudentRegister},
            {"State Level Course wise No. of Student", offices::openStateCourseCounts},
            {"&Enrolment Register", examination::openEnrolmentRegister},
            {"&Hall Ticket Register", examination::openHallTicketRegister}}}});
}

// The district and region screens offer the same lists as the head office's menu does.
MenuForm::Section districtLevel() {
    // Each call builds a new section, so districtMenu() can retitle and extend its own without
    // changing what qvdrmenu() shows. No district code is passed to these screens.
    return {"District Level", {
        {"District Level - DD Details Institute Wise", offices::openDistrictFeeStatement},
        {"District Level - DD Details All List", offices::openDistrictFeeList},
        {"District Level - Course Duration Wise", offices::openDistrictCourseCounts},
        {"District Level - Exam Center Selection", offices::openExamCentres},
        {"District Level - Questionaire Packets", offices::openPacketPlan}}};
}

// Used unchanged by both qvdrmenu() and regionMenu(), so an entry added here appears in the head
// office's menu and in the region's.
MenuForm::Section regionLevel() {
    return {"Region Level", {
        {"Region Level - Course Duration Wise", offices::openRegionCourseCounts},
        {"Region Level - DD Details All List", offices::openRegionFeeList},
        {"Region Level - DD Details District Wise", offices::openRegionFeeStatement}}};
}

void qvdrmenu(MainWindow& window) {
    openMenu(window, "qvdrmenu", "District & RO Menu", {
        districtLevel(),
        regionLevel(),
        {"Marks", {
            {"Export Marks Data To District", examination::openMarksExportToDistrict}}}});
}

void qvhrmenu(MainWindow& window) {
    openMenu(window, "qvhrmenu", "HO Reporting Module", {
        {"Results", {
            {"Result Processing", results::openResultProcessing},
            {"Gazette Report", results::openGazette},
            {"Mark Sheet Processing", results::openMarkSheets},
            {"Certificate Processing", results::openCertificates}}},
        {"Letters, Re-Valuation And Statistics", {
            {"Forwarding Letter - Institute Wise", results::openInstituteLetters},
            {"Forwarding Letter - District Wise", results::openDistrictLetters},
            {"Forwarding Letter - Region Wise", results::openRegionLetters},
            {"Statistic Report - State Wise With Held Result / NR Report", results::openWithheldList},
            {"Report - Student Failed In Term Work", results::openTermWorkList},
            {"Re-Valuation/Re-Totaling Data Input", results::openRevaluation},
            {"Re-Valuation/Re-Totaling - Gazatte, Certificate, Marksheet", results::openRevaluationDocuments},
            {"Statistic Report - State Level Examination", results::openCategoryStatistics}}}});
}

} // namespace

// Takes no office code, unlike the three menus below, and none of its entries is bound to one. An
// entry may open a screen or a further menu: qvmamenu() and its like fit Opener as they are, while
// qvenmenu is a class and needs the lambda that opens it.
Menu headOfficeMenu() {
    return {
        {"Modules", {
            {"Manyata", qvmamenu},
            {"Enrolment", [](MainWindow& window) { window.open<qvenmenu>(); }},
            {"HO Process && Global Marking", qvhomenu},
            {"District && RO", qvdrmenu},
            {"Ho Reporting", qvhrmenu}}},
        {"Imports", {
            {"Import Data From Region", exchange::openHeadOfficeImport},
            {"Import Marks Data From District", examination::openMarksImport},
            {"Import Ex-Center Data From District", exchange::openCentreImport}}}};
}

// Import and export are bound to the region's code: with regcode "05" the import entry calls
// openRegionImport(window, "05"). The lists of regionLevel() between them are opened without it.
Menu regionMenu(const QString& regcode) {
    return {
        {"Import", {
            {"Import Data From District", with(regcode, exchange::openRegionImport)}}},
        regionLevel(),
        {"Export", {
            {"Export Data To HO", with(regcode, exchange::openRegionExport)}}}};
}

Menu districtMenu(const QString& discode) {
    // A local copy, because the section is changed before it goes into the menu. The register is
    // put in front of the five shared entries, which makes six.
    MenuForm::Section studentsAndLists = districtLevel();
    studentsAndLists.title = "Students And Lists";
    studentsAndLists.entries.insert(studentsAndLists.entries.begin(),
                                    {"Student Register", offices::openStudentRegister});
    return {
        studentsAndLists,
        {"Exchange", {
            {"Import Data From Institute", with(discode, exchange::openDistrictImport)},
            {"Export Data To RO", with(discode, exchange::openDistrictExport)}}},
        {"Marks", {
            {"Marks S&heet Entry (Theory)", with(discode, examination::openTheoryMarksEntry)},
            {"Marks Sheet E&ntry (Other Then Theory)", with(discode, examination::openOtherMarksEntry)},
            {"Export Marks Data To HO", with(discode, examination::openMarksExportToHeadOffice)}}}};
}

// Offers three of the student forms of qvenmenu, but with the code fixed at login where the head
// office types one. The Student Register is the one entry here that is not given the code.
Menu instituteMenu(const QString& inscode) {
    return {
        {"Students", {
            {"&New Student", with(inscode, enrolment::openNewStudentForm)},
            {"&Ex-Student", with(inscode, enrolment::openExStudentForm)},
            {"&Already Enrolled (Old Student)", with(inscode, enrolment::openAlreadyEnrolledForm)}}},
        {"Office", {
            {"&DD / Challan Detail Entry", with(inscode, enrolment::openFeeEntry)},
            {"Export &Data", with(inscode, exchange::openInstituteExport)},
            {"Student Register", offices::openStudentRegister}}}};
}

// clang-format on

} // namespace zemra::shell
