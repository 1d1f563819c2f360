#pragma once

#include "data/access.h"

namespace zemra::ui {
class MainWindow;
}

namespace zemra::shell {

struct Login {
    Role role;
    QString code; // of the region, district or institute
};

// Shows the login form. Nothing comes back when the user leaves by Exit.
std::optional<Login> askLogin(ui::MainWindow& window);

} // namespace zemra::shell
