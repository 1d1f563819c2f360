#pragma once

#include "dbf/table.h"

namespace zemra::dbf {

class FileChange;

class EditorBase {
protected:
    explicit EditorBase(FileChange& file) : file_(&file) {}
    const Records& records() const;
    void appendRow(const void* row) const;
    void* changeRow(const void* row) const;
    void replaceRow(const void* row, const void* changed) const;
    void eraseRow(const void* row) const;

private:
    FileChange* file_;
};

// A table's rows as they stood when the transaction began, and the means to change them. Nothing shows, here or
// to any other reader, before the commit. Not to be used after its transaction.
template <class Row>
class Editor : private EditorBase, public Rows<Row> {
public:
    explicit Editor(FileChange& file) : EditorBase(file), Rows<Row>(records()) {}

    void append(const Row& row) const { appendRow(&row); }
    // The copy that will replace `row`, which must be one of this editor's own. Asking again gives the same copy.
    Row& change(const Row& row) const { return *static_cast<Row*>(changeRow(&row)); }
    // For runs over a whole state: keeps only the bytes that differ. It must be the row's one change.
    void replace(const Row& row, const Row& changed) const { replaceRow(&row, &changed); }
    // Marks the row deleted.
    void erase(const Row& row) const { eraseRow(&row); }

    template <class Test>
    void eraseWhere(Test test) const {
        for (const Row& row : this->where(test))
            erase(row);
    }
};

// Changes any number of tables, all or none. It holds the store's write lock for as long as it lives, so what is
// read meanwhile is current and stays so. Without commit() it leaves every file as it was.
class Transaction {
public:
    explicit Transaction(Store& store, QDate today = QDate::currentDate());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Starts the table empty, in place of any file of its name. Comes before any other use of the table.
    void create(const TableFile& table);
    bool createIfMissing(const TableFile& table);

    template <class Row>
    Editor<Row> edit(const Table<Row>& table) {
        return Editor<Row>(changeOf(table));
    }

    // Reads no rows. In a long loop, Editor::append saves finding the table each time.
    template <class Row>
    void append(const Table<Row>& table, const std::type_identity_t<Row>& row) {
        appendRow(table, &row);
    }

    void commit();

private:
    FileChange* find(const TableFile& table) const;
    FileChange& changeOf(const TableFile& table);
    void appendRow(const TableFile& table, const void* row);

    Store& store_;
    QDate today_;
    std::unique_ptr<WriteLock> lock_;
    std::unique_ptr<Journal> journal_;
    std::vector<std::unique_ptr<FileChange>> files_;
};

} // namespace zemra::dbf
