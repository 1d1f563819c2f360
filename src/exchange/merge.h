#pragma once

// An export merges tables into files, and an import files into tables. Both do it here.

#include "data/exchange_log.h"
#include "exchange/sender.h"

namespace zemra::exchange {

struct StudentSet {
    List<tbentran> students;
    List<tbentran2> papers;
    List<tbddinst> fees;
};

struct CentreSet {
    List<tbexcent> centres;
    List<tbexcent2> assignments;
    List<tbqupack> packets;
};

// What the screen shows of a row of the run copy.
struct ListedStudent {
    decltype(tbentran::inscode) inscode;
    decltype(tbentran::regcode) regcode;
    decltype(tbentran::discode) discode;
    decltype(tbentran::talcode) talcode;
    decltype(tbentran::apsname) apsname;
    decltype(tbentran::apfname) apfname;
    decltype(tbentran::apfhname) apfhname;
};

// What a student export or import did.
struct StudentRun {
    RunCounts counts;
    List<ListedStudent> listed; // the whole run copy, an earlier run of the same minute included
    QString message;
};

// The 48 fields of a student that travel. Seat, numbering dates and flags are each office's own.
const dbf::Layout& carriedFields();

// A run copy in \KELTEMP\, named for the present minute.
struct RunCopy {
    RunCopy(const Office& office, const QString& prefix);

    QString name;
    Table<tbentran> tmpexpdat;
    Table<ListedStudent> tmpexp1; // the same file, to be read
};

// Lines such as "Exported File 1 : \DEVORIZO\010001_1.dbf", each after a line break.
QString fileLines(const QString& lead, const dbf::Folder& folder, const Sender& sender);

// Writes a student into a blank row, or over a stored one, which keeps the fields that are not written.
using WriteStudent = std::function<void(const tbentran& from, tbentran& to)>;

struct StudentTarget {
    const Table<tbentran>& students;
    const Table<tbentran2>& papers;
    const Table<tbddinst>& fees;
    const Table<tbentran>& tmpexpdat;
    WriteStudent writeStudent;
    dbf::Layout paperFields;
};

// Students are added or overwritten by form id and go into the run copy, their papers replace those under the id,
// and the fees replace all of the sender's.
RunCounts mergeStudents(Transaction& transaction, const StudentSet& set, const Sender& sender,
                        const StudentTarget& target);

struct CentreTarget {
    const Table<tbexcent>& centres;
    const Table<tbexcent2>& assignments;
    const Table<tbqupack>& packets;
};

// Centres are added or overwritten by code, their assignments replace those under the code, and the packets replace
// all of the district's.
void mergeCentres(Transaction& transaction, const CentreSet& set, const QString& discode, const CentreTarget& target);

} // namespace zemra::exchange
