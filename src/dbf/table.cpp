/*
 * Reads table files in two ways. A store's own table is mapped: open() maps it, compares its
 * layout and then has the store settle any journal, starting over if there was one; asRows()
 * rewrites the records if the program's rows are laid out differently. A foreign file is read in
 * blocks instead, with its values checked and its deleted rows left out. Either way the resulting
 * Records share ownership of the open file or the buffer behind them. Helpers throw a bare reason,
 * to which open(), readForeign() and layoutOfFile() add the file's name.
 */
#include "dbf/table.h"

#include "dbf/disk.h"
#include "dbf/error.h"

#include <QDir>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace zemra::dbf {
namespace {

[[noreturn]] void cannotUse(const QString& shownName, const QString& trouble) {
    throw Error(QString("Cannot use the file %1\n%2").arg(shownName, trouble));
}

#ifdef Q_OS_WIN
// Opened so that the file can be renamed and removed while it is open, as a commit here or in another program must
// while a screen still shows rows of the table as it was.
void openForReading(QFile& file) {
    if (!file.exists())
        throw Error("It is missing.");
    const HANDLE handle = CreateFileW(nativeOf(file.fileName()).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw Error(qt_error_string(int(GetLastError())));
    // Ownership moves up a step at a time: the descriptor takes over the handle, the stream the
    // descriptor, and the QFile the stream. On failure only the outermost one reached so far may
    // be closed, as it closes those inside it.
    const int descriptor = _open_osfhandle(intptr_t(handle), _O_RDONLY | _O_BINARY);
    FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "rb") : nullptr;
    if (!stream) {
        descriptor >= 0 ? _close(descriptor) : CloseHandle(handle);
        throw Error(qt_error_string());
    }
    if (!file.open(stream, QFile::ReadOnly, QFile::AutoCloseHandle)) {
        std::fclose(stream);
        throw Error(file.errorString());
    }
}
#else
void openForReading(QFile& file) {
    if (!file.exists())
        throw Error("It is missing.");
    if (!file.open(QFile::ReadOnly | QFile::Unbuffered))
        throw Error(file.errorString());
}
#endif

TableFile::Contents map(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    openForReading(*file);
    const qint64 size = file->size();
    // An empty file cannot be mapped, so it reaches Header::parse as an empty view.
    const uchar* mapped = size > 0 ? file->map(0, size) : nullptr;
    if (size > 0 && !mapped)
        throw Error(file->errorString());

    const std::string_view bytes(reinterpret_cast<const char*>(mapped), size);
    Header header = Header::parse(bytes, size);
    // The records take the shared file along because the mapping ends when the QFile is destroyed.
    Records records{
        file, bytes.data() + header.length, header.records, header.stride(), file.get(), header.offsetOf(0)};
    return {std::move(header), bytes, std::move(records)};
}

// Blank records in memory, for a converter to fill.
class RecordBuffer {
public:
    // The extra byte in front is the deletion mark, so a field at offset 10 starts at byte 11.
    // Blank is spaces, except for 'T' fields, where it is zero bytes.
    RecordBuffer(const Layout& layout, size_t expected) : blank_(layout.width() + 1, ' ') {
        for (const FieldInfo& field : layout.fields())
            if (field.type == 'T')
                std::memset(&blank_[field.offset + 1], 0, field.width);
        bytes_->reserve(expected * blank_.size());
    }

    // Returns the address of the first field, past the mark. Fill it before the next add, which
    // may move the whole buffer.
    char* add(char mark) {
        char* record = &*bytes_->insert(bytes_->end(), blank_.begin(), blank_.end());
        *record = mark;
        return record + 1;
    }

