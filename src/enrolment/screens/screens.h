#pragma once

#include <QString>

namespace zemra::ui {
class MainWindow;
}

namespace zemra::enrolment {

// The head office may open these without an institute code. They then list every institute's rows and save no new one.
void openNewStudentForm(ui::MainWindow& window, const QString& inscode);
void openAlreadyEnrolledForm(ui::MainWindow& window, const QString& inscode);
void openRegularStudentForm(ui::MainWindow& window, const QString& inscode);
void openExStudentForm(ui::MainWindow& window, const QString& inscode);
void openFeeEntry(ui::MainWindow& window, const QString& inscode);

void openTimeTable(ui::MainWindow& window);

} // namespace zemra::enrolment
