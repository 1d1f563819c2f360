#pragma once

#include <QString>
#include <QTime>

namespace zemra {

// The form in which `qvpass` holds a password: seconds-hours, a number and a dash for each character, minutes.
// It keeps a password from a glance, not from an attacker.
QString qvcrypt(const QString& gpassword, QTime time);
// Empty for a text that qvcrypt did not make.
QString qvdecrypt(const QString& gpasswordc);

} // namespace zemra
