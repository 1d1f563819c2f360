/*
 * Counts an examination's students by category and shows them in a grid, with a report to preview.
 * Process sends the month and year through showSelection(), which fills the grid from
 * categoryStatistics() and notes the selection as processed.
 */
#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

namespace zemra::results {
namespace {

using namespace ui;

class qvslexal : public ExaminationForm<CategoryCount> {
public:
    explicit qvslexal(MainWindow& window)
        : ExaminationForm(window, "qvslexal", "HR - State Level Examination All Categories") {
        filters.row({txtexcmonth, txtadyear});
        Grid12.columns({{" Categorys  ", &CategoryCount::catname},
                        {" # Student Appeared Male ", &CategoryCount::stapm},
                        {" # Student Appeared Female ", &CategoryCount::stapf},
                        {" # Student Passed Male ", &CategoryCount::stpasm},
                        {" # Student Passed Female ", &CategoryCount::stpasf},
                        {" Pass Male % ", &CategoryCount::pasperm},
                        {" Pass Female % ", &CategoryCount::pasperf}});

        offer(cmdproc, [this] { process(); });
        // The report gets `processed` and not examination(), so that it describes the counts in
        // the grid even when the month or year box has been changed since.
        onPreview([this](const Rows& counts) { return reports::qvslexal(office, processed, counts); });
    }

private:
    void process() {
        showSelection(examination(), "State Level Examination All Categories :- ",
                      [this](const Progress& progress) { return categoryStatistics(tables, examination(), progress); });
    }
};

} // namespace

void openCategoryStatistics(MainWindow& window) {
    window.open<qvslexal>();
}

} // namespace zemra::results
