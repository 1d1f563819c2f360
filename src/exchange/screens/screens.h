#pragma once

#include <QString>

namespace zemra::ui {
class MainWindow;
}

namespace zemra::exchange {

// Each takes the code of the office that is logged in.
void openInstituteExport(ui::MainWindow& window, const QString& inscode);
void openDistrictExport(ui::MainWindow& window, const QString& discode);
void openRegionExport(ui::MainWindow& window, const QString& regcode);

void openDistrictImport(ui::MainWindow& window, const QString& discode);
void openRegionImport(ui::MainWindow& window, const QString& regcode);
void openHeadOfficeImport(ui::MainWindow& window);
void openCentreImport(ui::MainWindow& window);

} // namespace zemra::exchange
