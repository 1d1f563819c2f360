/*
 * Declares functions that each open one office screen in the window given, so callers need none of
 * the form classes.
 */
#pragma once

namespace zemra::ui {
// A forward declaration is enough, as the window is only passed by reference.
class MainWindow;
}

namespace zemra::offices {

void openExamCentres(ui::MainWindow& window);
void openPacketPlan(ui::MainWindow& window);
void openDistrictCourseCounts(ui::MainWindow& window);
void openRegionCourseCounts(ui::MainWindow& window);
void openStateCourseCounts(ui::MainWindow& window);
void openStudentRegister(ui::MainWindow& window);
void openDistrictFeeStatement(ui::MainWindow& window);
void openRegionFeeStatement(ui::MainWindow& window);
void openDistrictFeeList(ui::MainWindow& window);
void openRegionFeeList(ui::MainWindow& window);

} // namespace zemra::offices
