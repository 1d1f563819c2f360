/*
 * Takes a district's proposed institutes from its files to the masters, in steps that meet in the
 * staging tables newint and newcou. importProposal checks the files and stages them under
 * provisional codes. proposedCourses lists the staged courses, and saveSanctions writes the
 * decisions back as flags. uploadSanctioned then takes the rows flagged "Y" that have no permanent
 * code yet, gets a code from InstituteCodes and appends to the masters. The code is also noted in
 * the staging rows, which keeps a later upload from taking them again.
 */
#include "masters/new_institutes.h"

#include <QRegularExpression>

namespace zemra::masters {
namespace {

QString courseFile(const QString& discode) {
    return discode + "_ICM.dbf";
}

template <class Row>
List<Row> readFromDistrict(const Office& office, const QString& file) {
    return dbf::readForeign<Row>(office.drive.mdirimptmp, file, dbf::layoutOf<Row>(), dbf::LongText::Cut);
}

// Puts the file's rows into the staging tables, by provisional code. The caller must first have
// made sure that none of these codes is staged for another district, since that is not tested
// here.
RunCounts stage(Transaction& transaction, const Tables& tables, const List<ProposedInstitute>& institutes,
                const List<tbintcou>& courses) {
    const auto newint = transaction.edit(tables.newint);
    const auto newcou = transaction.edit(tables.newcou);
    const Index staged(newint.all(), &tbnewint::inscode);
    const Groups stagedCourses(newcou.all(), &tbnewcou::inscode);
    const Groups mentionsOf(institutes, &ProposedInstitute::inscode);
    const Groups coursesOf(courses, &tbintcou::inscode);

    int added = 0;
    for (const ProposedInstitute& institute : institutes) {
        // An institute that stands in the file twice is overwritten by its later row.
        const List<ProposedInstitute> mentions = mentionsOf(institute.inscode);
        // Compares addresses, so that only the last row of a code goes on, even if two rows are
        // equal in every field.
        if (&institute != &mentions[mentions.size() - 1])
            continue;
        if (const tbnewint* stored = staged.find(institute.inscode)) {
            dbf::copyFields(institute, newint.change(*stored));
            // The staged courses are replaced, not merged: a sanction flag or a permanent code
            // noted on the old rows goes with them.
            for (const tbnewcou& course : stagedCourses(institute.inscode))
                newcou.erase(course);
        } else {
            newint.append(rowFrom<tbnewint>(institute));
            ++added;
        }
        // Courses are reached only through their institute, so one whose institute is not in the
        // institute file is not staged.
        for (const tbintcou& course : coursesOf(institute.inscode))
            newcou.append({course});
    }
    // Rows P, P and Q, with only Q staged, give {1, 2}: the repeated row counts with the
    // overwritten ones.
    return {added, int(institutes.size()) - added};
}

// Gives out permanent codes: the district, and a serial after the highest that its institutes hold.
class InstituteCodes {
public:
    explicit InstituteCodes(const List<tbintmst>& institutes) : taken_(institutes, &tbintmst::inscode) {
        for (const tbintmst& institute : institutes) {
            // The highest serial is kept by the district field of the row, not by the first two
            // characters of its code.
            int& highest = highest_[institute.discode.str()];
            highest = std::max(highest, serialOf(institute.inscode.str()));
        }
    }

    // Nothing when the district has no serial left.
    std::optional<QString> next(const QString& discode) {
        // Codes are free text in the master, so another district's institute may hold the next one.
        for (int& serial = highest_[discode]; serial < lastSerial;) {
            // If the highest serial of district 07 is 12, this gives 070013. A shorter district
            // code is padded with a blank, to keep the serial in the last four places. serial is a
            // reference into highest_, so a code given out is not given again by this object,
            // although taken_ is not updated.
            const QString code = discode.leftJustified(2) + QString::number(++serial).rightJustified(4, '0');
            if (!taken_.find(code))
                return code;
        }
        return std::nullopt;
    }

private:
    static constexpr int lastSerial = 9999;

    // The digits with which the last four of the six characters begin; 0 if there are none.
    static int serialOf(const QString& inscode) {
        // Blanks before the digits are passed over: 070012 and "07  12" both give 12. 07A012 does
        // not match, and the empty capture converts to 0.
        static const QRegularExpression serial("^.. *([0-9]+)");
        return serial.match(inscode).captured(1).toInt();
    }

