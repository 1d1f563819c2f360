/*
 * Moves one district's marks between offices through three run forms: out to the district, back to
 * the head office, and the import that merges what came back. Each form's run() does its work
 * inside busy() and tells the outcome with inform(); the import also asks for consent first. The
 * forms live in an unnamed namespace, so the open functions at the end are the way in.
 */
#include "examination/marks_exchange.h"
#include "examination/screens/screens.h"
#include "exchange/files.h"
#include "ui/run_form.h"

namespace zemra::examination {
namespace {

using namespace ui;

constexpr auto exporting = "Exporting Marks .... ";

class qvexpmrk : public RunForm {
public:
    explicit qvexpmrk(MainWindow& window)
        : RunForm(window, "qvexpmrk", "Export Marks Data To District", districtCode(), "&Export Data") {
        fill(Grid12);
        Grid12.columns(runListColumns<tbhalltk>());
    }

    void clear() override {
        Grid12.hide();
        Grid12.setRows({});
        RunForm::clear();
    }

private:
    void run() override {
        // sendMarksFile both exports and returns the rows for the grid. clear() below hides and
        // empties that grid again, so showing it and building the message from the code must come
        // first.
        Grid12.setRows(busy(exporting, [this] { return sendMarksFile(office, code.value()); }));
        Grid12.show();
        inform("Marks Data Exported  ..... " + code.value());
        clear();
    }

    ListGrid<tbhalltk> Grid12{this, "Grid12"};
};

class qvdiexpm : public RunForm {
public:
    qvdiexpm(MainWindow& window, const QString& discode)
        : RunForm(window, "qvdiexpm", "Export Marks Data To HO", districtCode().locked(), "&Export Data") {
        checkedMarksFile(office, discode); // without one, the screen does not open
        code.kept = true;
        code.setValue(discode);
    }

private:
    void run() override {
        busy(exporting, [this] { returnMarks(office, code.value()); });
        inform("Data Exported  ..... \nExported File 1 : "
               + office.drive.mdirboard.shown("EXPM_" + code.value() + ".dbf"));
        stop();
    }
};

class qvimpomk : public RunForm {
public:
    explicit qvimpomk(MainWindow& window)
        : RunForm(window, "qvimpomk", "Import Data To HO", districtCode(), "&Import Data") {}

private:
    void run() override {
        // The name serves the question and the closing message, while mergeMarks works from the
        // code alone. District 05 gives expm_05.dbf. On a refusal nothing is merged and the code
        // stays entered.
        const QString name = exchange::marksExchangeName(code.value());
        if (!confirmImport(name, "District", "Do You Want To Import Marks Data File From District"))
            return;
        const PassedOver passedOver =
            busy("Importing Marks .... ", [this] { return mergeMarks(office, code.value()); });
        inform("Marks Data Imported ..... \nImport From " + office.drive.mdirimptmp.shown(name) + passedOver.lines());
        clear();
    }
};

} // namespace

void openMarksExportToDistrict(MainWindow& window) {
    window.open<qvexpmrk>();
}

void openMarksExportToHeadOffice(MainWindow& window, const QString& discode) {
    window.open<qvdiexpm>(discode);
}

void openMarksImport(MainWindow& window) {
    window.open<qvimpomk>();
}

} // namespace zemra::examination
