/*
 * Times the marks work on a seated board: evaluation sheets, the round trip of one district's
 * marks, then the global marking screens. Within the round trip the order matters: the marks file
 * is exported, filled in, returned as expm_01.dbf and merged again. One office and one clerk serve
 * throughout, so a step leaves its screens before the next opens its own.
 */
#include "bench/bench.h"
#include "examination/marks_entry.h"
#include "examination/marks_exchange.h"
#include "examination/screens/screens.h"

namespace zemra::bench {
namespace {

using namespace examination;

// Times a button up to its message.
void timeRun(Run& run, Clerk& clerk, const QString& operation, const QString& button) {
    run.time(operation, seconds(1), [&] { clerk.press(button); });
    clerk.takeMessage("Information");
    clerk.press("Exit");
}

void timeProcess(Run& run, Clerk& clerk, const QString& screen) {
    run.time(screen + ": Process", seconds(1), [&] { clerk.press("Process"); });
}

void timePreview(Run& run, Clerk& clerk, const QString& screen) {
    run.time(screen + ": first page", {}, [&] { clerk.press("Preview"); });
    // The first Exit leaves the preview, the second the screen under it.
    clerk.press("Exit");
    clerk.press("Exit");
}

// The one drive plays both offices: the marks file is where a district would have it.
void roundTrip(Run& run, Office& office, Clerk& clerk) {
    clerk.open(openMarksExportToDistrict);
    clerk.keys("01\r");
    timeRun(run, clerk, "A district's marks file: export", "Export Data");

    run.time("Marks entry: open", seconds(1), [&] { clerk.open(openTheoryMarksEntry, "01"); });
    clerk.keys("c0101\r\r100101\rwork\r\r");
    timeProcess(run, clerk, "Marks entry");
    clerk.keys("40\r501\r");
    run.time("Marks entry: Save", seconds(1), [&] { clerk.press("Save"); });
    // Save is timed up to its question, which is answered outside the clock.
    clerk.takeMessage("Choice", "No");
    clerk.press("Exit");

    // Changes copies of the rows, which saveMarks then writes. Each paper gets one mark above its
    // minimum, 36 where that is 35, so the merge timed below has the whole district's marks to
    // bring in and not just those typed above.
    std::vector<tbhalltk> everyPaper = readMarksFile(office, "01").copies();
    for (tbhalltk& paper : everyPaper)
        paper.obtmarks = paper.minmarks + 1;
    saveMarks(office, "01", MarkedAt::Centre, everyPaper);
    clerk.open(openMarksExportToHeadOffice, "01");
    timeRun(run, clerk, "A district's marks: return", "Export Data");

    // Stands in for the journey to the head office: the returned file is copied into the folder
    // for imports under the same name.
    test::writeFile(office.drive.mdirimptmp.pathOf("expm_01.dbf"),
                    test::readFile(office.drive.mdirboard.pathOf("expm_01.dbf")));
    clerk.open(openMarksImport);
    clerk.keys("01\r\r");
    // The answer Yes sets off the merge, so the answer is what is timed.
    run.time("A district's marks: merge, every paper changing", seconds(1),
             [&] { clerk.takeMessage("Choice", "Yes"); });
    clerk.takeMessage("Information");
    clerk.press("Exit");
}

} // namespace

void marks(Run& run) {
    const auto office = run.board(sample::Stage::Seated);
    Clerk clerk(*office);

    clerk.open(openTheoryEvaluationSheet);
    timeProcess(run, clerk, "Theory evaluation sheets of the state");
    timePreview(run, clerk, "Theory evaluation sheets of the state");
    clerk.open(openOtherEvaluationSheet);
    clerk.keys("01\rjun\r\r");
    timeProcess(run, clerk, "Evaluation sheets of a district, every type");
    timePreview(run, clerk, "Evaluation sheets of a district, every type");

    roundTrip(run, *office, clerk);

    clerk.open(openGlobalMarkingReport);
    clerk.keys("jun\r\r\r100101\r");
    timeProcess(run, clerk, "Global marking report");
    clerk.press("Exit");
    clerk.open(openGlobalMarkingDecision);
    clerk.keys("jun\r\r\r100101\rwork\r\r5\r");
    timeProcess(run, clerk, "Global marking decision");
}

} // namespace zemra::bench
