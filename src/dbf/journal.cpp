/*
 * Keeps on disk what it takes to undo a transaction that did not finish. A batch of entries is
 * recorded and synced before the table is changed, removing the journal is what commits, and a
 * roll back reads the entries and undoes them. The bytes recorded so far also stay in memory,
 * where they give the offset of the next batch and can restore the journal.
 */
#include "dbf/journal.h"

#include "dbf/error.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QtEndian>

#include <algorithm>

namespace zemra::dbf {
namespace {

constexpr auto format = QDataStream::Qt_6_0;
constexpr qsizetype sizeBytes = 8;
constexpr qsizetype checksumBytes = 16;

QByteArray checksum(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

} // namespace

QString draftOf(const QString& path) {
    return path + ".draft";
}

QString spareOf(const QString& path) {
    return path + ".spare";
}

QString folderOf(const QString& path) {
    return QFileInfo(path).path();
}

bool Journal::exists() const {
    return QFile::exists(path_);
}

void Journal::record(const QList<Undo>& batch) {
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(format);
    for (const Undo& entry : batch)
        stream << entry.kind << root_.relativeFilePath(entry.path) << entry.size << entry.bytes;

    QByteArray framed(sizeBytes, '\0');
    qToLittleEndian<qint64>(body.size(), framed.data());
    // A body of 100 bytes makes a frame of 124: its size in 8, its checksum in 16, then the body.
    framed += checksum(body) + body;
    disk_.write(path_, written_.size(), viewOf(framed));
    disk_.sync(path_);
    // The first batch creates the file, and its name must last as well as its contents.
    if (written_.isEmpty())
        disk_.syncFolder(folderOf(path_));
    // Grows only after the sync, so a batch that failed is overwritten by the next.
    written_ += framed;
}

void Journal::commit() {
    if (written_.isEmpty())
        return;
    disk_.remove(path_);
    disk_.syncFolder(folderOf(path_));
    written_.clear();
}

QList<Undo> Journal::read() const {
    QFile file(path_);
    const QByteArray contents = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("Cannot read %1\n%2").arg(QDir::toNativeSeparators(path_), file.errorString()));

    QList<Undo> entries;
    for (QByteArrayView rest = contents; rest.size() >= sizeBytes + checksumBytes;) {
        const auto size = qFromLittleEndian<qint64>(rest.data());
        const QByteArray expected = rest.sliced(sizeBytes, checksumBytes).toByteArray();
        rest = rest.sliced(sizeBytes + checksumBytes);
        // A batch whose writing broke off fails here. Reading ends, but the whole batches before
        // it still count.
        if (size < 0 || size > rest.size() || checksum(rest.first(size)) != expected)
            break;
        QDataStream stream(rest.first(size).toByteArray());
        stream.setVersion(format);
        while (!stream.atEnd()) {
            Undo& entry = entries.emplace_back();
            stream >> entry.kind >> entry.path >> entry.size >> entry.bytes;
            // Paths are stored relative to the root, and one that could lead out of it is refused.
            if (stream.status() != QDataStream::Ok || entry.path.contains("..") || QDir::isAbsolutePath(entry.path))
                throw Error(QString("The journal %1 is damaged.").arg(QDir::toNativeSeparators(path_)));
            entry.path = root_.filePath(entry.path);
        }
        rest = rest.sliced(size);
    }
    return entries;
}

// Each step can be repeated, so an undo that was itself interrupted may start again from the
// beginning.
void Journal::undo(const Undo& entry) {
    if (entry.kind == Undo::Changed) {
        if (!QFile::exists(entry.path))
            return;
        // Cutting first gives a full disk its room back.
        if (QFileInfo(entry.path).size() > entry.size)
            disk_.truncate(entry.path, entry.size);
        for (const auto& [offset, bytes] : entry.bytes)
            disk_.write(entry.path, offset, viewOf(bytes));
        disk_.sync(entry.path);
        return;
    }
    if (QFile::exists(draftOf(entry.path)))
        disk_.remove(draftOf(entry.path));
    if (entry.kind == Undo::Created && QFile::exists(entry.path))
        disk_.remove(entry.path);
    // Without a spare the old table was never moved away and still stands under its own name.
    if (entry.kind == Undo::Replaced && QFile::exists(spareOf(entry.path)))
        disk_.rename(spareOf(entry.path), entry.path);
    if (QFile::exists(folderOf(entry.path)))
        disk_.syncFolder(folderOf(entry.path));
}

void Journal::rollBack() {
    if (!written_.isEmpty() && !exists()) {
        // The commit failed after the removal. The user is told that nothing was saved, so that must become true.
        disk_.write(path_, 0, viewOf(written_));
        disk_.sync(path_);
        disk_.syncFolder(folderOf(path_));
    }
    // A first batch that failed leaves this empty but perhaps a file behind, so the file decides
    // whether there is work.
    written_.clear();
    if (!exists())
        return;
    // Latest first: a later entry may hold bytes that were written after an earlier one about the same file.
    const QList<Undo> entries = read();
    std::for_each(entries.rbegin(), entries.rend(), [this](const Undo& entry) { undo(entry); });
    // Goes last: until every entry is undone, the journal is needed to try again.
    disk_.remove(path_);
    disk_.syncFolder(folderOf(path_));
}

} // namespace zemra::dbf
