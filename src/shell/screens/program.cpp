#include "shell/screens/program.h"

#include "shell/screens/login.h"
#include "shell/screens/role_screens.h"
#include "ui/main_window.h"
#include "ui/messages.h"

#include <QGuiApplication>
#include <QScreen>

namespace zemra::shell {
namespace {

using ui::MainWindow;

// Every office but the head office sends its photographs on with its exchange files.
void procquit(MainWindow& window) {
    if (window.office.gentcode == window.office.settings.headOfficeCode)
        return;
    window.attempt([&] {
        const ui::ProgressWindow working(window, "Copying Photographs .... ");
        window.office.drive.copyPhotographsOut(working.progress);
    });
}

} // namespace

void serve(MainWindow& window) {
    while (const std::optional<Login> login = askLogin(window)) {
        window.setLoggedIn(true);
        window.attempt([&] { openRoleScreen(window, *login); });
        window.setLoggedIn(false);
    }
    procquit(window);
}

int qvmain(const QString& root) {
    try {
        Office office(root);
        if (!office.drive.mdirname.exists()) {
            ui::inform(nullptr, "The Directory ZEMRA Does not exists.");
            return EXIT_FAILURE;
        }
        office.prepare();

        MainWindow window(office);
        // The desktop session is ending.
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window, &MainWindow::quit);
        // On a screen of 1024 x 768 the window's frame and the desktop's panels would push the buttons off its foot.
        const QSize room = window.screen()->availableSize();
        const QSize frame(32, 64);
        if (room.width() < window.width() + frame.width() || room.height() < window.height() + frame.height()) {
            // Made normal again, it still fits: the boxes scroll where the form is taller.
            window.resize(window.size().boundedTo(room - frame));
            window.showMaximized();
        } else
            window.show();
        window.activateWindow();
        serve(window);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        ui::showFailure(nullptr, failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace zemra::shell
