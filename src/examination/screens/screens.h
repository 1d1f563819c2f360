/*
 * Declares one opening function for each examination screen, so that callers need neither the form
 * classes nor their headers. The screens that work on a single district's marks take its code as
 * an argument; the others take just the window.
 */
#pragma once

#include <QString>

namespace zemra::ui {
// A forward declaration is enough here because the functions take the window by reference.
class MainWindow;
}

namespace zemra::examination {

void openEnrolmentNumbering(ui::MainWindow& window);
void openEnrolmentRegister(ui::MainWindow& window);
void openSeatNumbering(ui::MainWindow& window);
void openHallTicketRegister(ui::MainWindow& window);
void openQuestionPaperIndent(ui::MainWindow& window);
void openDistrictStatistics(ui::MainWindow& window);
void openAttendanceList(ui::MainWindow& window);
void openCentreWiseList(ui::MainWindow& window);

void openTheoryEvaluationSheet(ui::MainWindow& window);
void openOtherEvaluationSheet(ui::MainWindow& window);
void openMarksExportToDistrict(ui::MainWindow& window);
void openMarksImport(ui::MainWindow& window);
void openGlobalMarkingReport(ui::MainWindow& window);
void openGlobalMarkingDecision(ui::MainWindow& window);

// A district's screens, which open only if its marks file is there and sound.
void openTheoryMarksEntry(ui::MainWindow& window, const QString& discode);
void openOtherMarksEntry(ui::MainWindow& window, const QString& discode);
void openMarksExportToHeadOffice(ui::MainWindow& window, const QString& discode);

} // namespace zemra::examination
