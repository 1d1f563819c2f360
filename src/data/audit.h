#pragma once

// A clerk never overwrites or deletes a stored row without its old values going to the audit table.

#include "data/office.h"

namespace zemra {

// What an audit row keeps: everything but the numbers and marks that the data-entry screens do not own.
template <class Row>
Row auditedPart(const Row& row) {
    return row;
}

inline tbentran auditedPart(tbentran student) {
    student.seatno = {};
    student.ennogedt = {};
    student.seatgedt = {};
    return student;
}

inline tbentran2 auditedPart(tbentran2 paper) {
    paper.marksobt = {};
    paper.exmonth = {};
    paper.exyear = {};
    return paper;
}

template <class Row, class Stamp>
void auditCopy(Transaction& transaction, const AuditedTable<Row, Stamp>& table, const Row& stored,
               const QDateTime& now) {
    if constexpr (Stamp::type == 'D')
        transaction.append(table.audit, {auditedPart(stored), now.date()});
    else
        transaction.append(table.audit, {auditedPart(stored), now});
}

// Audits the rows that pass the test and marks them deleted: the first half of rewriting a group.
template <class Row, class Stamp, class Test>
void auditAndErase(Transaction& transaction, const AuditedTable<Row, Stamp>& table, const QDateTime& now, Test test) {
    const auto rows = transaction.edit(table);
    for (const Row& row : rows.where(test)) {
        auditCopy(transaction, table, row, now);
        rows.erase(row);
    }
}

// The first row whose code is `code`. A clerk loaded it, so only another program can have taken it away.
template <class Row, class Member, class Code>
const Row& loadedRow(const dbf::Editor<Row>& rows, Member member, const Code& code) {
    const Row* row = rows.first([&](const Row& each) { return each.*member == code; });
    if (!row)
        throw Refusal("This Record Has Been Deleted By Another User ..... ");
    return *row;
}

// Audits the row whose code is `code` and returns the copy that will replace it.
template <class Row, class Stamp, class Member, class Code>
Row& auditAndChange(Transaction& transaction, const AuditedTable<Row, Stamp>& table, const QDateTime& now,
                    Member member, const Code& code) {
    const auto rows = transaction.edit(table);
    const Row& stored = loadedRow(rows, member, code);
    auditCopy(transaction, table, stored, now);
    return rows.change(stored);
}

// Audits the row whose code is `code` and marks it deleted.
template <class Row, class Stamp, class Member, class Code>
void auditAndErase(Transaction& transaction, const AuditedTable<Row, Stamp>& table, const QDateTime& now, Member member,
                   const Code& code) {
    const auto rows = transaction.edit(table);
    const Row& stored = loadedRow(rows, member, code);
    auditCopy(transaction, table, stored, now);
    rows.erase(stored);
}

// Whether a screen's Save adds something new or rewrites what it loaded.
enum class Entry { New, Loaded };

// Saves a row that has a code of its own. A new code is tested again here, under the write lock.
template <class Row, class Stamp, class Member>
void saveCoded(Transaction& transaction, const AuditedTable<Row, Stamp>& table, const QDateTime& now, Member code,
               const Row& row, Entry entry, const QString& alreadyDefined) {
    if (entry == Entry::Loaded)
        auditAndChange(transaction, table, now, code, row.*code) = row;
    else if (table.find(code, row.*code))
        throw Refusal(alreadyDefined);
    else
        transaction.append(table, row);
}

} // namespace zemra
