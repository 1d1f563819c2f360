/*
 * Turns an entry code into a role and tests the password of the user named in the settings.
 */
#include "data/access.h"

#include "data/scrambler.h"

namespace zemra {

std::optional<Role> roleOf(const Office& office, const QString& entryCode) {
    // A code from the settings gives no role until it also has a row here.
    if (!office.tables.tblogin.find(&qvlogin::entcode, entryCode))
        return std::nullopt;
    const Settings& settings = office.settings;
    // If two offices are set to the same code, the first match in this order wins.
    if (entryCode == settings.headOfficeCode)
        return Role::HeadOffice;
    if (entryCode == settings.regionCode)
        return Role::Region;
    if (entryCode == settings.districtCode)
        return Role::District;
    if (entryCode == settings.instituteCode)
        return Role::Institute;
    return std::nullopt;
}

PasswordTest testPassword(const Office& office, const QString& password) {
    const auto user = office.tables.passwd.find(&qvpass::uname, office.settings.user);
    if (!user)
        return PasswordTest::NoSuchUser;
    if (password.trimmed().isEmpty())
        return PasswordTest::Empty;
    return qvdecrypt(user->upass.str()) == password.trimmed() ? PasswordTest::Passed : PasswordTest::Wrong;
}

} // namespace zemra
