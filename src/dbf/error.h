#pragma once

#include <QString>

#include <stdexcept>

namespace zemra::dbf {

// Trouble with a file or a value, worded for the person at the keyboard.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace zemra::dbf
