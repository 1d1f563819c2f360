/*
 * Lists the demand drafts and challans of one district or region, with one form serving both
 * levels. Process reads the rows for the scope of the typed code, and the preview hands those rows
 * to the layout that suits the level. The level is fixed when the form is opened.
 */
#include "enrolment/reports/layouts.h"
#include "offices/reports/layouts.h"
#include "offices/screens/scope_list_form.h"
#include "offices/screens/screens.h"

namespace zemra::offices {
namespace {

using namespace ui;
using enrolment::Fee;

// The month and year narrow nothing.
class FeeList : public ScopeListForm<Fee> {
public:
    FeeList(MainWindow& window, const QString& name, const QString& caption, Level listed)
        : ScopeListForm(window, name, caption, listed) {
        filters.row({txtexcmonth, txtadyear});
        Grid12.columns({{" Month ", &Fee::adcmonth},
                        {" DD No. ", &Fee::ddno},
                        {" DD Date ", &Fee::dddate},
                        {" Bank Name ", &Fee::bankname},
                        {" Branch ", &Fee::bankbranch},
                        {" DD Amount ", &Fee::ddamt}});
        // An empty code is refused in this screen's own wording: at district level, "District Code
        // Should Not Be Empty ....... " under the title "Instruction".
        onProcess([this] { return feeList(tables, scope()); }, [this] { return codeGiven("....... ", "Instruction"); });
        onPreview([this](const Rows& rows) {
            // The district list borrows the enrolment layout and gives it a heading; the region
            // has a layout of its own.
            return level == Level::District
                       ? enrolment::reports::qvdlddar(office, "List Of DD / Challan District Wise ", rows)
                       : reports::qvrgddar(office, rows);
        });
    }
};

} // namespace

void openDistrictFeeList(MainWindow& window) {
    window.open<FeeList>("qvdlddal", "District Level - DD/Challan Details All List", Level::District);
}

void openRegionFeeList(MainWindow& window) {
    window.open<FeeList>("qvrgddal", "Regional Level - DD Details All List", Level::Region);
}

} // namespace zemra::offices
