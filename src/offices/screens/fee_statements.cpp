/*
 * Shows the fee statement of a district by institute, or of a region by district. One form serves
 * both, and its opener supplies the level and the matching report layout. Process gathers the rows
 * for the typed code, and the preview passes them to that layout.
 */
#include "offices/reports/layouts.h"
#include "offices/screens/scope_list_form.h"
#include "offices/screens/screens.h"

namespace zemra::offices {
namespace {

using namespace ui;

// The month and year narrow nothing.
class FeeStatement : public ScopeListForm<StatementRow> {
public:
    using Layout = report::Report (*)(const Office&, const Rows&);

    FeeStatement(MainWindow& window, const QString& name, const QString& caption, Level listed, Layout layout)
        : ScopeListForm(window, name, caption, listed) {
        filters.row({txtexcmonth, txtadyear});
        // Names what a row stands for, one step below the level listed. The inherited noun names
        // the level itself, so a district's statement asks for a District code and heads its
        // columns " Institute Code " and " Institute Name ".
        const QString memberNoun = level == Level::District ? "Institute" : "District";
        Grid12.columns({report::Column<StatementRow>::serial(" Sr.No. "),
                        {' ' + memberNoun + " Code ", &StatementRow::code},
                        {' ' + memberNoun + " Name ", &StatementRow::name},
                        {" New Student ", &StatementRow::snw},
                        {" Ex-Student ", &StatementRow::sex},
                        {" Already Enrolled ", &StatementRow::sae},
                        {" Reguler ", &StatementRow::sre},
                        {" DD Amount ", &StatementRow::ddamt}});
        onProcess([this] { return feeStatement(tables, scope()); }, [this] { return codeGiven(); });
        // The layout is a constructor parameter, so it is captured by copy to last as long as the
        // handler.
        onPreview([this, layout](const Rows& rows) { return layout(office, rows); });
    }
};

} // namespace

void openDistrictFeeStatement(MainWindow& window) {
    window.open<FeeStatement>("qvdlddiw", "Distict Level - DD/Challan Details Institute Wise", Level::District,
                              reports::qvdlddir);
}

// The level and the layout are chosen together here; the form does not check that they match.
void openRegionFeeStatement(MainWindow& window) {
    window.open<FeeStatement>("qvrgdddw", "Regional Level - DD Details District Wise", Level::Region,
                              reports::qvrgdddr);
}

} // namespace zemra::offices
