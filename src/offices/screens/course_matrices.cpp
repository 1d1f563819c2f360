/*
 * Opens the two course matrices, one for a district and one for a region. Both use MatrixForm and
 * countByCourse, and differ in the level and wording handed over in a Twin.
 */
#include "offices/screens/matrix_form.h"
#include "offices/screens/screens.h"
#include "offices/student_counts.h"

namespace zemra::offices {

void openDistrictCourseCounts(ui::MainWindow& window) {
    // The caption names the form, while the title heads the spreadsheet.
    window.open<MatrixForm>(MatrixForm::Twin{.level = Level::District,
                                             .name = "qvdlcodw",
                                             .caption = "Distict Level - Course Duration Wise Report",
                                             .title = "District Level - Course Duration Wise Report",
                                             .words = {"Institute", "Course"},
                                             .count = countByCourse});
}

void openRegionCourseCounts(ui::MainWindow& window) {
    constexpr auto caption = "Regional Level - Course Duration Wise Report";
    // Level and words must agree: at Level::Region the scope picks rows by region code and its
    // members are districts, so the first word is District.
    window.open<MatrixForm>(MatrixForm::Twin{.level = Level::Region,
                                             .name = "qvrgcodw",
                                             .caption = caption,
                                             .title = caption,
                                             .words = {"District", "Course"},
                                             .count = countByCourse});
}

} // namespace zemra::offices
