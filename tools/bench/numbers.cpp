/*
 * Times the numbering of students and the lists that come after it. The board starts out merely
 * enrolled, so the order is fixed: enrolment numbers, then seat numbers, then the registers and
 * lists, each of which must come up with rows. Seat numbering is held to a multiple of bare input
 * and output, the rest to plain seconds or to nothing.
 */
#include "bench/bench.h"
#include "examination/screens/screens.h"

#include <QFileInfo>

namespace zemra::bench {
namespace {

void viewTickets(Run& run, Clerk& clerk, const QString& operation) {
    // Answering the question with No belongs to the time; the Exit after it leaves the tickets.
    run.time(operation, seconds(1), [&] {
        clerk.press("View Hall Ticket");
        clerk.takeMessage("Select ", "No");
    });
    clerk.press("Exit");
}

void numbering(Run& run, const Tables& tables, Clerk& clerk) {
    clerk.open(examination::openEnrolmentNumbering);
    clerk.keys("2025\rJul\r\r");
    run.time("Enrolment numbering", seconds(1), [&] { clerk.press("Generate Enrolment No"); });
    clerk.press("Exit");

    // The students are read and rewritten, their papers read, and the hall-ticket rows written.
    const int64_t written =
        QFileInfo(tables.entran.path()).size() + tables.entran2.all().size() * (sizeof(tbhalltk) + 1);
    // Taken just before the operation that it is compared with. For 100,000 students with 8 papers
    // each, 800,000 hall-ticket rows are counted as written.
    const double bare = Run::bareRead({tables.entran.path(), tables.entran2.path()}) + Run::bareWrite(written);
    clerk.open(examination::openSeatNumbering);
    clerk.keys("2025\rJul\r\rJun\r\r2026\r");
    run.time("Seat numbering, with 8 hall-ticket rows a student", timesBare(5, bare),
             [&] { clerk.press("Generate Seat No."); });
    viewTickets(run, clerk, "Seat numbering: the first hall ticket on screen");
    clerk.press("Exit");
}

} // namespace

void numbers(Run& run) {
    const auto office = run.board(sample::Stage::Enrolled);
    Clerk clerk(*office);
    numbering(run, office->tables, clerk);

    // Leaves the screen open with its list filled, so that the caller can preview it, and must
    // press Exit afterwards.
    const auto process = [&](const QString& list, void (*open)(ui::MainWindow&), const QString& keys) {
        clerk.open(open);
        clerk.keys(keys);
        run.time(list + ": Process", seconds(1), [&] { clerk.press("Process"); });
        // An empty list would be quick for the wrong reason, so it stops the run.
        if (clerk.rowCount("Grid12") == 0)
            throw dbf::Error(list + " lists nothing.");
    };
    // These times are recorded without a limit.
    const auto preview = [&](const QString& operation, const QString& button) {
        run.time(operation + ": first page on screen", {}, [&] { clerk.press(button); });
        clerk.press("Exit");
    };
    // A list of every student, or of every paper, of the state.
    const auto previewLong = [&](const QString& operation, const QString& button) {
        run.time(operation + ": first page on screen", seconds(0.5), [&] { clerk.press(button); });
        // Last is pressed in the preview that the line above opened, so the two must keep this
        // order.
        run.time(operation + ": last page on screen", seconds(0.5), [&] { clerk.press("Last"); });
        clerk.press("Exit");
    };

    process("Enrolment register", examination::openEnrolmentRegister, "2025\rJul\r\r");
    preview("Enrolment list", "View Enrolment List");
    previewLong("Enrolment register", "View Enrolment Register");
    clerk.press("Exit");

    process("Hall-ticket register", examination::openHallTicketRegister, "2026\rJun\r\r");
    viewTickets(run, clerk, "Hall-ticket register: the first ticket on screen");
    clerk.press("Exit");

    process("Question-paper indent", examination::openQuestionPaperIndent, "01\rJun\r\r");
    clerk.press("Exit");
    process("District-wise statistics", examination::openDistrictStatistics, "01\r");
    clerk.press("Exit");

    // No keys are given, so the list is made with the choices that the screen opens with.
    process("Attendance list of the state", examination::openAttendanceList, {});
    previewLong("Attendance list of the state", "Preview");
    clerk.press("Exit");
    process("Centre-wise list of the state", examination::openCentreWiseList, {});
    preview("Centre-wise list of the state", "Preview");
}

} // namespace zemra::bench
