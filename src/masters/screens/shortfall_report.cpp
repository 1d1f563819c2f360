/*
 * Sets the students admitted to each course against its intake, for the district chosen in
 * txtdiscode. Processing calls admissions() with that code, and the preview and spreadsheet
 * callbacks narrow the rows they are given just before output. The test itself is
 * Admissions::fallsShort; the 60% in the two titles is plain text and doesn't follow it if it
 * changes.
 */
#include "masters/reports/layouts.h"
#include "masters/screens/district_filter.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

// The grid shows every course processed; only those that fall short are printed or exported.
class qvintint : public ListForm<Admissions> {
public:
    explicit qvintint(MainWindow& window) : ListForm(window, "qvintint", "Less Than 60% Admission Report") {
        filters.row({txtdiscode});
        Grid12.columns({{" Institute Code ", &Admissions::inscode},
                        {" Institute Name ", &Admissions::insname},
                        {" Course Code ", &Admissions::coucode},
                        {" Course Name ", &Admissions::couname},
                        {" Intake ", &Admissions::intake},
                        {" Total Admission ", &Admissions::adstd}});
        Grid12.setRows({});

        onProcess([this] { return admissions(tables, txtdiscode.value()); }, {}, &cmdprev);
        cmdprev.setText("Pre&View");
        onPreview([this](const Rows& rows) { return reports::qvintrt(office, fallingShort(rows)); });
        onExcel([this](const Rows& rows) {
            return Spreadsheet("List Of Less Than 60% Admission Report          As On " + txtdate.text(), {},
                               fallingShort(rows),
                               {{"Institute Code", &Admissions::inscode},
                                {"Institute Name", &Admissions::insname},
                                {"Course Code", &Admissions::coucode},
                                {"Course Name", &Admissions::couname, {.footer = "Total"}},
                                {"Intake", &Admissions::intake, report::summed},
                                {"Total Student", &Admissions::adstd, report::summed}});
        });
    }

    void clear() override {
        ListForm::clear();
        // Comes after the base form's clear() so that it has the last word: the grid stays on view
        // even before anything is processed.
        Grid12.show();
    }

private:
    // Returns a narrowed list and leaves the given rows alone. The spreadsheet's totals are thus
    // sums over the short courses: with intakes of 60, 60 and 40 where only the last falls short,
    // the Intake total is 40.
    static Rows fallingShort(const Rows& rows) { return rows.where(std::mem_fn(&Admissions::fallsShort)); }

    CodeBox txtdiscode{this, districtFilter()};
};

} // namespace

void openShortfallReport(MainWindow& window) {
    window.open<qvintint>();
}

} // namespace zemra::masters
