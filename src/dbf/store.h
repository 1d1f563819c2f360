#pragma once

#include "dbf/disk.h"
#include "dbf/folder.h"

namespace zemra::dbf {

class Journal;

// Held by the one program that writes in a store at a time.
class WriteLock {
public:
    virtual ~WriteLock() = default;
};

// The tables under one root that change together: they share a write lock and a journal, both kept in `home`.
class Store {
public:
    Store(QString root, Folder home, std::shared_ptr<Disk> disk = std::make_shared<Disk>());
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Waits for another program that is in the middle of writing, or undoes what a dead one left half done.
    // Returns whether there was such a thing, so that a reader knows to look again.
    bool settle();

private:
    friend class Transaction;

    std::unique_ptr<WriteLock> lock() const;
    Journal journal() const;

    QString root_;
    Folder home_;
    std::shared_ptr<Disk> disk_;
    bool writing_ = false;
};

} // namespace zemra::dbf
