#pragma once

#include "enrolment/students.h"
#include "ui/main_window.h"

namespace zemra::enrolment {

// Lets the clerk type an ex-student's earlier attempts into `papers`. The admission month and year are only shown.
void editReExamDetails(ui::MainWindow& window, Papers& papers, const QString& adcmonth, int adyear);

} // namespace zemra::enrolment
