/*
 * Gives out seat numbers and shows hall tickets, on two forms that share their list and their name
 * columns through NumberingForm. The first form numbers a batch of admissions for an exam period
 * and lists the students; the second lists ticket papers chosen by period, district and taluka.
 * Both end in viewHallTickets, which prints or previews the papers it is given.
 */
#include "examination/reports/layouts.h"
#include "examination/screens/numbering_form.h"
#include "examination/screens/screens.h"
#include "ui/code_box.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;

constexpr auto preparing = "Preparing The Hall Tickets .... ";

// Only the preview carries the regional-language names, and only those of `students`.
void viewHallTickets(Form& form, const QString& mtital, const List<tbhalltk>& papers, const List<tbentran>& students) {
    // Printing goes pair by pair, one print call for each list that printPairs returns, whereas
    // the preview lays out all the papers as a single report. Both prepare their data inside
    // busy(), but the printing itself runs outside it.
    if (form.ask("Y - Print Hall Ticket \nN - Preview Hall Ticket ", "Select ", Answer::No))
        for (const List<tbhalltk>& pair : form.busy(preparing, [&] { return printPairs(papers); }))
            form.print(reports::qvhoveh2(form.office, mtital, pair));
    else
        form.preview(form.busy(preparing, [&] { return reports::qvhoveht(form.office, mtital, papers, students); }));
}

class qvhosege : public NumberingForm<tbentran> {
public:
    explicit qvhosege(MainWindow& window) : NumberingForm(window, "qvhosege", "HO - Sheat No. Generation") {
        filters.row({txtadyear, txtexcmonth}).row({txtexcmonth1, txtexyear});
        columnsBeforeNames(
            {report::Column<tbentran>::serial(" Sr No. "),
             {" Seat No ", &tbentran::seatno},
             {" Enrolment No. ", &tbentran::enno},
             {" District Name ", [this](const tbentran& student) { return districts_(student.discode).disname; }}});

        cmdproc.setText("&Generate Seat No.");
        offer(cmdproc, [this] { generate(); });
        // These tickets are fetched afresh from the tables when the button is pressed and do not
        // depend on the rows in the grid. The title is the one set by the last run, and is empty
        // if nothing was generated since the form opened.
        offer(cmdticket, [this] { viewHallTickets(*this, mtital, ticketPapers(tables), {}); });
    }

private:
    void generate() {
        const Numbered run = busy("Generating Seat No .... ", [&](const Progress& progress) {
            // Two periods go in, each year first: the admission period that picks the batch, then
            // the exam period the numbers are for. Both are pairs of the same shape, so the
            // compiler would not notice an exchange.
            return giveSeatNumbers(office, {txtadyear.value(), txtexcmonth.number()},
                                   {txtexyear.value(), txtexcmonth1.number()}, progress);
        });
        mtital = "Exam Year " + QString::number(txtexyear.value());
        // Students without a number are reported by district. If district 05 has 3 left over, the
        // message has a line for 05 that ends in 3.
        showRun(run.students, run);
    }

    QString mtital;
    // Built once when the form opens, so that the name column does not search the district table
    // for each row it draws.
    Index<tbdistrict> districts_{tables.dismst.all(), &tbdistrict::discode};
    YearBox txtadyear{this, "txtadyear", "Admission Year"};
    MonthBox txtexcmonth{this, "txtexcmonth", "Admission Month"};
    MonthBox txtexcmonth1{this, "txtexcmonth1", "Exam Month"};
    YearBox txtexyear{this, "txtexyear", "Exam Year", YearBox::Zero};
    Button cmdticket{this, "cmdticket", "View Hall Ticket"};
};

class qvhtkreg : public NumberingForm<tbhalltk> {
public:
    explicit qvhtkreg(MainWindow& window) : NumberingForm(window, "qvhtkreg", "HO - Hall Ticket Register") {
        filters.rows({txtexyear, txtexcmonth1, txtdiscode, txttalcode});
        columnsBeforeNames({{" Seat No ", &tbhalltk::seatno},
                            {" Enrolment No. ", &tbhalltk::enno},
                            {" District Name ", &tbhalltk::disname}});

        onProcess([this] {
            return ticketPapers(tables,
                                {txtexyear.value(), txtexcmonth1.value(), txtdiscode.value(), txttalcode.value()});
        });
        cmdprev.setText("View Hall Ticket");
        // Takes the papers from the grid, so a changed filter has no effect on the tickets until
        // the list is processed again.
        offer(cmdprev, [this] { viewHallTickets(*this, {}, Grid12.rows(), tables.entran.all()); });
    }

private:
    YearBox txtexyear{this, "txtexyear", "Exam Year", YearBox::Zero};
    MonthBox txtexcmonth1{this, "txtexcmonth1", "Exam Month"};
    CodeBox txtdiscode{this, districtCode().saying("District Code Not Found .....")};
    CodeBox txttalcode{this, talukaCode().saying("Taluka Code Not Found .....")};
};

} // namespace

void openSeatNumbering(MainWindow& window) {
    window.open<qvhosege>();
}

void openHallTicketRegister(MainWindow& window) {
    window.open<qvhtkreg>();
}

} // namespace zemra::examination
