#include "dbf/store.h"

#include "dbf/error.h"
#include "dbf/journal.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>
#include <utility>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#endif

namespace zemra::dbf {

using namespace std::chrono_literals;

Store::Store(QString root, Folder home, std::shared_ptr<Disk> disk)
    : root_(std::move(root)), home_(std::move(home)), disk_(std::move(disk)) {}

Journal Store::journal() const {
    return {*disk_, root_, home_.path() + "/zemra.journal"};
}

namespace {

#ifdef Q_OS_WIN
// Access to the lock is refused both while another program's lock is still going and in a folder that may not be
// written in; only the second refuses a file of another name too.
bool mayWriteIn(const QString& folder) {
    const QString probe = QString("%1/zemra.lock.%2").arg(folder).arg(GetCurrentProcessId());
    const HANDLE file = CreateFileW(nativeOf(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_ACCESS_DENIED && GetLastError() != ERROR_WRITE_PROTECT;
    CloseHandle(file);
    return true;
}

// The lock is the file held open: Windows lets no one else open it meanwhile, over a shared folder too, and lets go
// of it when its program ends however it ends. Its contents are never read, and it goes when it is closed.
class HeldFile : public WriteLock {
public:
    explicit HeldFile(HANDLE handle) : handle_(handle) {}
    ~HeldFile() override { CloseHandle(handle_); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    HANDLE handle_;
};
#else
class LockFile : public WriteLock {
public:
    explicit LockFile(const QString& path) : file(path) {}
    QLockFile file;
};
#endif

} // namespace

std::unique_ptr<WriteLock> Store::lock() const {
    const QString path = home_.path() + "/zemra.lock";
    const QString cannotWrite = QString("Cannot write in %1\nThe disk may be full or read-only.").arg(home_.shown());
    const QString busy = QString("Another program is still writing in %1\nTry again later.").arg(home_.shown());
#ifdef Q_OS_WIN
    bool probed = false;
    for (const QDeadlineTimer patience(60s);; QThread::msleep(5)) {
        const HANDLE file = CreateFileW(nativeOf(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return std::make_unique<HeldFile>(file);
        // Held by another program, or still going after it let go of it.
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION)
            throw Error(cannotWrite);
        if (error == ERROR_ACCESS_DENIED && !std::exchange(probed, true) && !mayWriteIn(home_.path()))
            throw Error(cannotWrite);
        if (patience.hasExpired())
            throw Error(error == ERROR_ACCESS_DENIED ? cannotWrite : busy);
    }
#else
    auto lock = std::make_unique<LockFile>(path);
    // Age only frees a lock that a power cut left blank: the system does not let go of a living program's.
    lock->file.setStaleLockTime(1s);
    for (const QDeadlineTimer patience(60s); !lock->file.tryLock(); QThread::msleep(5)) {
        if (lock->file.error() != QLockFile::LockFailedError)
            throw Error(cannotWrite);
        if (patience.hasExpired())
            throw Error(busy);
    }
    return lock;
#endif
}

bool Store::settle() {
    if (writing_ || !journal().exists())
        return false;
    const auto held = lock();
    disk_->beginPatience();
    journal().rollBack();
    return true;
}

} // namespace zemra::dbf
