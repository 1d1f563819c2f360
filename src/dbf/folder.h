#pragma once

#include <QString>

#include <memory>

namespace zemra::dbf {

// A folder whose files are found whatever their case, and that no name can lead out of.
class Folder {
public:
    // `shownAs` is how messages and stored paths write it, with the closing backslash.
    Folder(QString path, QString shownAs);

    const QString& path() const { return path_; }
    QString shown(const QString& name = {}) const { return shownAs_ + name; }

    // The file of that name, or the place for a new one. Throws if the name is not a plain file name.
    QString pathOf(const QString& name) const;
    bool has(const QString& name) const;
    Folder child(const QString& name) const;
    bool exists() const;
    void create() const;

    static bool isPlainName(const QString& name);

private:
    struct Listing;

    QString path_;
    QString shownAs_;
    std::shared_ptr<Listing> listing_;
};

} // namespace zemra::dbf
