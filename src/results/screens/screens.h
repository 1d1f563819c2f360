/*
 * Lets the rest of the program open the results screens without knowing their form classes, which
 * stay hidden in the source files. Each function opens one window through the given main window.
 */
#pragma once

namespace zemra::ui {
// A declaration is enough here, as the window is only passed by reference.
class MainWindow;
}

namespace zemra::results {

void openResultProcessing(ui::MainWindow& window);
void openGazette(ui::MainWindow& window);
void openMarkSheets(ui::MainWindow& window);
void openCertificates(ui::MainWindow& window);
void openRevaluation(ui::MainWindow& window);
void openRevaluationDocuments(ui::MainWindow& window);

void openInstituteLetters(ui::MainWindow& window);
void openDistrictLetters(ui::MainWindow& window);
void openRegionLetters(ui::MainWindow& window);
void openWithheldList(ui::MainWindow& window);
void openTermWorkList(ui::MainWindow& window);
void openCategoryStatistics(ui::MainWindow& window);

} // namespace zemra::results
