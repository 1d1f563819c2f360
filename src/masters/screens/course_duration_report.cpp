/*
 * Lists the subject papers of the courses and prints or exports those of one duration. Clearing
 * the form loads the grid from the tables; Preview and Excel are each handed the grid's rows and
 * pass them through ofDuration(), so both outputs hold the same papers under the same title.
 */
#include "masters/reports/layouts.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::masters {
namespace {

using namespace ui;

// The grid shows every paper; the duration narrows only what is printed or exported.
class qvdcsrp : public ListForm<CoursePaper> {
public:
    explicit qvdcsrp(MainWindow& window) : ListForm(window, "qvdcsrp", "Duration Of Course Wise Report") {
        filters.row({popdu1});
        Grid12.columns({{" Course Code ", &CoursePaper::coucode},
                        {" Course Name ", &CoursePaper::couname},
                        {" Paper Name ", &CoursePaper::subname},
                        {" Duration ", &CoursePaper::durname}});

        cmdprev.setText("&Preview");
        onPreview([this](const Rows& rows) { return reports::qvdscrt(office, mtital(), ofDuration(rows)); });
        onExcel([this](const Rows& rows) {
            return Spreadsheet(mtital(), {}, ofDuration(rows),
                               {{"Course Code", &CoursePaper::coucode},
                                {"Course Name", &CoursePaper::couname},
                                {"Subject", &CoursePaper::subname},
                                {"Duration", &CoursePaper::durname}});
        });
    }

    void clear() override {
        ListForm::clear();
        Grid12.setRows(coursePapers(tables));
    }

private:
    // Read from the boxes at the moment of output, so the title names the same duration that
    // ofDuration() filters by.
    QString mtital() const {
        return "List Of Course & Subjects       Duration : " + popdu1.value() + "      As On " + txtdate.text();
    }

    // The picked name is read once, before the rows are walked, and is matched against the
    // duration's name, not its months.
    Rows ofDuration(const Rows& rows) const {
        return rows.where([name = popdu1.value()](const CoursePaper& row) { return row.durname.matches(name); });
    }

    PickerBox popdu1{this, "popdu1", "Duration", Picker::qvdupu};
};

} // namespace

void openCourseDurationReport(MainWindow& window) {
    window.open<qvdcsrp>();
}

} // namespace zemra::masters
