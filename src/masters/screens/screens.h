/*
 * Gives each masters screen one opening function, so a caller needs a main window but not the form
 * classes behind the screens.
 */
#pragma once

namespace zemra::ui {
// A forward declaration is enough because the window is only passed by reference, and it keeps the
// UI headers out of this one.
class MainWindow;
}

namespace zemra::masters {

void openRegionMaster(ui::MainWindow& window);
void openDistrictMaster(ui::MainWindow& window);
void openTalukaMaster(ui::MainWindow& window);
void openCourseMaster(ui::MainWindow& window);
void openInstituteMaster(ui::MainWindow& window);
void openSanctionedIntake(ui::MainWindow& window);

void openIntakeMatrix(ui::MainWindow& window);
void openDistrictIntakeReport(ui::MainWindow& window);
void openCourseDurationReport(ui::MainWindow& window);
void openInstituteIntakeList(ui::MainWindow& window);
void openShortfallReport(ui::MainWindow& window);

void openNewInstituteImport(ui::MainWindow& window);
void openNewInstituteSanction(ui::MainWindow& window);
void openNewInstituteUpload(ui::MainWindow& window);

} // namespace zemra::masters
