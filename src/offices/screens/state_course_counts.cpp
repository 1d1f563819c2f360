/*
 * Shows the sanctioned intake and the number of students by course. Process passes the region code
 * to intakeAndStudents, whose rows fill the grid and then the spreadsheet. Unlike the lists by
 * scope, it sets no check for an empty code.
 */
#include "offices/screens/screens.h"
#include "offices/student_counts.h"
#include "ui/code_box.h"
#include "ui/list_form.h"

namespace zemra::offices {
namespace {

using namespace ui;
using Column = report::Column<CourseCount>;

class qvdscurg : public ListForm<CourseCount> {
public:
    explicit qvdscurg(MainWindow& window) : ListForm(window, "qvdscurg", "State Level Course wise No. of Student") {
        cmdexcel.setObjectName("cmdex");
        cmdexit.setObjectName("Cmb12");
        filters.row({txtregcode});
        Grid12.columns({Column::serial(" Sr No. "),
                        {" Course Code ", &CourseCount::coucode},
                        {" Course Name ", &CourseCount::couname},
                        {" Intake ", &CourseCount::intake},
                        {" No Of Student ", &CourseCount::nofst}});

        onProcess([this] { return intakeAndStudents(tables, txtregcode.value()); });
        onExcel([this](const Rows& rows) {
            Column srno = Column::serial("Sr. No");
            // The serial column is made apart from the list because this flag has to be set on it
            // before the spreadsheet takes it.
            srno.unformatted = true;
            // The word Total stands at the foot of the name column, beside the sums of intake and
            // students.
            return Spreadsheet("State Level Course wise No. of Student             As On " + txtdate.text(), {}, rows,
                               {srno,
                                {"Course Code", &CourseCount::coucode},
                                {"Course Name", &CourseCount::couname, {.footer = "Total"}},
                                {"Intake", &CourseCount::intake, report::summed},
                                {"No Of Student", &CourseCount::nofst, report::summed}});
        });
    }

    // The grid stays in view, empty.
    void clear() override {
        ListForm::clear();
        // Has to follow the base's clear, so that the grid ends up shown whatever that did to it.
        Grid12.setRows({});
        Grid12.show();
    }

private:
    CodeBox txtregcode{this, regionCode()};
};

} // namespace

void openStateCourseCounts(MainWindow& window) {
    window.open<qvdscurg>();
}

} // namespace zemra::offices
