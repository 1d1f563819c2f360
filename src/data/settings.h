#pragma once

#include "dbf/folder.h"

namespace zemra {

// The section [installation] of zemra.ini in the data folder; a key that is missing there has its shipped value.
struct Settings {
    static Settings read(const dbf::Folder& dataFolder);

    bool headOffice = false;
    QString headOfficeCode;
    QString regionCode;
    QString districtCode;
    QString instituteCode;
    QString user;
    QString firstPassword;
};

} // namespace zemra
