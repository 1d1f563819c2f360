/*
 * Writes and deletes the master rows, each operation in one transaction of its own. Masters with a
 * single row per code go through save and erase, which hand the audit and the test for a code
 * already defined to the shared helpers. Courses and intakes have several rows under one code, so
 * they are changed by erasing the old rows and appending the new ones. Entry decides this: rows
 * are erased beforehand only when the record was loaded, not when it was typed.
 */
#include "masters/masters.h"

namespace zemra::masters {
namespace {

// The member pointer names the key field, so one body serves every master with a single code.
// alreadyDefined is the text for a code that is taken.
template <class Row, class Member>
void save(Office& office, const AuditedTable<Row>& table, Member code, const Row& row, Entry entry,
          const QString& alreadyDefined) {
    office.transact([&](Transaction& transaction) {
        saveCoded(transaction, table, office.now(), code, row, entry, alreadyDefined);
    });
}

template <class Row, class Member>
void erase(Office& office, const AuditedTable<Row>& table, Member member, const QString& code) {
    office.transact([&](Transaction& transaction) { auditAndErase(transaction, table, office.now(), member, code); });
}

// Selects by course code, so all papers of the course go at once. It runs in the caller's
// transaction, together with the change to the course itself.
void erasePapers(Transaction& transaction, const Office& office, const QString& coucode) {
    auditAndErase(transaction, office.tables.coumst2, office.now(),
                  [&](const tbcourse2& paper) { return paper.coucode == coucode; });
}

void eraseIntake(Transaction& transaction, const Office& office, const QString& inscode) {
    auditAndErase(transaction, office.tables.intcoump, office.now(),
                  [&](const tbintcou& course) { return course.inscode == inscode; });
}

} // namespace

void saveRegion(Office& office, const tbregion& region, Entry entry) {
    save(office, office.tables.regmst, &tbregion::regcode, region, entry, regionAlreadyDefined);
}

void deleteRegion(Office& office, const QString& regcode) {
    erase(office, office.tables.regmst, &tbregion::regcode, regcode);
}

void saveDistrict(Office& office, const tbdistrict& district, Entry entry) {
    save(office, office.tables.dismst, &tbdistrict::discode, district, entry, districtAlreadyDefined);
}

void deleteDistrict(Office& office, const QString& discode) {
    erase(office, office.tables.dismst, &tbdistrict::discode, discode);
}

void saveTaluka(Office& office, const tbtaluka& taluka, Entry entry) {
    save(office, office.tables.talmst, &tbtaluka::talcode, taluka, entry, talukaAlreadyDefined);
}

void deleteTaluka(Office& office, const QString& talcode) {
    erase(office, office.tables.talmst, &tbtaluka::talcode, talcode);
}

void saveInstitute(Office& office, const tbintmst& institute, Entry entry) {
    save(office, office.tables.intmst, &tbintmst::inscode, institute, entry, instituteAlreadyDefined);
}

void saveCourse(Office& office, const tbcourse& course, const std::vector<tbcourse2>& papers, Entry entry) {
    const Tables& tables = office.tables;
    office.transact([&](Transaction& transaction) {
        tbcourse saved = course;
        if (entry == Entry::Loaded) {
            // The note is taken from the stored row, so whatever note the caller passes for a
            // loaded course is ignored. A typed course keeps the one it came with.
            saved.note = loadedRow(transaction.edit(tables.coumst), &tbcourse::coucode, course.coucode).note;
            // The old papers have to go before the loop below appends the new ones, which carry
            // the same code.
            erasePapers(transaction, office, course.coucode.str());
        }
        saveCoded(transaction, tables.coumst, office.now(), &tbcourse::coucode, saved, entry, courseAlreadyDefined);
        // Each paper is a copy, so the course code can be put in without touching the caller's
        // list. Whatever code the paper came with is overwritten.
        for (tbcourse2 paper : papers) {
            paper.coucode = course.coucode;
            if (!paper.subname.isBlank() && !paper.typecode.isBlank())
                transaction.append(tables.coumst2, paper);
        }
    });
}

// Course and papers go in one transaction, so no papers are left without their course. Intake rows
// with this code are not touched.
void deleteCourse(Office& office, const QString& coucode) {
    office.transact([&](Transaction& transaction) {
        auditAndErase(transaction, office.tables.coumst, office.now(), &tbcourse::coucode, coucode);
        erasePapers(transaction, office, coucode);
    });
}

void saveIntake(Office& office, const tbintcou& institute, const std::vector<tbintcou>& courses, Entry entry) {
    office.transact([&](Transaction& transaction) {
        if (entry == Entry::Loaded)
            eraseIntake(transaction, office, institute.inscode.str());
        // One row serves as the pattern for all: only the course and the intake change from line
        // to line, and other fields of a line are ignored. Lines A 60, blank, B 30 append two
        // rows. If every line is blank, a loaded institute ends up with no intake.
        tbintcou row = institute;
        for (const tbintcou& course : courses) {
            row.coucode = course.coucode;
            row.intake = course.intake;
            if (!row.coucode.isBlank())
                transaction.append(office.tables.intcoump, row);
        }
    });
}

void deleteIntake(Office& office, const QString& inscode) {
    office.transact([&](Transaction& transaction) { eraseIntake(transaction, office, inscode); });
}

} // namespace zemra::masters
