/*
 * Times data files on their way from a region's office to the head office. Both offices are filled
 * alike, and the region's students are then erased from the head office, so the first import adds
 * them and the second meets them again. Each round is an export, a carry and an import, in that
 * order, since carry hands the import what the export left.
 */
#include "bench/bench.h"
#include "exchange/screens/screens.h"

#include <QDir>

namespace zemra::bench {
namespace {

using namespace zemra::exchange;

void carry(const Office& from, const Office& to) {
    for (const QFileInfo& file : QDir(from.drive.mdirboard.path()).entryInfoList(QDir::Files))
        test::writeFile(to.drive.mdirimptmp.pathOf(file.fileName()), test::readFile(file.filePath()));
}

// The opening is timed too: it takes the snapshot.
void timeExport(Run& run, const QString& operation, Office& office, void (*open)(ui::MainWindow&, const QString&)) {
    Clerk clerk(office);
    run.time(operation, seconds(1), [&] {
        clerk.open(open, "01");
        clerk.press("Export Data");
        clerk.takeMessage("Information");
    });
}

// Opening the screen and typing the code are not timed; the clock runs from the answer Yes to the
// closing message.
void timeImport(Run& run, const QString& operation, Office& office, void (*open)(ui::MainWindow&)) {
    Clerk clerk(office);
    clerk.open(open);
    clerk.keys("01\r\r");
    run.time(operation, seconds(1), [&] {
        clerk.takeMessage("Choice", "Yes");
        clerk.takeMessage("Information");
    });
}

} // namespace

// The first of five regions sends its students to a head office that already holds the other four's.
void exchange(Run& run) {
    sample::Size size = run.size;
    size.regions = 5;
    // Maker gives each of the 5 regions 7 of these, districts 01 to 07 falling to region 01.
    size.districts = 35;
    const auto region = Run::emptyOffice();
    const auto headOffice = Run::emptyOffice();
    sample::fill(*region, size, sample::Stage::Enrolled);
    sample::fill(*headOffice, size, sample::Stage::Enrolled);
    headOffice->transact([&](Transaction& transaction) {
        const auto students = transaction.edit(headOffice->tables.entran);
        // Papers are matched to the region through their student's enid, so the index is made
        // before the students are erased.
        const Index sent(students.where([](const tbentran& each) { return each.regcode == "01"; }), &tbentran::enid);
        const auto isSent = [&](const auto& row) { return sent.find(row.enid); };
        students.eraseWhere(isSent);
        transaction.edit(headOffice->tables.entran2).eraseWhere(isSent);
    });

    for (const QString time : {"first", "second"}) {
        // The time is captured before the clocks are set: each round stands 60 seconds after the
        // region's previous time, and both offices agree on it.
        region->clock = headOffice->clock = [now = region->now().addSecs(60)] { return now; };
        timeExport(run, "Export a region of a fifth of the students, " + time + " time", *region, openRegionExport);
        carry(*region, *headOffice);
        timeImport(run, "Import that region, " + time + " time", *headOffice, openHeadOfficeImport);
    }
    timeExport(run, "Export a district with its centres and packets", *region, openDistrictExport);
    carry(*region, *headOffice);
    timeImport(run, "Import that district's centres and packets", *headOffice, openCentreImport);
}

} // namespace zemra::bench
