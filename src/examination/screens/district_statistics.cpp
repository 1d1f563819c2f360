/*
 * Opens one matrix form set up to count courses against districts within a region. The form
 * supplies the region to the counting function, and the result comes back through the matrix
 * argument.
 */
#include "examination/screens/screens.h"
#include "examination/student_counts.h"
#include "offices/screens/matrix_form.h"

namespace zemra::examination {

void openDistrictStatistics(ui::MainWindow& window) {
    using offices::MatrixForm;
    constexpr auto caption = "HO - District Wise Statistical Report";
    // It captures nothing, so it stays valid after this function has returned.
    const auto count = [](const Tables& tables, const offices::Scope& region, Matrix& matrix) {
        matrix = coursesByDistrict(tables, region.code);
    };
    window.open<MatrixForm>(MatrixForm::Twin{.level = offices::Level::Region,
                                             .name = "qvhodist",
                                             .caption = caption,
                                             .title = caption,
                                             .words = {"Course", "District"},
                                             .count = count});
}

} // namespace zemra::examination
