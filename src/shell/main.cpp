#include "shell/screens/program.h"
#include "ui/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Without a display Qt aborts with advice to reinstall, which sends an office after the wrong fault. Windows always
// has its desktop, and names it in no variable.
bool hasNoDisplay([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef Q_OS_WIN
    return false;
#else
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (hasNoDisplay(argc, argv)) {
        std::fputs("ZEMRA is a desktop program and there is no display. Start it from a graphical desktop.\n", stderr);
        return 1;
    }
    zemra::ui::prepareRuntime();
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEMRA");
    QApplication::setQuitOnLastWindowClosed(false);
    zemra::ui::applyLook();
    return zemra::ui::endProgram(zemra::shell::qvmain(zemra::Drive::defaultRoot()));
}