    Index<tbintmst> taken_;
    std::map<QString, int> highest_;
};

} // namespace

QString instituteFile(const QString& discode) {
    return discode + "_INT.dbf";
}

// Both files are read and tested for rows of another district before the transaction opens, so a
// foreign row ends the import with nothing written. An institute with a blank district is refused
// too, unlike a course.
ProposalImport importProposal(Office& office, const QString& discode) {
    const auto institutes = readFromDistrict<ProposedInstitute>(office, instituteFile(discode));
    const auto courses = readFromDistrict<tbintcou>(office, courseFile(discode));
    const QString shownInstitutes = office.drive.mdirimptmp.shown(instituteFile(discode));
    for (const ProposedInstitute& institute : institutes)
        if (institute.discode != discode)
            throw foreignRow(shownInstitutes, "Institute " + institute.inscode.str(), "district",
                             institute.discode.str(), discode);
    // A course is listed for sanction under its own district code. One without a code is listed nowhere, as before.
    for (const tbintcou& course : courses)
        if (!course.discode.isBlank() && course.discode != discode)
            throw foreignRow(office.drive.mdirimptmp.shown(courseFile(discode)),
                             "The course " + course.coucode.str() + " of institute " + course.inscode.str(), "district",
                             course.discode.str(), discode);

    // Taken once, so that the run copy's name, its rows and the log row all carry the same time.
    const QDateTime now = office.now();
    const Table<ImportedInstitute> runCopy(office.store, office.drive.mdirtemp,
                                           runCopyName("IMP" + discode + "INT", now));
    const RunCounts counts = office.transact([&](Transaction& transaction) {
        // Staging knows a proposal by its provisional code alone, so a code that another district has staged would
        // take over that district's proposal and its courses.
        const Index proposals(office.tables.newint.all(), &tbnewint::inscode);
        // Stands before the first change of the transaction. A staged row with a blank district
        // belongs to nobody and may be taken over.
        for (const ProposedInstitute& institute : institutes)
            if (const tbnewint* held = proposals.find(institute.inscode);
                held && !held->discode.isBlank() && held->discode != discode)
                throw foreignRow(shownInstitutes, "The provisional code " + institute.inscode.str(), "district",
                                 held->discode.str(), discode);
        const RunCounts staged = stage(transaction, office.tables, institutes, courses);
        transaction.createIfMissing(runCopy);
        // The run copy gets every row of the file, so an institute that comes twice is listed
        // twice here but staged once.
        for (const ProposedInstitute& institute : institutes)
            transaction.append(runCopy, {institute, now});
        logRun(transaction, office.tables, {.regcode = "NW", .discode = discode, .impdate = now}, staged);
        return staged;
    });
    // Read back from the table, so it also holds the rows of an earlier import of the same
    // district in the same minute.
    return {counts, runCopy.all()};
}

List<ProposedCourse> proposedCourses(const Tables& tables, const QString& discode) {
    const Index institutes(tables.newint.all(), &tbnewint::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    // The order brings lines of the same institute and course together, which saveSanctions needs
    // when it splits the list into runs.
    return tables.newcou.where([&](const tbnewcou& row) { return row.discode == discode; })
        .orderedBy(&tbnewcou::inscode, &tbnewcou::coucode)
        .map([&](const tbnewcou& row) {
            return ProposedCourse{row, institutes(row.inscode).insname, courses(row.coucode).couname};
        });
}

void saveSanctions(Office& office, const List<ProposedCourse>& courses) {
    office.transact([&](Transaction& transaction) {
        const auto newcou = transaction.edit(office.tables.newcou);
        const Groups staged(newcou.all(), &tbnewcou::discode, &tbnewcou::inscode, &tbnewcou::coucode);
        // A course may be proposed twice, and each of its lines has a flag of its own.
        for (const List<ProposedCourse>& lines : courses.runsOf(&tbnewcou::inscode, &tbnewcou::coucode)) {
            // Lines and stored rows of one course are paired by position. If it is listed twice
            // with "Y" and "N", the first stored row gets "Y" and the second "N".
            const List<tbnewcou> rows = staged(lines.front().discode, lines.front().inscode, lines.front().coucode);
            // Fewer rows than lines means that some have gone since the list was made. The throw
            // ends the whole save, not just this course. Rows beyond the number of lines keep
            // their flag.
            if (rows.size() < lines.size())
                throw Refusal("The List Has Been Changed By Another User. Process It Again ..... ");
            for (size_t i = 0; i < lines.size(); ++i)
                newcou.change(rows[i]).secyn = lines[i].secyn;
        }
    });
}

Upload uploadSanctioned(Office& office) {
    const Tables& tables = office.tables;
    return office.transact([&](Transaction& transaction) {
        const auto newint = transaction.edit(tables.newint);
        const auto newcou = transaction.edit(tables.newcou);
        const Index proposals(newint.all(), &tbnewint::inscode);
        const Index courses(tables.coumst.all(), &tbcourse::coucode);
        const auto sanctioned = newcou.where([](const tbnewcou& row) { return row.secyn == "Y"; });
        // Built from the master once, before the loop appends to it. The object itself remembers
        // the codes it gives out meanwhile.
        InstituteCodes codes(tables.intmst.all());

        Upload upload;
        for (const List<tbnewcou>& rows : sanctioned.orderedBy(&tbnewcou::inscode).runsOf(&tbnewcou::inscode)) {
            // If every sanctioned row already has a permanent code, the institute was uploaded
            // before and is passed over. One whose proposal is no longer staged is passed over as
            // well.
            const auto waiting = rows.where([](const tbnewcou& row) { return row.newcode.isBlank(); });
            const tbnewint* proposal = proposals.find(rows.front().inscode);
            if (waiting.empty() || !proposal)
                continue;
            const std::optional<QString> code = codes.next(proposal->discode.str());
            if (!code) {
                // A full district does not stop the upload. Its rows get no code and so remain
                // waiting, while institutes of other districts go on.
                upload.fullDistricts << proposal->discode.str();
                continue;
            }

            tbintmst institute = *proposal;
            // Has to be set before the course rows below are built from institute, because the
            // staged rows still carry the provisional code.
            institute.inscode = *code;
            institute.instype = {};
            transaction.append(tables.intmst, institute);
            for (const tbnewcou& row : waiting) {
                transaction.append(tables.intcoump, rowFrom<tbintcou>(row, institute));
                upload.courses.push_back(
                    {*code, row.inscode, institute.insname, row.coucode, courses(row.coucode).couname});
            }
            newint.change(*proposal).newcode = *code;
            for (const tbnewcou& row : rows)
                newcou.change(row).newcode = *code;
        }
        // A full district is noted once for each institute that found no code, so its name can
        // stand here several times.
        upload.fullDistricts.removeDuplicates();
        return upload;
    });
}

} // namespace zemra::masters
