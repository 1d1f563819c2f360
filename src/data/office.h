#pragma once

#include "data/drive.h"
#include "data/progress.h"
#include "data/settings.h"
#include "data/tables.h"
#include "dbf/error.h"

namespace zemra {

// A rule of the board says no. Thrown inside a transaction it undoes it, and the screen shows the text as it stands.
class Refusal : public dbf::Error {
    using Error::Error;
};

// One installation: its drive, tables, settings and clock. Everything is handed this; nothing is global.
class Office {
public:
    explicit Office(const QString& root, std::shared_ptr<dbf::Disk> disk = std::make_shared<dbf::Disk>());

    // What every start does: makes the folders, undoes an interrupted write and creates the missing tables.
    void prepare();
    // Creates the tables of the board that are missing, with their seed rows.
    void qvdbcre();

    QDateTime now() const { return clock(); }
    QDate today() const { return clock().date(); }

    // Runs work(Transaction&) under the write lock and commits. If it throws, no file changes.
    template <class Work>
    auto transact(Work work) {
        Transaction transaction(store, today());
        if constexpr (std::is_void_v<decltype(work(transaction))>) {
            work(transaction);
            transaction.commit();
        } else {
            auto outcome = work(transaction);
            transaction.commit();
            return outcome;
        }
    }

    const Drive drive;
    const Settings settings;
    mutable dbf::Store store;
    const Tables tables;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    const QString compname = "ZEMRA"; // the board's name
    QString gentcode;                 // the entry code of the latest login

private:
    void createLoginTables();
};

// A date as the board writes it, dd/mm/yyyy; empty for no date.
inline QString dateText(QDate date) {
    return date.toString("dd/MM/yyyy");
}

// "January" for 1, as the tables hold it; empty outside 1 to 12.
QString monthName(int month);

} // namespace zemra
