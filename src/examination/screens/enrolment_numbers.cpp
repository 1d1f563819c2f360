/*
 * Shows the students of one admission batch and prints them as a list or as a register. One screen
 * first gives the batch its numbers and then shows that run; the other looks a batch up in the
 * tables. Both send their lines through linesOf, so that the order chosen by viewing the register
 * also holds for later lines, and both print the grid's own rows.
 */
#include "examination/reports/layouts.h"
#include "examination/screens/numbering_form.h"
#include "examination/screens/screens.h"
#include "ui/code_box.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;

// An admission batch's students, with the two ways of printing them.
class EnrolmentForm : public NumberingForm<EnrolmentLine> {
protected:
    EnrolmentForm(MainWindow& window, const QString& name, const QString& caption)
        : NumberingForm(window, name, caption) {
        filters.rows({txtadyear, txtexcmonth});
        columnsBeforeNames({{" Sr.No ", &EnrolmentLine::srno},
                            {" Enrolment No. ", &EnrolmentLine::enno},
                            {" District Name ", &EnrolmentLine::disname}});
    }

    void offerPreviews() {
        offer(cmdlist, [this] { view(reports::qvhovert); });
        offer(cmdregister, [this] {
            // The flag must be set first, since inCurrentOrder returns the lines unchanged without
            // it. The grid is reordered as well, because view prints from the grid.
            byInstitute_ = true;
            Grid12.setRows(inCurrentOrder(Grid12.rows()));
            view(reports::qvhoenrg);
        });
    }

    virtual void afterPreview() {}

    YearAndMonth batch() const { return {txtadyear.value(), txtexcmonth.number()}; }
    Rows linesOf(const List<tbentran>& students, Names names = Names::Both) const {
        return inCurrentOrder(enrolmentLines(tables, students, names));
    }

    QString mtital;
    YearBox txtadyear{this, "txtadyear", "Admission Year"};
    MonthBox txtexcmonth{this, "txtexcmonth", "Admission Month"};

private:
    // Once the register has been viewed, its order stays.
    Rows inCurrentOrder(const Rows& lines) const {
        return byInstitute_ ? lines.orderedBy(&EnrolmentLine::inscode, &EnrolmentLine::coucode) : lines;
    }

    // Both layouts share one signature, so either can be passed. The report is built from the
    // grid's rows before afterPreview runs, which may clear the form.
    void view(decltype(reports::qvhovert) layout) {
        preview(busy("Preparing The Report .... ", [&] { return layout(office, mtital, Grid12.rows()); }));
        afterPreview();
    }

    bool byInstitute_ = false;
    Button cmdlist{this, "cmdlist", "View Enrolment List"};
    Button cmdregister{this, "cmdregister", "View Enrolment Register"};
};

class qvhogeen : public EnrolmentForm {
public:
    explicit qvhogeen(MainWindow& window) : EnrolmentForm(window, "qvhogeen", "HO - Generation Of Enrolment No.") {
        cmdproc.setText("&Generate Enrolment No");
        offer(cmdproc, [this] {
            const Numbered run =
                busy("Generating Enrolment No .... ", [&] { return giveEnrolmentNumbers(office, batch()); });
            // The title is fixed at the moment of numbering, so a later change in the boxes does
            // not reach the lines shown.
            mtital = batchTitle(txtexcmonth.value(), txtadyear.value());
            showRun(linesOf(run.students, Names::English), run);
        });
        offerPreviews();
    }
};

class qvenreg : public EnrolmentForm {
public:
    explicit qvenreg(MainWindow& window) : EnrolmentForm(window, "qvenreg", "HO - Enrolment Register") {
        filters.row({txtdiscode});
        // No title is set in this screen, so mtital stays empty and the layouts take the batch
        // from the lines.
        onProcess([this] { return linesOf(studentsOfBatch(tables, batch(), txtdiscode.value())); });
        offerPreviews();
    }

private:
    // The lines outlast the clearing, so the other layout needs no second Process.
    void afterPreview() override { clear(); }

    CodeBox txtdiscode{this, districtCode().saying("District Code Not Found .....")};
};

} // namespace

void openEnrolmentNumbering(MainWindow& window) {
    window.open<qvhogeen>();
}

void openEnrolmentRegister(MainWindow& window) {
    window.open<qvenreg>();
}

} // namespace zemra::examination
