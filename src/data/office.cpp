/*
 * Opens an installation and readies its data folder. The login tables and the board's tables are
 * each made in a transaction of their own, which is skipped when nothing is missing. Both steps
 * can therefore run at every start.
 */
#include "data/office.h"

#include "data/scrambler.h"
#include "data/seed_rows.h"

#include <QLocale>

namespace zemra {

// Members are initialised in the order of their declaration, which must stay drive, settings,
// store, tables: each uses earlier ones.
Office::Office(const QString& root, std::shared_ptr<dbf::Disk> disk)
    : drive(root), settings(Settings::read(drive.mdirname)), store(drive.root.path(), drive.mdirname, std::move(disk)),
      tables(store, drive.mdirname) {}

void Office::prepare() {
    drive.createFolders();
    // Comes before the tables are looked at, so that the checks do not judge a half-finished
    // write.
    store.settle();
    createLoginTables();
    qvdbcre();
}

void Office::createLoginTables() {
    const auto lacksHeadOffice = [&] {
        return settings.headOffice
               && !(tables.tblogin.exists() && tables.tblogin.find(&qvlogin::entcode, settings.headOfficeCode));
    };
    if (tables.passwd.exists() && tables.tblogin.exists() && !lacksHeadOffice())
        return;
    transact([&](Transaction& transaction) {
        if (transaction.createIfMissing(tables.passwd))
            transaction.append(tables.passwd, {settings.user, qvcrypt(settings.firstPassword, now().time())});
        if (transaction.createIfMissing(tables.tblogin)) {
            transaction.append(tables.tblogin, {settings.regionCode, "RE"});
            transaction.append(tables.tblogin, {settings.districtCode, "DI"});
            transaction.append(tables.tblogin, {settings.instituteCode, "IN"});
        }
        // Asked again under the lock, as another program may have added the row since the first
        // test.
        if (lacksHeadOffice())
            transaction.append(tables.tblogin, {settings.headOfficeCode, "HO"});
    });
}

void Office::qvdbcre() {
    const auto all = tables.ofTheBoard();
    // With nothing to create no lock is taken, so a full disk or a busy colleague keeps no one from reading.
    if (std::ranges::all_of(all, &dbf::TableFile::exists))
        return;
    transact([&](Transaction& transaction) {
        // Goes before the loop, which adds no rows to what it creates.
        createSeededTables(transaction, tables);
        for (const dbf::TableFile* table : all)
            transaction.createIfMissing(*table);
    });
}

QString monthName(int month) {
    return QLocale::c().monthName(month);
}

} // namespace zemra
