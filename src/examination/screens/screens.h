#pragma once

#include <QString>

namespace zemra::ui {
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

} // namespace zemra::examination
