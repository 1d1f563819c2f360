#pragma once

#include "dbf/journal.h"
#include "dbf/table.h"

#include <map>

namespace zemra::dbf {

// What one transaction does to one file. Changes and deletions wait in memory for the commit. Appended rows go to
// the disk as they pile up, behind the end that the header declares, where no reader looks.
class FileChange {
public:
    enum class Start { AsStored, Empty };

    FileChange(TableFile table, Start start, Disk& disk, Journal& journal);

    const TableFile& table() const { return table_; }
    const Records& rows();
    void append(const void* row);
    void* change(const void* row);
    void replace(const void* row, const void* changed);
    void erase(const void* row);

    // The steps of a commit, in order.
    std::optional<Undo> prepare();
    void write(QDate today);
    void publish();
    void tidy();

private:
    struct Patch {
        int64_t offset;
        std::string bytes;
    };

    bool isDraft() const { return kind_ != Undo::Changed; }
    size_t numberOf(const void* row);
    void addPatch(size_t number, const void* changed);
    Undo undoOfAppending() const;
    void writeAppended();
    void writePatches();
    void discard(const QString& file);

    TableFile table_;
    Disk& disk_;
    Journal& journal_;
    QString path_;
    Undo::Kind kind_ = Undo::Changed;
    QString target_; // the path, or its draft
    TableFile::Contents before_;
    std::optional<Records> rows_;
    Converter toStored_;

    std::string appended_;
    size_t recordsOnDisk_ = 0;
    bool touched_ = false;
    std::map<size_t, std::string> changed_;
    std::vector<Patch> patches_;
    std::string scratch_;
};

} // namespace zemra::dbf
