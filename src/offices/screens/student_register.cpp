/*
 * Gathers the students of one admission batch, to be viewed as a register or exported to a
 * spreadsheet. Process reads the batch and keeps it with its title; viewing and exporting use what
 * was kept, not what the boxes hold now. Clearing locks the export until the next Process but
 * leaves the batch in place.
 */
#include "offices/reports/layouts.h"
#include "offices/screens/screens.h"
#include "offices/student_counts.h"
#include "ui/form.h"
#include "ui/pickers.h"

namespace zemra::offices {
namespace {

using namespace ui;

// Whichever office opens it, it covers the whole batch of the local data folder.
class qvstreg : public Form {
public:
    explicit qvstreg(MainWindow& window) : Form(window, "qvstreg", "HO - Student Register") {
        panel().rows({txtexcmonth, txtadyear});
        addButtons({Cmb13, Cmb11, cmdprev});
        addExit(Cmb12);
    }

    // The latest batch stays, and can still be viewed.
    void clear() override {
        Form::clear();
        cmdprev.lock();
        txtadyear.focus();
    }

private:
    // The title is made along with the batch, so the two go on agreeing when another month or year
    // is typed. The export is unlocked even if no student was found.
    void process() {
        batch_ = busy("Processing .... ", [this] {
            return admissionBatch(tables, {txtadyear.value(), txtexcmonth.number()});
        });
        mtital_ = batchTitle(txtexcmonth.value(), txtadyear.value());
        cmdprev.lock(false);
    }

    void view() {
        preview(busy("Preparing The Report .... ", [this] { return reports::qvhstudent(office, mtital_, batch_); }));
    }

    // The address runs over three columns, of which only the first has a heading. Photo and
    // signature are exported as the stored paths, where the register shows the pictures.
    void exportBatch() {
        excel(Spreadsheet(mtital_, {}, batch_,
                          {{"En. No ", &tbentran::enno},
                           {"Institute Code", &tbentran::inscode},
                           {"District Code", &tbentran::discode},
                           {"Reg. Code", &tbentran::regcode},
                           {"Tal. Code", &tbentran::talcode},
                           {"Course Code", &tbentran::coucode},
                           {"First Name", &tbentran::apfname},
                           {"Mid. Name", &tbentran::apfhname},
                           {"Last Name", &tbentran::apsname},
                           {"Address", &tbentran::apadd1},
                           {"", &tbentran::apadd2},
                           {"", &tbentran::apadd3},
                           {"Photo Path", &tbentran::apphoto},
                           {"Sing. Path", &tbentran::apsing},
                           {"Ex. Month", &tbentran::excmonth},
                           {"Ex. Year", &tbentran::exyear, report::unformatted}}));
        // Clearing locks the Excel button, so a second export needs another Process. The register
        // can still be viewed.
        clear();
    }

    // Replaced together with mtital_ in process(), and in no other place.
    List<tbentran> batch_;
    QString mtital_;
    MonthBox txtexcmonth{this, "txtexcmonth", "Admission Month"};
    YearBox txtadyear{this, "txtadyear", "Admission Year"};
    Button Cmb13{this, "Cmb13", "&Process", [this] { process(); }};
    Button Cmb11{this, "Cmb11", "&View Stuent Register PDF", [this] { view(); }};
    Button cmdprev{this, "cmdprev", "&Excel", [this] { exportBatch(); }};
    Button Cmb12{this, "Cmb12", "E&xit"};
};

} // namespace

void openStudentRegister(MainWindow& window) {
    window.open<qvstreg>();
}

} // namespace zemra::offices
