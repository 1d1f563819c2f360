#pragma once

#include "data/rows.h"
#include "dbf/transaction.h"

namespace zemra {

using dbf::Groups;
using dbf::Index;
using dbf::List;
using dbf::rowFrom;
using dbf::Table;
using dbf::Transaction;

// A row as it was before a clerk changed or deleted it.
template <class Row, class Stamp = DateTime<"datetm">>
struct AuditRow : Row {
    Stamp datetm;
};

// A table and its companion, whose name ends in _a.
template <class Row, class Stamp = DateTime<"datetm">>
struct AuditedTable : Table<Row> {
    using Audit = AuditRow<Row, Stamp>;

    AuditedTable(dbf::Store& store, const dbf::Folder& folder, const QString& name,
                 dbf::Layout auditLayout = dbf::layoutOf<Audit>())
        : Table<Row>(store, folder, name + ".dbf"), audit(store, folder, name + "_a.dbf", std::move(auditLayout)) {}

    Table<Audit> audit;
};

// The forty tables of the data folder, under the short names that the office knows them by.
struct Tables {
    Tables(dbf::Store& store, const dbf::Folder& folder);

    // Those of the board's work, which is all but the two of the login.
    std::vector<const dbf::TableFile*> ofTheBoard() const;

    Table<qvpass> passwd;
    Table<qvlogin> tblogin;

    AuditedTable<tbregion> regmst;
    AuditedTable<tbdistrict> dismst;
    AuditedTable<tbtaluka> talmst;
    Table<tbduration> durmst;
    Table<tbmotmst> motmst;
    Table<tbtype> typmst;
    AuditedTable<tbintmst> intmst;
    AuditedTable<tbcourse> coumst;
    AuditedTable<tbcourse2> coumst2;
    AuditedTable<tbintcou> intcoump;
    Table<tbnewint> newint;
    Table<tbnewcou> newcou;
    Table<tbcatmst> catmst;

    AuditedTable<tbextmst> extmst;
    AuditedTable<tbentran> entran;
    AuditedTable<tbentran2> entran2;
    AuditedTable<tbddinst> ddinst;
    AuditedTable<tbexcent, Date<"datetm">> excent;
    AuditedTable<tbexcent2> excent2;
    AuditedTable<tbqupack> qupack;
    Table<tbhalltk> halltk;
    Table<tbepdtlg> epdtlg;
    Table<tbresult> result;
    Table<tbresult2> result2;
};

} // namespace zemra
