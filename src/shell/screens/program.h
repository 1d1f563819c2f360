#pragma once

#include <QString>

namespace zemra::ui {
class MainWindow;
}

namespace zemra::shell {

// The whole run of the program on the drive at `root`. Returns its exit code.
int qvmain(const QString& root);

// Login form and role screens in turn, until Quit or the login form's Exit; then the shut-down.
void serve(ui::MainWindow& window);

} // namespace zemra::shell
