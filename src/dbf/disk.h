#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

namespace zemra::dbf {

// Every change that a transaction makes to a file passes through here, so that a test can fail any one of them.
// Each throws an Error that names the file.
class Disk {
public:
    virtual ~Disk() = default;

    // Creates the file if it is missing.
    virtual void write(const QString& path, int64_t offset, std::string_view bytes);
    virtual void truncate(const QString& path, int64_t size);
    virtual void sync(const QString& path);
    // Makes the folder's new, renamed and removed files last.
    virtual void syncFolder(const QString& path);
    // Replaces a file that has the new name.
    virtual void rename(const QString& from, const QString& to);
    virtual void remove(const QString& path);
};

} // namespace zemra::dbf
