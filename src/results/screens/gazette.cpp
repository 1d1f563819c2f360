/*
 * Lists the papers of an examination for the gazette, narrowed by district, and previews them as a
 * report. Process fills the grid and the heading together, and the preview uses both as they were
 * then.
 */
#include "masters/screens/district_filter.h"
#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

namespace zemra::results {
namespace {

using namespace ui;

class qvgazett : public ExaminationForm<tbresult> {
public:
    explicit qvgazett(MainWindow& window) : ExaminationForm(window, "qvgazett", "HR - Gazette Printing") {
        filters.row({txtdiscode}).row({txtexcmonth, txtadyear});
        Grid12.columns(paperColumns());

        onProcess([this] { return process(); });
        onPreview([this](const Rows& papers) { return reports::qvgazet2(office, papers, style_); });
        offerClear();
    }

private:
    Rows process() {
        Selection selection = examination();
        selection.discode = txtdiscode.value();
        Rows papers = gazettePapers(tables, selection);
        // Kept from the moment of processing, so that a district typed later does not head the
        // papers of another. Code 07 named North gives "District 07 North".
        style_ = {reports::gazetteTitle(selection), "District " + selection.discode + ' ' + txtdiscode.name.value()};
        return papers;
    }

    reports::GazetteStyle style_;
    CodeBox txtdiscode{this, masters::districtFilter()};
};

} // namespace

void openGazette(MainWindow& window) {
    window.open<qvgazett>();
}

} // namespace zemra::results
