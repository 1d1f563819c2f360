/*
 * Lists the sanctioned intake of one district's institutes and exports it. Unlike a list that is
 * narrowed on output, the district is applied when Process reads the tables, so the sheet takes
 * the grid's rows unfiltered. process() also fixes the subtitle that the export uses later.
 */
#include "masters/intake_lists.h"
#include "masters/screens/district_filter.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvdcsint : public ListForm<Intake> {
public:
    explicit qvdcsint(MainWindow& window) : ListForm(window, "qvdcsint", "Distict Wise - Institute Course Intake") {
        filters.row({txtdiscode});
        // The widget's object name differs from the member's, so a lookup or style sheet by name
        // must use Grid2.
        Grid12.setObjectName("Grid2");
        Grid12.columns({{" Institute Code ", &Intake::inscode},
                        {" Institute Name ", &Intake::insname},
                        {" Cource Code ", &Intake::coucode},
                        {" Cource Name ", &Intake::couname},
                        {" Intake ", &Intake::intake}});

        onProcess([this] { return process(); }, {}, &cmdexcel);
        onExcel([this](const Rows& rows) {
            return Spreadsheet("District Wise -  Institute Course Intake           As On " + txtdate.text(), mtital1,
                               rows,
                               {{"Institute Code", &Intake::inscode},
                                {"Institute Name", &Intake::insname},
                                {"Course Code", &Intake::coucode},
                                {"Course Name", &Intake::couname},
                                {"Intake", &Intake::intake, report::summed}});
        });
    }

private:
    Rows process() {
        Rows rows = sanctionedIntake(tables, txtdiscode.value()).orderedBy(&Intake::inscode);
        // Kept at the time of processing: if the district box is changed afterwards without
        // processing again, the sheet still names the district whose rows it holds.
        mtital1 = "District :- " + txtdiscode.name.value();
        return rows;
    }

    QString mtital1;
    CodeBox txtdiscode{this, districtFilter()};
};

} // namespace

void openInstituteIntakeList(MainWindow& window) {
    window.open<qvdcsint>();
}

} // namespace zemra::masters
