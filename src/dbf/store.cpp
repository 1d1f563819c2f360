#include "dbf/store.h"

#include "dbf/error.h"
#include "dbf/journal.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

namespace zemra::dbf {

using namespace std::chrono_literals;

Store::Store(QString root, Folder home, std::shared_ptr<Disk> disk)
    : root_(std::move(root)), home_(std::move(home)), disk_(std::move(disk)) {}

Journal Store::journal() const {
    return {*disk_, root_, home_.path() + "/zemra.journal"};
}

std::unique_ptr<QLockFile> Store::lock() const {
    auto lock = std::make_unique<QLockFile>(home_.path() + "/zemra.lock");
    // Age only frees a lock that a power cut left blank: the system does not let go of a living program's.
    lock->setStaleLockTime(1s);
    for (const QDeadlineTimer patience(60s); !lock->tryLock(); QThread::msleep(5)) {
        if (lock->error() != QLockFile::LockFailedError)
            throw Error(QString("Cannot write in %1\nThe disk may be full or read-only.").arg(home_.shown()));
        if (patience.hasExpired())
            throw Error(QString("Another program is still writing in %1\nTry again later.").arg(home_.shown()));
    }
    return lock;
}

bool Store::settle() {
    if (writing_ || !journal().exists())
        return false;
    const auto held = lock();
    journal().rollBack();
    return true;
}

} // namespace zemra::dbf
