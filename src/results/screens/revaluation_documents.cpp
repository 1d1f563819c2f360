/*
 * Prints the gazette, mark sheets and certificates of an examination's re-valued results. One
 * Process gathers the papers for the grid, the set for the certificates and the gazette's title,
 * and the three report buttons work from these and not from the boxes.
 */
#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

namespace zemra::results {
namespace {

using namespace ui;

// Printing does not clear this form, so that all three documents come from one Process.
class qvrerepo : public ExaminationForm<tbresult> {
public:
    explicit qvrerepo(MainWindow& window)
        : ExaminationForm(window, "qvrerepo", "Re-Valuation/Re-Totaling - Gazatte, Certificate, Marksheet") {
        filters.row({txtexcmonth, txtadyear});
        Grid12.columns(paperColumns());

        onProcess([this] { return process(); });
        offerReport(cmdgaz, [this] {
            return reports::qvgazet2(office, Grid12.rows(), {.title = title_, .everyRemark = true});
        });
        offerReport(cmdmar, [this] { return reports::qvmarksh(office, Grid12.rows()); });
        offerReport(cmdcer, [this] { return reports::qvcerti(office, passed_); });
        // Moves the mnemonic to L, as C belongs to Certificate.
        cmdclear.setText("c&Lear");
        offerClear();
    }

private:
    Rows process() {
        Rows papers = revaluedPapers(tables, examination());
        passed_ = revaluedCertificates(tables, examination());
        title_ = "RE-VALUATION " + reports::gazetteTitle(examination());
        return papers;
    }

    void offerReport(Button& button, std::function<report::Report()> layout) {
        // The layout is copied into the handler, since the click comes after offerReport() has
        // returned.
        offer(button, [this, layout] { preview(busy("Preparing The Report .... ", layout)); });
    }

    void showProcessed(bool processed) override {
        // The three buttons belong to this class and not to the base, so they are locked and
        // unlocked here along with it; without this they would not follow the state of the grid.
        ListForm::showProcessed(processed);
        for (Button* button : {&cmdgaz, &cmdmar, &cmdcer})
            button->lock(!processed);
    }

    QString title_;
    CertificateSet passed_;
    Button cmdgaz{this, "cmdgaz", "&Gazette"};
    Button cmdmar{this, "cmdmar", "&Marksheet"};
    Button cmdcer{this, "cmdcer", "&Certificate"};
};

} // namespace

void openRevaluationDocuments(MainWindow& window) {
    window.open<qvrerepo>();
}

} // namespace zemra::results