    // Ask for these only once the buffer is full: they share the bytes but keep a plain pointer,
    // which goes stale if the vector grows.
    Records records() const { return {bytes_, bytes_->data(), bytes_->size() / blank_.size(), blank_.size()}; }

private:
    std::string blank_;
    std::shared_ptr<std::vector<char>> bytes_ = std::make_shared<std::vector<char>>();
};

void readInBlocks(QFile& file, int64_t offset, size_t count, size_t stride,
                  const std::function<void(const char*, size_t, size_t)>& visit) {
    constexpr size_t blockSize = 128 << 10;
    // At least one record, however long. With a stride of 100 a block takes 131072 / 100 + 1 =
    // 1311 records, so 3000 records come as 1311, 1311 and 378.
    const size_t inBlock = std::min(count, blockSize / stride + 1);
    std::vector<char> block(inBlock * stride);
    for (size_t number = 0; number < count; number += inBlock) {
        const size_t taken = std::min(inBlock, count - number);
        const auto size = qint64(taken * stride);
        if (!file.seek(offset + qint64(number) * qint64(stride)) || file.read(block.data(), size) != size)
            throw Error(QDir::toNativeSeparators(file.fileName()) + " cannot be read to its end.");
        // The block is reused, so the pointer is good only during the call. `number` is the place
        // of its first record in the whole file.
        visit(block.data(), number, taken);
    }
}

Records readChecked(QFile& file, const Layout& wanted, const Layout& rowLayout, LongText longText) {
    const qint64 size = file.size();
    const Header header = Header::parse(file.read(Header::longest).toStdString(), size);
    for (const FieldInfo& field : wanted.fields())
        if (!header.layout.find(field.name))
            throw Error(QString("It lacks the field %1.").arg(readText(field.name)));
    // Whole records beyond the counted ones mean a damaged count, and rows that would silently go missing.
    const int64_t end = header.offsetOf(header.records);
    // If there is room for one more whole record, the byte after the counted ones must be the end
    // mark. With 50-byte records ending at 250, that is looked at from a size of 300 on; a shorter
    // tail is ignored.
    if (size >= header.offsetOf(header.records + 1) && !(file.seek(end) && file.read(1).startsWith(endOfFile)))
        throw Error("It holds more rows than its header says.");

    const Converter converter(header.layout, rowLayout, wanted);
    // The file's size caps what is reserved, whatever count the header gives: 1000 bytes and rows
    // of 20 reserve at most 100 rows. The buffer can still grow past that.
    RecordBuffer rows(rowLayout, std::min(header.records, size_t(size) / rowLayout.width() * 2));
    // The loop advances `number` itself, so the handler knows which row failed. Deleted rows are
    // skipped but still counted, which keeps the reported number equal to the place in the file,
    // from 1.
    const auto convert = [&](const char* record, size_t number, size_t count) {
        try {
            for (const size_t last = number + count; number < last; ++number, record += header.stride())
                if (*record == liveMark)
                    converter.copyChecked(record + 1, rows.add(liveMark), longText);
                else if (*record != deletedMark)
                    throw Error("It is damaged.");
        } catch (const Error& error) {
            throw Error(QString("Row %1: %2").arg(number + 1).arg(error.what()));
        }
    };
    readInBlocks(file, header.offsetOf(0), header.records, header.stride(), convert);
    return rows.records();
}

} // namespace

// Records with a file are read from it in blocks, not through their mapping. Those in memory come
// in a single call, which is made even when there are none.
void Records::scan(const std::function<void(const char*, size_t, size_t)>& visit) const {
    if (file)
        readInBlocks(*file, offset, count, stride, visit);
    else
        visit(first, 0, count);
}

TableFile::TableFile(Store& store, Folder folder, QString name, Layout layout, const Layout& rowLayout)
    : store_(&store), folder_(std::move(folder)), name_(std::move(name)), layout_(std::move(layout)),
      rowLayout_(&rowLayout) {}

// Names match regardless of case, but the folders' paths must be equal as written.
bool TableFile::isSameFile(const TableFile& other) const {
    return name_.size() == other.name_.size() && name_.compare(other.name_, Qt::CaseInsensitive) == 0
           && folder_.path() == other.folder_.path();
}

TableFile::Contents TableFile::open() const {
    // The journal is looked for after the header is read: if there is none then, the header was a committed one.
    for (int attempt = 1;; ++attempt) {
        const QString file = path();
        std::optional<Contents> contents;
        QString trouble;
        try {
            Contents mapped = map(file);
            if (mapped.header.layout != layout_)
                throw Error("Its fields are not those of this table.");
            contents = std::move(mapped);
        } catch (const Error& error) {
            trouble = error.what();
        }
        // Asked even after an error, since a half-done commit may be its cause. What was mapped is
        // then dropped and read again.
        if (store_->settle())
            continue;
        // A failure on the first pass gets one more try. A pass that ended in settling counts too,
        // so a failure right after it is final.
        if (contents)
            return std::move(*contents);
        // Another program's commit may have begun and ended between reading the file's size and its header.
        if (attempt > 1)
            cannotUse(shown(), trouble);
    }
}

// Equal layouts share the stored records without copying. Otherwise every record is converted,
// deleted ones with their marks, so positions stay the same; fields that the file lacks stay
// blank.
Records TableFile::asRows(const Records& stored) const {
    if (layout_ == *rowLayout_)
        return stored;
    const Converter converter(layout_, *rowLayout_);
    RecordBuffer rows(*rowLayout_, stored.count);
    for (size_t number = 0; number < stored.count; ++number)
        converter.copy(stored[number] + 1, rows.add(*stored[number]));
    return rows.records();
}

Records readForeign(const Folder& folder, const QString& name, const Layout& wanted, const Layout& rowLayout,
                    LongText longText) {
    // Read, not mapped: a memory stick that is pulled out must give an error and not a crash.
    QFile file(folder.pathOf(name));
    try {
        openForReading(file);
        return readChecked(file, wanted, rowLayout, longText);
    } catch (const Error& error) {
        cannotUse(folder.shown(name), error.what());
    }
}

// Maps the file just for its header and lets go of it on return. No store is involved, so no
// journal is settled first.
Layout layoutOfFile(const Folder& folder, const QString& name) {
    try {
        return map(folder.pathOf(name)).header.layout;
    } catch (const Error& error) {
        cannotUse(folder.shown(name), error.what());
    }
}

} // namespace zemra::dbf
