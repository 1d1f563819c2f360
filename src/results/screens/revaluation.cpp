/*
 * Takes a clerk through the re-valuation of one seat. Leaving the seat box looks up the course,
 * Process loads the papers not cleared earlier into the grid, marks are typed there, and Save
 * hands grid and seat to saveRevaluation() and offers a new mark sheet. processedSeat_ ties the
 * grid to its seat from Process to Save.
 */
#include "results/revaluation.h"

#include "results/reports/layouts.h"
#include "results/screens/screens.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::results {
namespace {

using namespace ui;

// Process stands by the seat, so that Enter in the last paper leads to Save and not to loading the marks again.
class qvreval : public Form {
public:
    explicit qvreval(MainWindow& window) : Form(window, "qvreval", "Re-Valuation/Re-Totaling Data Input") {
        panel().row({txtseatno, cmdproc}).row({txtcoucode, txtcouname}).corner(txtdate);
        fill(Grid12);
        addButtons({cmdprev, cmdclear});
        addExit(cmdexit);

        txtcouname.setAccessibleName("Course Name");
        txtseatno.onLeave([this] { return showCourse(); });
        Grid12.columns({{" Sr. No. ", &RevaluedPaper::revrec},
                        {" Subject ", &RevaluedPaper::subname},
                        {" Marks ", &RevaluedPaper::obtmarks},
                        {" Old Marks ", &RevaluedPaper::oobtmrk},
                        {" Min Marks ", &RevaluedPaper::minmarks},
                        {" Max Marks ", &RevaluedPaper::maxmarks}});
        // Column 2, counted from 0, is Marks, so this number must follow if the columns are
        // reordered. setMarks() throws for marks it refuses, so true is returned only for marks it
        // took; toInt() gives 0 for text that is no number.
        Grid12.typed(2, digits(3), [](RevaluedPaper& paper, const QString& marks) {
            paper.setMarks(marks.toInt());
            return true;
        });
    }

    void clear() override {
        Grid12.hide();
        // cmdprev is the Save button; it stays locked until Process has filled the grid.
        cmdprev.lock();
        Form::clear();
    }

private:
    QString seatInBox() const { return txtseatno.value().trimmed(); }

    bool showCourse() {
        const auto found = txtseatno.isEmpty() ? std::nullopt : tables.result.find(&tbresult::seatno, seatInBox());
        // A seat that is empty or unknown gives a blank paper, which wipes the course of the seat
        // before.
        const tbresult paper = found.value_or(tbresult());
        txtcoucode.setValue(paper.coucode);
        txtcouname.setValue(paper.couname);
        // Only a seat that was typed and not found is turned down; an empty box passes here and is
        // caught by process().
        if (found || txtseatno.isEmpty())
            return true;
        inform("Seat No Not Found ..... ");
        txtseatno.setText({});
        return false;
    }

    void process() {
        if (txtseatno.isEmpty()) {
            inform("Seat No Should Not Be Empty ....... ", "Instruction");
            clear();
            return;
        }
        Grid12.setLines(startRevaluation(tables, seatInBox()).papers);
        processedSeat_ = seatInBox();
        Grid12.show();
        cmdprev.lock(false);
        Grid12.focus();
    }

    void save() {
        busy("Result Re-Processing Seat No :- " + processedSeat_, [this] {
            saveRevaluation(office, {processedSeat_, Grid12.lines()});
        });
        // The sheet is read from the tables after the save, so it carries the new result, and it
        // is asked for by processedSeat_, not by the box.
        if (ask("Print Mark Sheet ", "Choice"))
            preview(reports::qvmarksh(office, markSheetOfSeat(tables, processedSeat_)));
        clear();
    }

    QString processedSeat_; // whose papers the grid holds, whatever has been typed into the box since
    Box txtseatno{this, "txtseatno", "Seat No", capitals(10)};
    LockedBox txtcoucode{this, "txtcoucode", "Course Code", 6};
    LockedBox txtcouname{this, "txtcouname", {}, 80};
    AsOnBox txtdate{this};
    WorkGrid<RevaluedPaper> Grid12{this, "Grid12"};
    Button cmdproc{this, "cmdproc", "&Process", [this] { process(); }};
    Button cmdprev{this, "cmdprev", "&Save", [this] { save(); }};
    Button cmdclear{this, "cmdclear", "&Clear", [this] { clear(); }};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

} // namespace

void openRevaluation(MainWindow& window) {
    window.open<qvreval>();
}

} // namespace zemra::results
