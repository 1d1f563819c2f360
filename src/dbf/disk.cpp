#include "dbf/disk.h"

#include "dbf/error.h"

#include <QDir>
#include <QFile>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zemra::dbf {
namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw Error(QString("Cannot write %1\n%2").arg(QDir::toNativeSeparators(path), reason));
}

#ifdef Q_OS_WIN
void flush(const QString& path) {
    if (QFileInfo(path).isDir()) // NTFS journals its folders itself.
        return;
    QFile file(path);
    if (!file.open(QFile::ReadWrite) || _commit(file.handle()) != 0)
        fail(path, qt_error_string());
}
#else
void flush(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const int error = handle < 0 || ::fsync(handle) != 0 ? errno : 0;
    if (handle >= 0)
        ::close(handle);
    if (error != 0)
        fail(path, qt_error_string(error));
}
#endif

} // namespace

void Disk::write(const QString& path, int64_t offset, std::string_view bytes) {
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

void Disk::truncate(const QString& path, int64_t size) {
#ifdef Q_OS_WIN
    // Windows cuts no file short while a reader, here or in another program, has it mapped. The rows past the end
    // that the header declares are then left: no reader looks there, and the next rows appended go over them.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail(path, qt_error_string(int(GetLastError())));
    LARGE_INTEGER end;
    end.QuadPart = size;
    const bool cut = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    const DWORD error = cut ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    if (!cut && error != ERROR_USER_MAPPED_FILE)
        fail(path, qt_error_string(int(error)));
#else
    if (QFile file(path); !file.resize(size))
        fail(path, file.errorString());
#endif
}

void Disk::sync(const QString& path) {
    flush(path);
}

void Disk::syncFolder(const QString& path) {
    flush(path);
}

void Disk::rename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    if (error)
        fail(to, QString::fromStdString(error.message()));
}

void Disk::remove(const QString& path) {
    if (QFile file(path); !file.remove())
        fail(path, file.errorString());
}

} // namespace zemra::dbf
