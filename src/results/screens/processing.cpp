/*
 * Works out the results of one examination and then lists the whole result table. The month and
 * year boxes feed processResults() under a progress display, and the grid appears when the run has
 * come back.
 */
#include "results/processing.h"
#include "results/screens/screens.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/pickers.h"

namespace zemra::results {
namespace {

using namespace ui;

// One run for each opening. The list then shows every result there is, not only this run's.
class qvrespro : public Form {
public:
    explicit qvrespro(MainWindow& window) : Form(window, "qvrespro", "Result Processing") {
        panel().row({txtexcmonth, txtadyear});
        fill(Grid12);
        addButtons({cmdproc});
        addExit(cmdexit);
        Grid12.columns({{" Exam Month ", &tbresult::excmonth},
                        {" Exam Year ", &tbresult::exyear},
                        {" Enrolment No. ", &tbresult::enno},
                        {" Seat No ", &tbresult::seatno},
                        {" Region Code ", &tbresult::regcode},
                        {" District Code ", &tbresult::discode},
                        {" Institute Code ", &tbresult::inscode}});
    }

    void clear() override {
        Form::clear();
        Grid12.hide();
        // Last, so that the year has the focus whatever Form::clear() does with it.
        txtadyear.focus();
    }

private:
    void process() {
        Grid12.setRows(busy("Result Processing Seat No :- ", [this](const Progress& progress) {
            processResults(office, txtexcmonth.value(), txtadyear.value(), progress);
            // Read only after processResults(), so that the new results are in the list, which is
            // sorted by region code.
            return tables.result.all().orderedBy(&tbresult::regcode);
        }));
        Grid12.show();
        Grid12.focus();
        // Locked once the list is there; a second run takes a new opening of the window.
        cmdproc.lock();
    }

    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Exam Year"};
    ListGrid<tbresult> Grid12{this, "Grid12"};
    Button cmdproc{this, "cmdproc", "&Process Result", [this] { process(); }};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

} // namespace

void openResultProcessing(MainWindow& window) {
    window.open<qvrespro>();
}

} // namespace zemra::results
