/*
 * Gathers changes to tables and puts them into their files together or not at all. Opening a
 * transaction takes the store's write lock and undoes whatever the journal still holds. Edits then
 * collect in one FileChange per table, to which the editors pass their calls. The destructor rolls
 * the journal back, whether or not a commit came before it.
 */
#include "dbf/transaction.h"

#include "dbf/file_change.h"

namespace zemra::dbf {

const Records& EditorBase::records() const {
    return file_->rows();
}

void EditorBase::appendRow(const void* row) const {
    file_->append(row);
}

void* EditorBase::changeRow(const void* row) const {
    return file_->change(row);
}

void EditorBase::replaceRow(const void* row, const void* changed) const {
    file_->replace(row, changed);
}

void EditorBase::eraseRow(const void* row) const {
    file_->erase(row);
}

Transaction::Transaction(Store& store, QDate today) : store_(store), today_(today) {
    // Throwing here leaves the outer transaction's flag set, because no destructor runs for an
    // object whose constructor threw.
    if (store.writing_)
        throw std::logic_error("A transaction cannot begin inside another.");
    lock_ = store.lock();
    store.disk_->beginPatience();
    journal_ = std::make_unique<Journal>(store.journal());
    journal_->rollBack();
    // Set last for the same reason: if the lock or the rollback threw after it, nothing would
    // clear the flag.
    store.writing_ = true;
}

Transaction::~Transaction() {
    store_.writing_ = false;
    // The tables are let go of first: Windows cuts no file short while it is mapped.
    files_.clear();
    // Undoing is what keeps the promise that nothing was saved: it does not wait less for being late.
    store_.disk_->beginPatience();
    try {
        journal_->rollBack();
    } catch (const std::exception&) {
        // The journal stays, and the next reader or writer undoes it before anything else.
    }
}

FileChange* Transaction::find(const TableFile& table) const {
    for (const auto& file : files_)
        if (file->table().isSameFile(table))
            return file.get();
    return nullptr;
}

FileChange& Transaction::changeOf(const TableFile& table) {
    if (FileChange* file = find(table))
        return *file;
    // Editors point at the FileChange itself. It stays put as files_ grows, since the vector moves
    // only the unique_ptrs.
    return *files_.emplace_back(
        std::make_unique<FileChange>(table, FileChange::Start::AsStored, *store_.disk_, *journal_));
}

void Transaction::create(const TableFile& table) {
    if (find(table))
        throw std::logic_error("A table cannot be created after it was used.");
    files_.push_back(std::make_unique<FileChange>(table, FileChange::Start::Empty, *store_.disk_, *journal_));
}

bool Transaction::createIfMissing(const TableFile& table) {
    const bool missing = !find(table) && !table.exists();
    if (missing)
        create(table);
    return missing;
}

void Transaction::appendRow(const TableFile& table, const void* row) {
    changeOf(table).append(row);
}

void Transaction::commit() {
    QList<Undo> undo;
    for (const auto& file : files_)
        if (auto entry = file->prepare())
            undo.push_back(std::move(*entry));
    // All the undo entries are recorded before the first file is written, so a throw from a later
    // step still leaves the destructor something to roll back.
    if (!undo.isEmpty())
        journal_->record(undo);
    for (const auto& file : files_)
        file->write(today_);
    for (const auto& file : files_)
        file->publish();
    journal_->commit();
    for (const auto& file : files_)
        file->tidy();
    files_.clear();
}

} // namespace zemra::dbf
