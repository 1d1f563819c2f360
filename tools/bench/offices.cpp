/*
 * Times the screens for exam centres, packets, student counts, fees and the student register on an
 * enrolled board. Two helpers time a screen's opening and its Process; seven screens that work
 * alike run from a table, while packets and the register have steps of their own.
 */
#include "bench/bench.h"
#include "offices/screens/screens.h"

namespace zemra::bench {

void offices(Run& run) {
    using namespace zemra::offices;
    const auto office = run.board(sample::Stage::Enrolled);
    Clerk clerk(*office);
    const auto open = [&](const QString& screen, void (*opener)(ui::MainWindow&)) {
        run.time(screen + ": open", seconds(0.2), [&] { clerk.open(opener); });
    };
    const auto process = [&](const QString& screen) {
        run.time(screen + ": Process", seconds(0.5), [&] { clerk.press("Process"); });
    };

    open("Exam centres", openExamCentres);
    clerk.press("Exit");

    open("Packets", openPacketPlan);
    run.time("Packets: load a district's plan", seconds(0.5), [&] { clerk.doubleClick("Grid11", 0); });
    // Without this the district code below would be typed into the plan just loaded.
    clerk.press("Clear");
    run.time("Packets: the lines of a new plan", seconds(0.5), [&] { clerk.type("txtdiscode", "01\r"); });
    clerk.press("Exit");

    const std::vector<std::tuple<QString, void (*)(ui::MainWindow&), QString>> lists{
        {"District's students by course", openDistrictCourseCounts, "01"},
        {"Region's students by course", openRegionCourseCounts, "01"},
        {"State's students by course", openStateCourseCounts, ""},
        {"District's fee statement", openDistrictFeeStatement, "01"},
        {"Region's fee statement", openRegionFeeStatement, "01"},
        {"District's fee list", openDistrictFeeList, "01"},
        {"Region's fee list", openRegionFeeList, "01"}};
    for (const auto& [screen, opener, code] : lists) {
        open(screen, opener);
        // The state's screen has an empty code, so it gets a bare Return.
        clerk.keys(code + '\r');
        process(screen);
        clerk.press("Exit");
    }

    open("Student register", openStudentRegister);
    clerk.pick("txtexcmonth", monthName(sample::admissionMonth).left(3));
    clerk.keys(QString::number(sample::admissionYear));
    process("Student register");
    run.time("Student register: first page", seconds(0.5), [&] { clerk.press("Cmb11"); });
    run.time("Student register: last page", seconds(0.5), [&] { clerk.press("Last"); });
    // Leaves only the preview: the spreadsheet is made from the register's screen, which is still
    // open and processed.
    clerk.press("Exit");
    run.time("Student register: spreadsheet", seconds(5), [&] { clerk.press("Excel"); });
    // The closing question is checked outside the clock.
    clerk.expectMessage("QVK", "View Excel Sheet");
}

} // namespace zemra::bench
