#pragma once

#include "dbf/disk.h"
#include "dbf/folder.h"

class QLockFile;

namespace zemra::dbf {

class Journal;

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

    std::unique_ptr<QLockFile> lock() const;
    Journal journal() const;

    QString root_;
    Folder home_;
    std::shared_ptr<Disk> disk_;
    bool writing_ = false;
};

} // namespace zemra::dbf
