/*
 * A form takes a district code, asks for confirmation with the name of that district's centres
 * file, runs the import under a busy notice and shows the text that comes back.
 */
#include "exchange/files.h"
#include "exchange/import.h"
#include "exchange/screens/screens.h"
#include "ui/run_form.h"

namespace zemra::exchange {
namespace {

using namespace ui;

// After a run the form is ready for the next district.
class qvimpocd : public RunForm {
public:
    explicit qvimpocd(MainWindow& window)
        : RunForm(window, "qvimpocd", "Import Exam Center Data To HO", districtCode(), "&Import Data") {}

private:
    void run() override {
        // Declining returns before clear, so the typed code stays for another try.
        if (!confirmImport(CentreFiles::Names(code.value()).centres, "District",
                           "Do You Want To Import Exam Center Data File From District"))
            return;
        inform(busy("Importing Data .... ", [this] { return importCentres(office, code.value()); }));
        clear();
    }
};

} // namespace

void openCentreImport(MainWindow& window) {
    window.open<qvimpocd>();
}

} // namespace zemra::exchange
