#include "dbf/disk.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zemra::dbf {

using namespace std::chrono_literals;

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw Error(QString("Cannot write %1\n%2").arg(QDir::toNativeSeparators(path), reason));
}

#ifdef Q_OS_WIN
// Windows's own name for the error is of no help to a clerk: one that another program causes is said in words.
[[noreturn]] void fail(const QString& path, DWORD error) {
    // Access is also refused to a file that is going once the program that holds it lets go.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED)
        throw FileInUse(path, error == ERROR_ACCESS_DENIED);
    fail(path, qt_error_string(int(error)));
}

// Others may go on reading, writing, renaming and removing the file meanwhile, as they may of a table.
class OpenFile {
public:
    OpenFile(const QString& path, DWORD disposition)
        : handle_(CreateFileW(nativeOf(path).c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {
        if (handle_ == INVALID_HANDLE_VALUE)
            fail(path, GetLastError());
    }
    ~OpenFile() { CloseHandle(handle_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

void seek(const OpenFile& file, const QString& path, int64_t offset) {
    LARGE_INTEGER at;
    at.QuadPart = offset;
    if (!SetFilePointerEx(file.handle(), at, nullptr, FILE_BEGIN))
        fail(path, GetLastError());
}
#endif

} // namespace

FileInUse::FileInUse(const QString& path, bool maybeReadOnly)
    : Error(QString("Cannot write %1\nAnother program is using this file%2. Try again in a moment.")
                .arg(QDir::toNativeSeparators(path), maybeReadOnly ? ", or it may not be written" : "")) {}

template <class Operation>
void Disk::patiently(Operation operation) {
    for (std::chrono::milliseconds next = 10ms;; next = std::min(next * 2, std::chrono::milliseconds(500ms))) {
        try {
            operation();
            return;
        } catch (const FileInUse&) {
            if (waited_ >= patience)
                throw;
            const auto time = std::min(next, patience - waited_);
            pause(time);
            waited_ += time;
        }
    }
}

void Disk::write(const QString& path, int64_t offset, std::string_view bytes) {
    patiently([&] { writeOnce(path, offset, bytes); });
}

void Disk::truncate(const QString& path, int64_t size) {
    patiently([&] { truncateOnce(path, size); });
}

void Disk::sync(const QString& path) {
    patiently([&] { syncOnce(path); });
}

void Disk::syncFolder(const QString& path) {
    patiently([&] { syncFolderOnce(path); });
}

void Disk::rename(const QString& from, const QString& to) {
    patiently([&] { renameOnce(from, to); });
}

void Disk::remove(const QString& path) {
    patiently([&] { removeOnce(path); });
}

bool Disk::tryRemove(const QString& path) {
    try {
        removeOnce(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void Disk::pause(std::chrono::milliseconds time) {
    QThread::msleep(time.count());
}

#ifdef Q_OS_WIN

std::wstring nativeOf(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

void Disk::writeOnce(const QString& path, int64_t offset, std::string_view bytes) {
    const OpenFile file(path, OPEN_ALWAYS);
    seek(file, path, offset);
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file.handle(), bytes.data(), DWORD(std::min<size_t>(bytes.size(), 1 << 30)), &written, nullptr))
            fail(path, GetLastError());
        if (written == 0)
            fail(path, DWORD(ERROR_WRITE_FAULT));
        bytes.remove_prefix(written);
    }
}

void Disk::truncateOnce(const QString& path, int64_t size) {
    // Windows cuts no file short while a reader, here or in another program, has it mapped. The rows past the end
    // that the header declares are then left: no reader looks there, and the next rows appended go over them.
    const OpenFile file(path, OPEN_EXISTING);
    seek(file, path, size);
    if (!SetEndOfFile(file.handle()))
        if (const DWORD error = GetLastError(); error != ERROR_USER_MAPPED_FILE)
            fail(path, error);
}

void Disk::syncOnce(const QString& path) {
    const OpenFile file(path, OPEN_EXISTING);
    if (!FlushFileBuffers(file.handle()))
        fail(path, GetLastError());
}

void Disk::syncFolderOnce(const QString& /*path*/) {
    // NTFS journals its folders itself.
}

void Disk::renameOnce(const QString& from, const QString& to) {
    if (!MoveFileExW(nativeOf(from).c_str(), nativeOf(to).c_str(), MOVEFILE_REPLACE_EXISTING))
        // The file in the way is the one that is held, if there is one.
        fail(QFileInfo::exists(to) ? to : from, GetLastError());
}

void Disk::removeOnce(const QString& path) {
    if (!DeleteFileW(nativeOf(path).c_str()))
        fail(path, GetLastError());
}

#else

namespace {

void flush(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const int error = handle < 0 || ::fsync(handle) != 0 ? errno : 0;
    if (handle >= 0)
        ::close(handle);
    if (error != 0)
        fail(path, qt_error_string(error));
}

} // namespace

void Disk::writeOnce(const QString& path, int64_t offset, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QFile::ReadWrite | QFile::Unbuffered) || !file.seek(offset))
        fail(path, file.errorString());
    // After a short write it is the next one that gives the reason.
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), std::ssize(bytes));
        if (written <= 0)
            fail(path, file.errorString());
        bytes.remove_prefix(written);
    }
}

void Disk::truncateOnce(const QString& path, int64_t size) {
    if (QFile file(path); !file.resize(size))
        fail(path, file.errorString());
}

void Disk::syncOnce(const QString& path) {
    flush(path);
}

void Disk::syncFolderOnce(const QString& path) {
    flush(path);
}

void Disk::renameOnce(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    if (error)
        fail(to, QString::fromStdString(error.message()));
}

void Disk::removeOnce(const QString& path) {
    if (QFile file(path); !file.remove())
        fail(path, file.errorString());
}

#endif

} // namespace zemra::dbf
