/*
 * Sets up sample offices and measures work done on them. Run::time runs the work on the calling
 * thread while a second thread samples the memory of the process, and adds the seconds and the
 * peak to the run's measurements. bareRead and bareWrite time plain file traffic in blocks of 1
 * MiB.
 */
#include "bench/bench.h"

#include <QElapsedTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

namespace zemra::bench {
namespace {

constexpr qsizetype blockSize = 1 << 20;

double secondsFor(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

int ownMegabytes() {
    const QByteArray status = test::readFile("/proc/self/status");
    const QByteArray key = "RssAnon:";
    // The figure after the key is in kB, so "RssAnon: 20480 kB" gives 20.
    return status.mid(status.indexOf(key) + key.size()).trimmed().split(' ').first().toInt() / 1024;
}

} // namespace

std::unique_ptr<test::TestOffice> Run::emptyOffice() {
    return std::make_unique<test::TestOffice>(std::make_shared<dbf::Disk>());
}

std::unique_ptr<test::TestOffice> Run::board(sample::Stage stage) const {
    auto office = emptyOffice();
    sample::fill(*office, size, stage);
    sample::drawPictures(*office, 50);
    return office;
}

void Run::time(const QString& operation, Limit limit, const std::function<void()>& work) {
#ifdef __GLIBC__
    malloc_trim(0); // so that what an earlier operation freed does not count against this one
#endif
    Measurement measured{operation, limit};
    {
        // Samples at least once, however short the work is. Leaving the block stops and joins the
        // thread, so nothing writes to the measurement when it is stored.
        const std::jthread watcher([&](const std::stop_token& stop) {
            do {
                measured.megabytes = std::max(measured.megabytes, ownMegabytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } while (!stop.stop_requested());
        });
        measured.seconds = secondsFor(work);
    }
    measurements.push_back(measured);
}

double Run::bareRead(const QStringList& paths) {
    QByteArray block(blockSize, '\0');
    return secondsFor([&] {
        for (const QString& path : paths)
            for (QFile file(path); (file.isOpen() || file.open(QFile::ReadOnly | QFile::Unbuffered))
                                   && file.read(block.data(), block.size()) > 0;) {
            }
    });
}

double Run::bareWrite(int64_t bytes) {
    const QTemporaryDir folder;
    const std::string block(blockSize, 'x');
    return secondsFor([&, path = folder.filePath("bare")] {
        dbf::Disk disk;
        // The last block is cut to what remains: 1.5 MiB is written as 1048576 and then 524288
        // bytes. The sync is part of the time.
        for (int64_t offset = 0; offset < bytes; offset += blockSize)
            disk.write(path, offset, std::string_view(block).substr(0, bytes - offset));
        disk.sync(path);
    });
}

} // namespace zemra::bench
