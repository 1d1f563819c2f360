/*
 * Takes in what a lower office sent: students with papers and fees, or a district's exam centres.
 * Both imports read and check the files first, then in one transaction drop the rows that clash
 * with what is held here, merge the rest and log the run. The codes left out are gathered along
 * the way and end the closing message.
 */
#include "exchange/import.h"

#include "exchange/files.h"
#include "exchange/incoming.h"

namespace zemra::exchange {
namespace {

// The further lines of a closing message; none if nothing was left out.
QString leftOutLines(const QString& reason, QStringList codes) {
    // At most 100 codes are listed. With 103 different ones the text ends in "And 3 More"; with
    // exactly 100 nothing is added. Duplicates go first, so they count in neither figure.
    constexpr qsizetype mostOnScreen = 100;
    codes.removeDuplicates();
    if (codes.isEmpty())
        return {};
    const qsizetype more = codes.size() - mostOnScreen;
    return "\nNot Imported, " + reason + " :\n" + codes.mid(0, mostOnScreen).join(", ")
           + (more > 0 ? QString(" And %1 More").arg(more) : QString());
}

// Enrolment numbers at the head office come from its own numbering alone.
WriteStudent writerOf(const Sender& sender, const QDateTime& now) {
    const dbf::FieldCopier<tbentran> copy(sender.level == Role::Region ? carriedFields().without(&tbentran::enno)
                                                                       : carriedFields());
    return [copy, stamp = decltype(tbentran::impdate)(now)](const tbentran& incoming, tbentran& stored) {
        copy(incoming, stored);
        // This mark also steers later imports: importStudents treats only rows without it as
        // entered here, so a student who came by import can be updated by the next file.
        stored.impdata = "Y";
        stored.impdate = stamp;
    };
}

tbexcent withTrimmedCode(tbexcent centre) {
    centre.excecode = centre.excecode.str().trimmed();
    return centre;
}

} // namespace

StudentRun importStudents(Office& office, const Sender& sender) {
    const Tables& tables = office.tables;
    const QDateTime now = office.now();
    const RunCopy runCopy(office, "IMP" + sender.runCopyPrefix(tables));
    // Read before the transaction starts, so a file that belongs to another sender throws before
    // any student is merged.
    StudentSet set = readStudentSet(office.drive.mdirimptmp, sender, tables);
    set.fees = set.fees.orderedBy(&tbddinst::inscode);

    QStringList leftOut;
    const RunCounts counts = office.transact([&](Transaction& transaction) {
        // Each office numbers the forms entered there, so one form id can stand for two people.
        const Index enteredHere(tables.entran.where([](const tbentran& held) { return held.impdata != "Y"; }),
                                &tbentran::enid);
        set.students = set.students.where([&](const tbentran& student) {
            const tbentran* held = enteredHere.find(student.enid);
            // A form id not entered here is free to take. If it was entered here, equal entype
            // values count as the same person and the row is taken; different ones leave the
            // incoming student out.
            const bool taken = !held || held->entype == student.entype;
            if (!taken)
                leftOut << student.enid.str();
            return taken;
        });
        // Unlike the export, this merge uses a paper layout without exmonth and exyear.
        const RunCounts merged =
            mergeStudents(transaction, set, sender,
                          {tables.entran, tables.entran2, tables.ddinst, runCopy.tmpexpdat, writerOf(sender, now),
                           dbf::layoutOf<tbentran2>().without(&tbentran2::exmonth, &tbentran2::exyear)});
        logRun(transaction, tables, sender.signing({.impdate = now}), merged);
        return merged;
    });
    return {counts, runCopy.tmpexp1.all(),
            "Data Imported ..... \n" + counts.lines() + fileLines("Import From File", office.drive.mdirimptmp, sender)
                + leftOutLines("Form Id Belongs To Another Student Entered Here", leftOut)};
}

QString importCentres(Office& office, const QString& discode) {
    const Tables& tables = office.tables;
    const dbf::Folder& folder = office.drive.mdirimptmp;
    CentreSet set = readCentreSet(folder, discode, tables);

    QStringList leftOut;
    office.transact([&](Transaction& transaction) {
        // Indexed before the merge, so ownership is judged by what was held until now and not by
        // rows from this file.
        const Index held(tables.excent.all(), &tbexcent::excecode);
        // Trimming comes before the lookup, or a code with stray blanks would miss its holder and
        // pass as new.
        set.centres = set.centres.map(withTrimmedCode).where([&](const tbexcent& centre) {
            const auto& holder = held(centre.excecode).discode;
            // A blank holder means that no district has the code. If district 05 sends C01, it is
            // taken when nobody or 05 itself holds it; if 07 does, it is reported as "C01
            // (District 07)".
            const bool taken = holder.isBlank() || holder == discode;
            if (!taken)
                leftOut << centre.excecode.str() + " (District " + holder.str() + ")";
            return taken;
        });
        mergeCentres(transaction, set, discode, {tables.excent, tables.excent2, tables.qupack});
        // The log row has no institute to name here, so EX-CEN stands in that field and marks the
        // entry as a centre import.
        logRun(transaction, tables, {.inscode = "EX-CEN", .discode = discode, .impdate = office.now()});
    });
    return "Exam Center Data Imported ..... \nImport From " + folder.shown(CentreFiles::Names(discode).centres)
           + leftOutLines("Center Code Belongs To Another District", leftOut);
}

} // namespace zemra::exchange
