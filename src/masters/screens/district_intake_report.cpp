/*
 * Lists the sanctioned intake of the districts and prints or exports that of a chosen one.
 * Clearing the form reloads the grid from the tables; Preview and Excel then narrow the grid's
 * rows through ofDistrict(), so the two cannot differ in their rows.
 */
#include "masters/reports/layouts.h"
#include "masters/screens/district_filter.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

// The grid shows every district; the code narrows only what is printed or exported.
class qvdsirp : public ListForm<Intake> {
public:
    explicit qvdsirp(MainWindow& window) : ListForm(window, "qvdsirp", "District Sanction Intake") {
        filters.row({txtdiscode});
        Grid12.columns({{" District Code ", &Intake::discode},
                        {" District Name ", &Intake::disname},
                        {" Course Code ", &Intake::coucode},
                        {" Course Name ", &Intake::couname},
                        {" Intake ", &Intake::intake}});

        cmdprev.setText("&Preview");
        onPreview([this](const Rows& rows) { return reports::qvdsirt(office, ofDistrict(rows)); });
        // The sheet is dated from the form's date box, whereas the preview takes its date from the
        // office. "Total" stands in the footer of the course name, beside the summed intake.
        onExcel([this](const Rows& rows) {
            return Spreadsheet("List Of District Sanction intake             As On " + txtdate.text(), {},
                               ofDistrict(rows),
                               {{"District Code", &Intake::discode},
                                {"District Name", &Intake::disname},
                                {"Course Code", &Intake::coucode},
                                {"Course Name", &Intake::couname, {.footer = "Total"}},
                                {"Intake", &Intake::intake, report::summed}});
        });
    }

    void clear() override {
        ListForm::clear();
        // Ordered by district because the printed report groups on that code.
        Grid12.setRows(sanctionedIntake(tables).orderedBy(&Intake::discode));
    }

private:
    // The code is copied into the filter, so the box is read once and not again for each row.
    Rows ofDistrict(const Rows& rows) const {
        return rows.where([code = txtdiscode.value()](const Intake& row) { return row.discode.matches(code); });
    }

    CodeBox txtdiscode{this, districtFilter()};
};

} // namespace

void openDistrictIntakeReport(MainWindow& window) {
    window.open<qvdsirp>();
}

} // namespace zemra::masters
