/*
 * Times the start of the program, and the grid and preview that its lists are built on. The start
 * is measured on the real executable, run as a child process on the board's folder; the rest runs
 * in this process, on a small form defined here that lists every paper. That form must be
 * processed before its grid or its preview has rows.
 */
#include "bench/bench.h"
#include "report/listing.h"
#include "ui/list_form.h"
#include "ui/preview.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace zemra::bench {
namespace {

// The real program, from its launch until it has painted and sleeps in its event loop.
void startToLogin(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZEMRA_ROOT", root);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/zemra", {});
    if (!process.waitForStarted())
        throw dbf::Error("The program does not start.");
    // On Linux this names the kernel function in which the process sleeps; an idle event loop
    // waits in a poll.
    const QString waitingIn = QString("/proc/%1/wchan").arg(process.processId());
    // At rest means five looks in a row, about a millisecond apart, that find it in a poll. One
    // look elsewhere starts the count again, since a program still loading may wait there briefly.
    // After 10,000 looks, ten seconds or more, it gives up.
    for (int quiet = 0, patience = 10'000; quiet < 5; QThread::msleep(1)) {
        quiet = test::readFile(waitingIn).contains("poll") ? quiet + 1 : 0;
        if (--patience == 0)
            throw dbf::Error("The program does not come to rest.");
    }
    // The program would wait at its login form for ever, so it is ended by force, and its end
    // awaited before the QProcess is destroyed.
    process.kill();
    process.waitForFinished();
}

class PaperList : public ui::ListForm<tbentran2> {
public:
    explicit PaperList(ui::MainWindow& window) : ListForm(window, "papers", "Papers") {
        const report::Columns<tbentran2> columns{{" Form ", &tbentran2::enid}, {" Subject ", &tbentran2::subname}};
        Grid12.columns(columns);
        onProcess([this] { return tables.entran2.all(); }, {}, &Grid12);
        // The columns are captured by value, because the form calls this after the constructor's
        // own are gone.
        onPreview([columns](const Rows& rows) {
            return report::Listing("papers", {"ZEMRA", "Papers"}, rows)
                .group([](const tbentran2& paper) { return paper.enid.str(); }, &tbentran2::enid)
                .onNewPage()
                .columns(columns);
        });
    }
};

} // namespace

void program(Run& run) {
    const auto office = run.board(sample::Stage::Enrolled);
    run.time("Start to login form", seconds(0.5), [&] { startToLogin(office->root()); });

    Clerk clerk(*office);
    clerk.open([](ui::MainWindow& window) { window.open<PaperList>(); });
    clerk.press("Process");
    run.time("Grid of 8 rows a student: to its end, then 20 pages up", {}, [&] {
        clerk.key(Qt::Key_End, Qt::ControlModifier);
        for (int page = 0; page < 20; ++page)
            clerk.key(Qt::Key_PageUp);
    });
    run.time("List of a page a student: paginate and show the first page", seconds(0.5),
             [&] { clerk.press("Preview"); });
    run.time("List of a page a student: show the last page", seconds(0.5), [&] { clerk.press("Last"); });
}

} // namespace zemra::bench
