#pragma once

#include "shell/screens/login.h"

namespace zemra::shell {

// Returns when the user leaves the role's screen by Exit or Quit.
void openRoleScreen(ui::MainWindow& window, const Login& login);

} // namespace zemra::shell
