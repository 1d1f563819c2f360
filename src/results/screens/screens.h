#pragma once

namespace zemra::ui {
class MainWindow;
}

namespace zemra::results {

void openResultProcessing(ui::MainWindow& window);
void openRevaluation(ui::MainWindow& window);
void openWithheldList(ui::MainWindow& window);
void openTermWorkList(ui::MainWindow& window);
void openCategoryStatistics(ui::MainWindow& window);

} // namespace zemra::results
