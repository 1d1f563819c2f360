/*
 * Times the processing of results on a marked board, the lists drawn from them, and the
 * re-valuation of one seat. Processing comes first, because the rest works on the result tables
 * that it writes. It is held to a multiple of bare input and output, the others to plain seconds.
 */
#include "bench/bench.h"
#include "results/screens/screens.h"

#include <QFileInfo>

namespace zemra::bench {
namespace {

// Reading students and hall tickets; writing the two result tables, and the students again with their flag.
double bareProcessing(const Tables& tables) {
    const auto papers = int64_t(tables.halltk.all().size());
    const auto students = int64_t(tables.entran.all().size());
    // The result tables are still empty, so their size is foretold: a tbresult row for each
    // hall-ticket row and a tbresult2 row for each student. The extra byte is the deletion mark of
    // a DBF record.
    const int64_t written = papers * (sizeof(tbresult) + 1) + students * (sizeof(tbresult2) + 1);
    return Run::bareRead({tables.entran.path(), tables.halltk.path()})
           + Run::bareWrite(written + QFileInfo(tables.entran.path()).size());
}

} // namespace

void results(Run& run) {
    const auto office = run.board(sample::Stage::Marked);
    Clerk clerk(*office);

    clerk.open(results::openResultProcessing);
    clerk.pick("txtexcmonth", "Jun");
    // The bare time is an argument, so it is measured before the button is pressed.
    run.time("Result processing, to the list and synced", timesBare(5, bareProcessing(office->tables)),
             [&] { clerk.press("Process Result"); });
    clerk.press("Exit");

    // Expects the screen open and its other choices made. The two Exits leave the preview and then
    // the screen.
    const auto timeList = [&](const QString& list) {
        clerk.pick("txtexcmonth", "Jun");
        run.time(list + ": Process", seconds(1.5), [&] { clerk.press("Process"); });
        run.time(list + ": Preview", seconds(0.5), [&] { clerk.press("Preview"); });
        clerk.press("Exit");
        clerk.press("Exit");
    };
    clerk.open(results::openWithheldList);
    clerk.press("opal");
    timeList("Withheld results");
    clerk.open(results::openTermWorkList);
    clerk.press("opal");
    timeList("Failed term work");
    clerk.open(results::openCategoryStatistics);
    timeList("Category statistics");

    const List<tbresult2> students = office->tables.result2.all();
    clerk.open(results::openRevaluation);
    // The last row, so that a search from the front would have to pass all the others.
    clerk.type("txtseatno", students[students.size() - 1].seatno.str());
    run.time("Re-valuation of the last seat: Process", seconds(1.5), [&] { clerk.press("Process"); });
    clerk.keys("50\r");
    run.time("Re-valuation: Save", seconds(0.3), [&] { clerk.press("Save"); });
    run.time("Re-valuation: its mark sheet", seconds(0.5),
             [&] { clerk.expectMessage("Choice", "Print Mark Sheet ", "Yes"); });
}

} // namespace zemra::bench
