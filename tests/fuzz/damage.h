#pragma once

// What the fuzz targets share: a scratch office, and damage done to a sound file at the fuzzer's bidding. Starting from
// sound files reaches deep into a reader at once, and no corpus needs keeping.

#include "data/office.h"

#include <QDir>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>

#include <map>

namespace zemra::fuzz {

class HastyDisk : public dbf::Disk {
    void syncOnce(const QString& /*path*/) override {}
    void syncFolderOnce(const QString& /*path*/) override {}
};

inline std::unique_ptr<Office> officeIn(const QTemporaryDir& drive) {
    QDir(drive.path()).mkdir("ZEMRA");
    auto office = std::make_unique<Office>(drive.path(), std::make_shared<HastyDisk>());
    office->clock = [] { return QDateTime({2026, 3, 5}, {9, 30}); };
    office->prepare();
    return office;
}

inline void require(bool holds) {
    if (!holds)
        std::abort();
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    require(file.open(QFile::ReadOnly));
    return file.readAll();
}

inline void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
}

inline QByteArray damaged(QByteArray bytes, FuzzedDataProvider& bidding) {
    const auto place = [&] { return bidding.ConsumeIntegralInRange<qsizetype>(0, bytes.size()); };
    while (bidding.remaining_bytes() > 0 && bytes.size() < 1 << 20) {
        const int kind = bidding.ConsumeIntegralInRange(0, 15);
        const qsizetype at = place();
        const QByteArray piece = kind < 3 ? bytes.mid(place(), bidding.ConsumeIntegralInRange(1, 1024))
                                          : QByteArray::fromStdString(bidding.ConsumeRandomLengthString(64));
        if (kind == 0)
            bytes.insert(at, piece);
        else if (kind == 3)
            bytes.truncate(at);
        else
            bytes.replace(at, piece.size(), piece);
    }
    return bytes;
}

} // namespace zemra::fuzz
