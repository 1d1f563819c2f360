#include "dbf/folder.h"

#include "dbf/error.h"

#include <QDateTime>
#include <QDirIterator>
#include <QHash>

#include <algorithm>

namespace zemra::dbf {

// Kept between calls, because the folder of photographs holds two files for every student of the state.
struct Folder::Listing {
    QHash<QString, QString> names; // by their lower case
    QDateTime folderChanged;

    void refresh(const QString& path) {
        const QDateTime changed = QFileInfo(path).fileTime(QFile::FileModificationTime);
        if (changed.isValid() && changed == folderChanged)
            return;
        names.clear();
        for (QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot); entries.hasNext();) {
            entries.next();
            names.insert(entries.fileName().toLower(), entries.fileName());
        }
        // File times are coarse: a folder that has only just changed can change again under the same time.
        folderChanged = qAbs(changed.secsTo(QDateTime::currentDateTimeUtc())) > 2 ? changed : QDateTime();
    }
};

Folder::Folder(QString path, QString shownAs)
    : path_(std::move(path)), shownAs_(std::move(shownAs)), listing_(std::make_shared<Listing>()) {}

bool Folder::isPlainName(const QString& name) {
    const auto leadsOut = [](QChar letter) { return letter < u' ' || QStringView(u"/\\:").contains(letter); };
    return !name.isEmpty() && !name.contains("..") && std::ranges::none_of(name, leadsOut);
}

QString Folder::pathOf(const QString& name) const {
    if (!isPlainName(name))
        throw Error(
            QString("\"%1\" cannot be the name of a file.\nA code must not hold / \\ : or two points.").arg(name));
    const QDir folder(path_);
    if (folder.exists(name))
        return folder.filePath(name);
    listing_->refresh(path_);
    return folder.filePath(listing_->names.value(name.toLower(), name));
}

bool Folder::has(const QString& name) const {
    return QFileInfo::exists(pathOf(name));
}

Folder Folder::child(const QString& name) const {
    return {pathOf(name), shown(name) + '\\'};
}

bool Folder::exists() const {
    return QFileInfo(path_).isDir();
}

void Folder::create() const {
    if (!exists() && !QDir().mkdir(path_) && !exists())
        throw Error(QString("Cannot create the folder %1").arg(shownAs_));
}

} // namespace zemra::dbf
