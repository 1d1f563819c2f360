#pragma once

#include "dbf/error.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zemra::dbf {

#ifdef Q_OS_WIN
// The path as Windows's own calls take it.
std::wstring nativeOf(const QString& path);
#endif

// Refused because another program holds the file: on Windows a virus scanner, the search indexer or a backup or
// sync client opens a file just written, often without leave to rename or remove it, and lets go a moment later.
class FileInUse : public Error {
public:
    FileInUse(const QString& path, bool maybeReadOnly);
};

// Every change that a transaction makes to a file passes through here, so that a test can fail any one of them.
// Each throws an Error that names the file. One that another program holds is tried again, with a growing pause,
// until the save has waited its patience out.
class Disk {
public:
    static constexpr std::chrono::milliseconds patience{5000};

    virtual ~Disk() = default;

    // Creates the file if it is missing.
    void write(const QString& path, int64_t offset, std::string_view bytes);
    void truncate(const QString& path, int64_t size);
    void sync(const QString& path);
    // Makes the folder's new, renamed and removed files last.
    void syncFolder(const QString& path);
    // Replaces a file that has the new name.
    void rename(const QString& from, const QString& to);
    void remove(const QString& path);
    // Tries once, for what may as well stay until later.
    bool tryRemove(const QString& path);

    // A save, or the undoing of one, has the whole patience to itself.
    void beginPatience() { waited_ = {}; }

protected:
    // The operations themselves, each tried once.
    virtual void writeOnce(const QString& path, int64_t offset, std::string_view bytes);
    virtual void truncateOnce(const QString& path, int64_t size);
    virtual void syncOnce(const QString& path);
    virtual void syncFolderOnce(const QString& path);
    virtual void renameOnce(const QString& from, const QString& to);
    virtual void removeOnce(const QString& path);
    virtual void pause(std::chrono::milliseconds time);

private:
    template <class Operation>
    void patiently(Operation operation);

    std::chrono::milliseconds waited_{};
};

} // namespace zemra::dbf
