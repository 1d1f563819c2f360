#pragma once

// The journal holds what is needed to undo an unfinished transaction. Its invariants:
//
// 1. No file is touched before the entry that undoes the touch is synced, and the journal's name with it.
// 2. Entries are added in batches, each with a checksum. A torn batch was never synced, so by (1) nothing that it
//    describes has happened, and it is ignored.
// 3. The journal is removed only after every touched file and folder is synced. Its removal is the commit.
// 4. Undoing can be interrupted and repeated any number of times.
//
// So whoever holds the write lock and finds a journal undoes it, and every file is then as it was before.

#include "dbf/disk.h"

#include <QByteArray>
#include <QDir>
#include <QList>

namespace zemra::dbf {

// A new or emptied table is built under its draft name; the table it replaces waits under its spare name.
QString draftOf(const QString& path);
QString spareOf(const QString& path);
QString folderOf(const QString& path);

struct Undo {
    enum Kind : qint8 { Changed, Created, Replaced };

    Kind kind = Changed;
    QString path;
    qint64 size = 0;                            // of a changed file, before
    QList<std::pair<qint64, QByteArray>> bytes; // of a changed file, before, by offset
};

class Journal {
public:
    Journal(Disk& disk, const QString& root, QString path) : disk_(disk), root_(root), path_(std::move(path)) {}

    bool exists() const;
    void record(const QList<Undo>& batch);
    void commit();
    // Undoes what this journal recorded, or what a dead program left in its file.
    void rollBack();

private:
    QList<Undo> read() const;
    void undo(const Undo& entry);

    Disk& disk_;
    QDir root_; // paths are kept relative to it, since a drive may come back under another name
    QString path_;
    QByteArray written_;
};

} // namespace zemra::dbf
