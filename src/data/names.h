#pragma once

// How the board's documents name people, places and examinations.

#include <QStringList>

namespace zemra {

// Surname, first name and father's name.
QString fullName(const auto& row) {
    return QStringList{row.apsname.str(), row.apfname.str(), row.apfhname.str()}.join(' ').simplified();
}

// The same in the regional language.
QString regionalName(const auto& row) {
    return QStringList{row.apsnamem.str(), row.apfnamem.str(), row.apfhnamem.str()}.join(' ').simplified();
}

// "June 2026"
QString examinationOf(const auto& row) {
    return (row.excmonth.str() + ' ' + QString::number(row.exyear)).trimmed();
}

// "010001 - ITS NAME"; the code alone when its master has lost it.
inline QString codeAndName(const QString& code, const QString& name) {
    return name.isEmpty() ? code : code + " - " + name;
}

} // namespace zemra
