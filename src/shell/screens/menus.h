/*
 * Builds the table of menu entries that each role's main screen shows.
 */
#pragma once

#include "ui/menu_form.h"

namespace zemra::shell {

using Menu = std::vector<ui::MenuForm::Section>;

Menu headOfficeMenu();
Menu regionMenu(const QString& regcode);
Menu districtMenu(const QString& discode);
Menu instituteMenu(const QString& inscode);

} // namespace zemra::shell
