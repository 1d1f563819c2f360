/*
 * Ties each table to its file in the data folder and lists the board's tables together. Plain
 * tables are given a full file name, audited ones a bare name from which AuditedTable makes two.
 * Where an audit file departs from the layout of its AuditRow, the constructor passes one adapted
 * with without or moving.
 */
#include "data/tables.h"

namespace zemra {
namespace {

// This takes AuditRow's default DateTime stamp, so it does not suit excent, which is stamped with
// a Date and relies on the default layout of AuditedTable's constructor.
template <class Row>
const dbf::Layout& auditOf() {
    return dbf::layoutOf<AuditRow<Row>>();
}

// The audit file of entran lacks five of the row's fields and holds adcmonth and datetm in other
// places than the row does.
dbf::Layout studentAudit() {
    using Student = AuditRow<tbentran>;
    return auditOf<tbentran>()
        .without(&Student::expdata, &Student::expdate, &Student::impdata, &Student::impdate, &Student::geresult)
        .moving(&Student::adcmonth, &Student::apfhnamem)
        .moving(&Student::datetm, &Student::apdob);
}

} // namespace

// clang-format off
Tables::Tables(dbf::Store& store, const dbf::Folder& folder) :
    passwd(store, folder, "qvpass.dbf"),
    tblogin(store, folder, "qvlogin.dbf"),
    regmst(store, folder, "tbregion"),
    dismst(store, folder, "tbdistrict"),
    talmst(store, folder, "tbtaluka"),
    durmst(store, folder, "tbduration.dbf"),
    motmst(store, folder, "tbmotmst.dbf"),
    typmst(store, folder, "tbtype.dbf"),
    intmst(store, folder, "tbintmst", auditOf<tbintmst>().without(&tbintmst::instype)),
    coumst(store, folder, "tbcourse", auditOf<tbcourse>().without(&tbcourse::note)),
    coumst2(store, folder, "tbcourse2"),
    intcoump(store, folder, "tbintcou"),
    newint(store, folder, "tbnewint.dbf"),
    newcou(store, folder, "tbnewcou.dbf"),
    catmst(store, folder, "tbcatmst.dbf"),
    extmst(store, folder, "tbextmst"),
    entran(store, folder, "tbentran", studentAudit()),
    entran2(store, folder, "tbentran2", auditOf<tbentran2>().moving(&AuditRow<tbentran2>::datetm, &tbentran2::typecode)),
    ddinst(store, folder, "tbddinst", auditOf<tbddinst>().without(&tbddinst::expdate, &tbddinst::expdata)),
    excent(store, folder, "tbexcent"),
    excent2(store, folder, "tbexcent2"),
    qupack(store, folder, "tbqupack"),
    halltk(store, folder, "tbhalltk.dbf"),
    epdtlg(store, folder, "tbepdtlg.dbf"),
    result(store, folder, "tbresult.dbf"),
    result2(store, folder, "tbresult2.dbf") {}

// The pointers are to members of this object and last only as long as it does. A new table must be
// entered here by hand, and an audited one a second time for its audit.
std::vector<const dbf::TableFile*> Tables::ofTheBoard() const {
    return {&regmst, &dismst, &talmst, &durmst, &motmst, &typmst, &intmst, &coumst, &coumst2, &intcoump, &newint,
            &newcou, &catmst, &extmst, &entran, &entran2, &ddinst, &excent, &excent2, &qupack, &halltk, &epdtlg,
            &result, &result2,
            &regmst.audit, &dismst.audit, &talmst.audit, &intmst.audit, &coumst.audit, &coumst2.audit,
            &intcoump.audit, &extmst.audit, &entran.audit, &entran2.audit, &ddinst.audit, &excent.audit,
            &excent2.audit, &qupack.audit};
}
// clang-format on

} // namespace zemra
