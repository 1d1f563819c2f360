/*
 * Brings sets of incoming rows into their tables, inside a transaction that the caller has opened.
 * A Transfer ties the rows to an editor on the target table and to a copier that decides which
 * fields go across. Rows with a key go through mergeByCode, which works out from the incoming and
 * the stored rows whether each is new. Rows without one are swapped as a block by replaceWhere.
 * The copier is how an export and an import can share this code and still carry different fields.
 */
#include "exchange/merge.h"

#include "exchange/files.h"

namespace zemra::exchange {
namespace {

// Rows on their way into one table, and which of their fields go with them.
template <class Row>
struct Transfer {
    using Copy = std::type_identity_t<std::function<void(const Row& from, Row& to)>>;

    // Row is deduced from the source and the target alone. type_identity_t keeps the copier out of
    // the deduction, so that a lambda or a FieldCopier can convert to the std::function.
    Transfer(Transaction& transaction, const List<Row>& source, const Table<Row>& target,
             Copy fields = dbf::copyFields<Row, Row>)
        : rows(source), stored(transaction.edit(target)), copy(std::move(fields)) {}

    void append(const Row& row) const {
        Row added;
        copy(row, added);
        stored.append(added);
    }

    void overwrite(const Row& held, const Row& row) const {
        // The stored row is the starting point, so a field that the copier passes over keeps its
        // stored value. In append it keeps that of a new row.
        Row after = held;
        copy(row, after);
        stored.replace(held, after);
    }

    void appendAll() const {
        for (const Row& row : rows)
            append(row);
    }

    template <class Test>
    void replaceWhere(Test test) const {
        // The erase comes first because the new rows as a rule pass the same test. With no
        // incoming rows it still clears what the test selects.
        stored.eraseWhere(test);
        appendAll();
    }

    List<Row> rows;
    dbf::Editor<Row> stored;
    Copy copy;
};

// Adds or overwrites each head, and replaces the lines under its code. Lines without a head are not taken.
// A head that comes twice overwrites itself: it counts twice, and its last values stand.
template <class Head, class Line, class CodeOf>
RunCounts mergeByCode(const Transfer<Head>& heads, const Transfer<Line>& lines, CodeOf codeOf) {
    const Index sent(heads.rows, codeOf);
    const auto isSent = [&](const auto& row) { return sent.find(codeOf(row)) != nullptr; };
    const Index held(heads.stored.where(isSent), codeOf);
    const Groups versionsOf(heads.rows, codeOf);
    const Groups linesOf(lines.rows, codeOf);

    int added = 0;
    for (const Head& head : heads.rows) {
        const List<Head> versions = versionsOf(codeOf(head));
        // Compares addresses, not values: versionsOf has to hand back the very rows of heads.rows,
        // or no head would count as the first of its code.
        if (&head != &versions.front())
            continue;
        const Head& latest = versions[versions.size() - 1];
        if (const Head* stored = held.find(codeOf(head))) {
            heads.overwrite(*stored, latest);
        } else {
            heads.append(latest);
            ++added;
        }
        for (const Line& line : linesOf(codeOf(head)))
            lines.append(line);
    }
    lines.stored.eraseWhere(isSent);
    // Rows A, A and B, with only B stored, give {1, 2}: A is appended once, and its second row
    // counts with the overwritten ones.
    return {added, int(heads.rows.size()) - added};
}

} // namespace

const dbf::Layout& carriedFields() {
    static const dbf::Layout fields =
        studentLayout().without(&tbentran::seatno, &tbentran::ennogedt, &tbentran::seatgedt, &tbentran::expdata,
                                &tbentran::expdate, &tbentran::impdata, &tbentran::impdate);
    return fields;
}

// The members are initialised in the order of their declaration, so name must stay declared before
// the two tables that are opened under it.
RunCopy::RunCopy(const Office& office, const QString& prefix)
    : name(runCopyName(prefix, office.now())), tmpexpdat(office.store, office.drive.mdirtemp, name, studentLayout()),
      tmpexp1(office.store, office.drive.mdirtemp, name, studentLayout()) {}

QString fileLines(const QString& lead, const dbf::Folder& folder, const Sender& sender) {
    const StudentFiles::Names names(sender.level, sender.code);
    // One arg call with all four values fills the markers in a single pass, so a percent sign in a
    // folder name is not taken for a marker.
    return QString("\n%1 1 : %2\n%1 2 : %3\n%1 3 : %4")
        .arg(lead, folder.shown(names.students), folder.shown(names.papers), folder.shown(names.fees));
}

RunCounts mergeStudents(Transaction& transaction, const StudentSet& set, const Sender& sender,
                        const StudentTarget& target) {
    transaction.createIfMissing(target.tmpexpdat);
    Transfer(transaction, set.students, target.tmpexpdat, target.writeStudent).appendAll();

    // The two export fields stay as a new row has them. What the sender's erased fees held in them
    // is not carried over.
    const dbf::FieldCopier<tbddinst> feeFields(
        dbf::layoutOf<tbddinst>().without(&tbddinst::expdate, &tbddinst::expdata));
    Transfer(transaction, set.fees, target.fees, feeFields).replaceWhere([&](const tbddinst& fee) {
        return sender.owns(fee);
    });

    return mergeByCode(
        Transfer(transaction, set.students, target.students, target.writeStudent),
        Transfer(transaction, set.papers, target.papers, dbf::FieldCopier<tbentran2>(target.paperFields)),
        [](const auto& row) { return row.enid.view(); });
}

// Here discode selects only the packets to be replaced. Centres go by excecode, whatever district
// the stored row names.
void mergeCentres(Transaction& transaction, const CentreSet& set, const QString& discode, const CentreTarget& target) {
    mergeByCode(Transfer(transaction, set.centres, target.centres),
                Transfer(transaction, set.assignments, target.assignments),
                [](const auto& row) { return row.excecode.view(); });
    Transfer(transaction, set.packets, target.packets).replaceWhere([&](const tbqupack& packets) {
        return packets.discode == discode;
    });
}

} // namespace zemra::exchange
