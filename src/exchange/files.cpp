/*
 * Fixes the names, folders and layouts of the exchange files and creates those that are missing.
 * The Names structs build the file names from level and code, the table structs open them in the
 * outgoing folder, and the import uses the same names to find the files in the incoming one. A
 * changed name or layout therefore affects both the sending and the receiving office.
 */
#include "exchange/files.h"

namespace zemra::exchange {
namespace {

// The mark keeps the levels apart when codes coincide. For code 05 the students' file is
// 05_RO1.dbf from a region, 05_DI1.dbf from a district and 05_1.dbf otherwise.
QString levelMark(Role sender) {
    return sender == Role::Region ? "_RO" : sender == Role::District ? "_DI" : "_";
}

dbf::Layout feeLayout() {
    return dbf::layoutOf<tbddinst>().moving(&tbddinst::expdate, &tbddinst::expdata);
}

template <class... Files>
void createMissing(Office& office, const Files&... files) {
    // A transaction is opened only if at least one file is missing. It then goes through the whole
    // set, and createIfMissing leaves the files that exist as they are.
    if (!(files.exists() && ...))
        office.transact([&](Transaction& transaction) { (transaction.createIfMissing(files), ...); });
}

} // namespace

const dbf::Layout& studentLayout() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const dbf::Layout layout = dbf::layoutOf<tbentran>().without(&tbentran::geresult);
    return layout;
}

StudentFiles::Names::Names(Role sender, const QString& code)
    : students(code + levelMark(sender) + "1.dbf"), papers(code + levelMark(sender) + "2.dbf"),
      fees(code + levelMark(sender) + "DD.dbf") {}

// names must stay the first member of the struct, since the tables after it are initialised from
// it.
StudentFiles::StudentFiles(const Office& office, Role sender, const QString& code)
    : names(sender, code), expdat1(office.store, office.drive.mdirboard, names.students, studentLayout()),
      expdat2(office.store, office.drive.mdirboard, names.papers),
      ddinst3(office.store, office.drive.mdirboard, names.fees, feeLayout()) {}

CentreFiles::Names::Names(const QString& code)
    : centres("exct1" + code + ".dbf"), assignments("exct2" + code + ".dbf"), packets("qupp" + code + ".dbf") {}

CentreFiles::CentreFiles(const Office& office, const QString& code)
    : names(code), exct1(office.store, office.drive.mdirboard, names.centres),
      exct2(office.store, office.drive.mdirboard, names.assignments),
      qupp(office.store, office.drive.mdirboard, names.packets) {}

QString marksExchangeName(const QString& discode) {
    return "expm_" + discode + ".dbf";
}

Table<tbhalltk> marksExchangeFile(const Office& office, const QString& discode) {
    return {office.store, office.drive.mdirboard, marksExchangeName(discode)};
}

void qvdbcre2(Office& office, const QString& inscode) {
    const StudentFiles set(office, Role::Institute, inscode);
    createMissing(office, set.expdat1, set.expdat2, set.ddinst3);
}

// A district has the largest set: besides the student files it needs the marks file and the three
// centre files.
void qvdbcre3(Office& office, const QString& discode) {
    const StudentFiles set(office, Role::District, discode);
    const CentreFiles centres(office, discode);
    createMissing(office, set.expdat1, set.expdat2, set.ddinst3, marksExchangeFile(office, discode), centres.exct1,
                  centres.exct2, centres.qupp);
}

void qvdbcre4(Office& office, const QString& regcode) {
    const StudentFiles set(office, Role::Region, regcode);
    const CentreFiles centres(office, regcode);
    createMissing(office, set.expdat1, set.expdat2, set.ddinst3, centres.exct1, centres.exct2, centres.qupp);
}

// For a role other than these three nothing is created and no error is raised.
void createExchangeFiles(Office& office, Role role, const QString& code) {
    if (role == Role::Institute)
        qvdbcre2(office, code);
    else if (role == Role::District)
        qvdbcre3(office, code);
    else if (role == Role::Region)
        qvdbcre4(office, code);
}

} // namespace zemra::exchange
