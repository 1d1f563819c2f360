#pragma once

namespace zemra::ui {
class MainWindow;
}

namespace zemra::masters {

void openRegionMaster(ui::MainWindow& window);
void openDistrictMaster(ui::MainWindow& window);
void openTalukaMaster(ui::MainWindow& window);
void openCourseMaster(ui::MainWindow& window);
void openDistrictIntakeReport(ui::MainWindow& window);

} // namespace zemra::masters
