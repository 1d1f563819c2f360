#include "shell/screens/program.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEMRA");
    QApplication::setQuitOnLastWindowClosed(false);
    zemra::ui::applyLook();
    return zemra::shell::qvmain(zemra::Drive::defaultRoot());
}
