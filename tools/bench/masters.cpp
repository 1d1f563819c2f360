/*
 * Times the master screens, opening each and pressing its buttons where there is more to it, then
 * follows new institutes from import through sanction to upload. That last part is a chain: the
 * proposal files must lie in the import folder before the import, and the import must be done
 * before sanctionAll looks for proposed courses.
 */
#include "bench/bench.h"
#include "masters/new_institutes.h"
#include "masters/screens/screens.h"

namespace zemra::bench {
namespace {

using namespace zemra::masters;

// District 01 proposes as many institutes as the whole board has.
void sendProposal(test::TestOffice& office) {
    // Takes the rows by value, since each is moved to district 01 while the office's own tables
    // stay as they are. Only discode changes; an institute keeps its inscode.
    const auto send = [&]<class Row>(const QString& file, std::vector<Row> rows) {
        for (Row& row : rows)
            row.discode = "01";
        const Table<Row> table(office.store, office.drive.mdirimptmp, file);
        // The file is new in the import folder, so it is created before rows are added.
        office.transact([&](Transaction& transaction) { transaction.create(table); });
        office.add(table, rows);
    };
    send("01_INT.dbf", office.tables.intmst.all().copies());
    send("01_ICM.dbf", office.tables.intcoump.all().copies());
}

// Marks every proposed course of district 01 directly, without a screen and outside the clock.
void sanctionAll(Office& office) {
    std::vector courses = proposedCourses(office.tables, "01").copies();
    for (ProposedCourse& course : courses)
        course.secyn = "Y";
    saveSanctions(office, courses);
}

} // namespace

void masters(Run& run) {
    const auto office = run.board(sample::Stage::Enrolled);
    Clerk clerk(*office);
    // Opens a screen under the clock, does the given work on it and leaves it. A single Exit
    // follows the work, so the work must itself close whatever it opened on top of the screen.
    // With no work given, only the opening is timed.
    const auto visit = [&](
                           const QString& screen, void (*open)(ui::MainWindow&),
                           const std::function<void()>& work = [] {}) {
        run.time(screen + ": open", seconds(0.2), [&] { clerk.open(open); });
        work();
        clerk.press("Exit");
    };
    const auto press = [&](const QString& button) {
        // The two spaces set a button's row under that of its screen.
        run.time("  " + button, seconds(0.5), [&] { clerk.press(button); });
    };
    const auto process = [&] { press("Process"); };

    visit("Region master", openRegionMaster);
    visit("District master", openDistrictMaster);
    visit("Taluka master", openTalukaMaster);
    visit("Course master", openCourseMaster);
    visit("Institute master", openInstituteMaster);
    visit("Sanctioned intake", openSanctionedIntake, [&] {
        clerk.doubleClick("Grid11", 0);
        press("Save");
        press("Report");
        // Closes the report; the Exit in visit is for the screen.
        clerk.press("Exit");
    });

    visit("Intake matrix", openIntakeMatrix, process);
    visit("District intake report", openDistrictIntakeReport);
    visit("Course duration report", openCourseDurationReport);
    visit("Institute intake list of the state", openInstituteIntakeList, process);
    visit("Shortfall report of the state", openShortfallReport, process);

    sendProposal(*office);
    visit("Import of as many new institutes as there are", openNewInstituteImport, [&] {
        clerk.keys("01\r\r");
        run.time("  Import Data", seconds(0.5), [&] { clerk.takeMessage("Choice", "Yes"); });
        clerk.takeMessage("Information");
    });
    sanctionAll(*office);
    visit("Their sanction", openNewInstituteSanction, [&] {
        clerk.keys("01\r");
        process();
        press("Save");
    });
    visit("Their upload", openNewInstituteUpload, [&] { press("Upload Data"); });
}

} // namespace zemra::bench
