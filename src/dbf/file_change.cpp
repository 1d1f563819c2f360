#include "dbf/file_change.h"

#include "dbf/error.h"

#include <QDateTime>
#include <QDir>

#include <atomic>
#include <cstring>

namespace zemra::dbf {
namespace {

constexpr size_t writeSize = 1 << 20;
// Rewriting a gap as small as this is cheaper than a second write.
constexpr int64_t smallGap = 8192;

} // namespace

FileChange::FileChange(TableFile table, Start start, Disk& disk, Journal& journal)
    : table_(std::move(table)), disk_(disk), journal_(journal), path_(table_.path()), target_(path_),
      toStored_(table_.rowLayout(), table_.layout()) {
    if (start == Start::AsStored) {
        before_ = table_.open();
        recordsOnDisk_ = before_.header.records;
        return;
    }
    kind_ = table_.exists() ? Undo::Replaced : Undo::Created;
    target_ = draftOf(path_);
    before_.header = Header::ofEmptyTable(table_.layout());
    // A spare that outlived its commit must be gone for good, or an undo would bring it back.
    for (const QString& leftOver : {spareOf(path_), draftOf(path_)})
        if (QFile::exists(leftOver)) {
            discard(leftOver);
            disk_.syncFolder(folderOf(path_));
        }
#ifdef Q_OS_WIN
    // What earlier commits set aside while a reader held it, for the readers that have since let go.
    const QFileInfo file(path_);
    for (const QString& name : QDir(file.path()).entryList({file.fileName() + ".spare.*"}, QDir::Files))
        disk_.tryRemove(file.dir().filePath(name));
#endif
}

void FileChange::discard(const QString& file) {
#ifdef Q_OS_WIN
    // A reader here or in another program may still have the file mapped. Windows then refuses to remove it, or
    // removes it only once the reader lets go and until then keeps its name taken. Renamed first, the name is free.
    static std::atomic<int> setAside = 0;
    const QString away =
        QString("%1.%2.%3").arg(file).arg(QDateTime::currentMSecsSinceEpoch(), 0, 36).arg(setAside.fetch_add(1) % 1000);
    disk_.rename(file, away);
    // Else swept away by a later replacement of this table. A reader may map it for long: it is not waited for.
    disk_.tryRemove(away);
#else
    disk_.remove(file);
#endif
}

const Records& FileChange::rows() {
    if (!rows_)
        rows_ = table_.asRows(before_.records);
    return *rows_;
}

size_t FileChange::numberOf(const void* row) {
    const Records& all = rows();
    const size_t distance = reinterpret_cast<uintptr_t>(row) - reinterpret_cast<uintptr_t>(all.first);
    if (distance >= all.count * all.stride || distance % all.stride != 1)
        throw std::logic_error("A row can be changed only through the editor that it was read from.");
    return distance / all.stride;
}

void FileChange::append(const void* row) {
    const size_t start = appended_.size();
    appended_.resize(start + before_.header.stride(), liveMark);
    toStored_.copy(row, &appended_[start + 1]);
    if (appended_.size() < writeSize)
        return;
    if (!touched_)
        journal_.record({undoOfAppending()});
    touched_ = true;
    writeAppended();
}

void* FileChange::change(const void* row) {
    return changed_.try_emplace(numberOf(row), static_cast<const char*>(row), rows().stride - 1).first->second.data();
}

void FileChange::replace(const void* row, const void* changed) {
    addPatch(numberOf(row), changed);
}

void FileChange::erase(const void* row) {
    patches_.push_back({before_.header.offsetOf(numberOf(row)), {deletedMark}});
}

// From the first byte that differs to the last.
void FileChange::addPatch(size_t number, const void* changed) {
    const std::string_view old(before_.records[number] + 1, before_.header.layout.width());
    std::string& now = scratch_.assign(old);
    toStored_.copy(changed, now.data());
    constexpr size_t step = 64;
    size_t first = 0;
    size_t end = now.size();
    while (first + step <= end && std::memcmp(&old[first], &now[first], step) == 0)
        first += step;
    while (first < end && old[first] == now[first])
        ++first;
    while (first < end && old[end - 1] == now[end - 1])
        --end;
    if (first < end)
        patches_.push_back({before_.header.offsetOf(number) + 1 + int64_t(first), now.substr(first, end - first)});
}

Undo FileChange::undoOfAppending() const {
    Undo undo{kind_, path_, std::ssize(before_.bytes)};
    if (!isDraft()) {
        const int64_t end = before_.header.offsetOf(before_.header.records);
        const std::string_view tail = before_.bytes.substr(end);
        undo.bytes.emplace_back(end, QByteArray(tail.data(), std::ssize(tail)));
    }
    return undo;
}

std::optional<Undo> FileChange::prepare() {
    for (const auto& [number, row] : changed_)
        addPatch(number, row.data());
    changed_.clear();
    if (!std::ranges::is_sorted(patches_, {}, &Patch::offset))
        std::ranges::sort(patches_, {}, &Patch::offset);
    // Erasing a row twice is harmless, but of two changes to one row one would be lost.
    const auto recordOf = [&](const Patch& patch) {
        return (size_t(patch.offset) - before_.header.length) / before_.header.stride();
    };
    const auto repeated = std::unique(patches_.begin(), patches_.end(), [&](const Patch& a, const Patch& b) {
        if (a.offset == before_.header.offsetOf(recordOf(a)) || recordOf(a) != recordOf(b))
            return a.offset == b.offset;
        throw std::logic_error("A row cannot be replaced twice in one transaction.");
    });
    patches_.erase(repeated, patches_.end());

    touched_ = touched_ || isDraft() || !appended_.empty() || !patches_.empty();
    if (!touched_)
        return std::nullopt;
    Undo undo = undoOfAppending();
    undo.bytes.reserve(undo.bytes.size() + std::ssize(patches_) + 1);
    // Not copied: the journal takes them before the file is written.
    const auto keep = [&](int64_t offset, size_t size) {
        undo.bytes.emplace_back(offset, QByteArray::fromRawData(&before_.bytes[offset], qsizetype(size)));
    };
    if (!isDraft())
        keep(Header::stampOffset, Header::stampSize);
    for (const Patch& patch : patches_)
        keep(patch.offset, patch.bytes.size());
    return undo;
}

void FileChange::writeAppended() {
    disk_.write(target_, before_.header.offsetOf(recordsOnDisk_), appended_);
    recordsOnDisk_ += appended_.size() / before_.header.stride();
    appended_.clear();
}

void FileChange::writePatches() {
    std::string run;
    int64_t start = 0;
    for (const Patch& patch : patches_) {
        if (!run.empty() && (patch.offset > start + std::ssize(run) + smallGap || run.size() > writeSize)) {
            disk_.write(target_, start, run);
            run.clear();
        }
        if (run.empty())
            start = patch.offset;
        const int64_t end = start + std::ssize(run);
        run.append(before_.bytes.substr(end, patch.offset - end)).append(patch.bytes);
    }
    if (!run.empty())
        disk_.write(target_, start, run);
}

void FileChange::write(QDate today) {
    if (!touched_)
        return;
    appended_ += endOfFile;
    writeAppended();
    writePatches();
    Header after = before_.header;
    after.records = recordsOnDisk_;
    if (isDraft())
        disk_.write(target_, 0, after.bytes(today));
    else
        disk_.write(target_, Header::stampOffset, after.stamp(today));
    disk_.sync(target_);
}

void FileChange::publish() {
    if (!isDraft())
        return;
    if (kind_ == Undo::Replaced) {
        disk_.rename(path_, spareOf(path_));
        disk_.syncFolder(folderOf(path_));
    }
    disk_.rename(target_, path_);
    disk_.syncFolder(folderOf(path_));
}

void FileChange::tidy() {
    try {
        if (kind_ == Undo::Replaced)
            discard(spareOf(path_));
    } catch (const Error&) {
        // The work is committed, and the next replacement of this table clears the spare away.
    }
}

} // namespace zemra::dbf
