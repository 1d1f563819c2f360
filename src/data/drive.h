#pragma once

#include "data/progress.h"
#include "dbf/folder.h"

namespace zemra {

// The folders of one installation.
struct Drive {
    explicit Drive(const QString& rootPath);

    // ZEMRA_ROOT, else the root of the current drive.
    static QString defaultRoot();

    // All but the data folder, which whoever installs the system makes.
    void createFolders() const;
    // The file that a student's stored photograph or signature path names; empty when there is none,
    // or when the path leads anywhere but into the folder of photographs.
    QString picture(const QString& storedPath) const;
    // Puts the photographs beside the exchange files, to be carried with them.
    void copyPhotographsOut(const Progress& progress = {}) const;
    // A message with the files of this drive named as the board writes them (\ZEMRA\tbhalltk.dbf), not by the
    // machine's own path.
    QString shownInMessage(const QString& message) const;

    dbf::Folder root;
    dbf::Folder mdirname;   // \ZEMRA\      the tables
    dbf::Folder photos;     // \ZEMRA\PHOTO\ photographs and signatures
    dbf::Folder mdirboard;  // \DEVORIZO\   exchange files going out
    dbf::Folder photosOut;  // \DEVORIZO\PHOTO\ their photographs
    dbf::Folder mdirimptmp; // \KELIMPORT\  exchange files that came in
    dbf::Folder mdirtemp;   // \KELTEMP\    run copies
    dbf::Folder scratch;    // C:\QVTMP\    workbooks, or QVTMP in a root that is a folder
};

} // namespace zemra
