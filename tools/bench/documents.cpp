/*
 * Times the screens that produce documents, on a board whose results and re-valuations are done. A
 * table gives each screen's opener, whether its "opal" choice has to be pressed, and its preview
 * buttons; one loop then opens, processes, previews and leaves each screen in turn with the same
 * clerk.
 */
#include "bench/bench.h"
#include "results/screens/screens.h"

namespace zemra::bench {

void documents(Run& run) {
    const auto office = run.board(sample::Stage::Revalued);
    Clerk clerk(*office);

    struct Screen {
        QString document;
        void (*open)(ui::MainWindow&);
        bool choosesAll = true;
        QStringList outputs{"Preview"};
    };
    const std::vector<Screen> screens{
        {"Gazette", results::openGazette, false},
        {"Mark sheets", results::openMarkSheets},
        {"Certificates", results::openCertificates},
        {"Re-valuation documents", results::openRevaluationDocuments, false, {"Gazette", "Marksheet", "Certificate"}},
        {"Letters to institutes", results::openInstituteLetters},
        {"Letters to districts", results::openDistrictLetters},
        {"Letters to regions", results::openRegionLetters}};

    for (const Screen& screen : screens) {
        clerk.open(screen.open);
        clerk.pick("txtexcmonth", monthName(sample::examMonth));
        if (screen.choosesAll)
            clerk.press("opal");
        run.time(screen.document + ": Process for the whole state", seconds(1.5), [&] { clerk.press("Process"); });
        for (const QString& output : screen.outputs) {
            run.time(screen.document + ": " + output + ", first page", seconds(0.5), [&] { clerk.press(output); });
            // The last page is timed only where there is a single output; the three of
            // re-valuation are timed for their first page alone.
            if (screen.outputs.size() == 1)
                run.time(screen.document + ": " + output + ", last page", seconds(0.5), [&] { clerk.press("Last"); });
            // Leaves the preview, so that the next output's button is pressed on the screen
            // itself.
            clerk.press("Exit");
        }
        clerk.press("Exit");
    }
}

} // namespace zemra::bench
