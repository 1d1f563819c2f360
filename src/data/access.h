#pragma once

#include "data/office.h"

namespace zemra {

enum class Role { HeadOffice, Region, District, Institute };

// The role follows from the settings; `qvlogin` only says which entry codes this installation accepts.
std::optional<Role> roleOf(const Office& office, const QString& entryCode);

enum class PasswordTest { Passed, NoSuchUser, Empty, Wrong };
PasswordTest testPassword(const Office& office, const QString& password);

} // namespace zemra
