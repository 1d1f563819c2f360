#include "exchange/incoming.h"

#include "exchange/files.h"

namespace zemra::exchange {
namespace {

// `called` and `key` name a row in the message: "Form id", &tbentran::enid
template <class Row, class Key>
List<Row> readOwned(const dbf::Folder& folder, const QString& name, const Sender& sender, const QString& called,
                    Key Row::*key, const dbf::Layout& layout = dbf::layoutOf<Row>()) {
    List<Row> rows = dbf::readForeign<Row>(folder, name, layout);
    for (const Row& row : rows) {
        QString owner;
        if constexpr (requires { row.inscode; })
            owner = sender.withCodeIn(row, [](const auto& field) { return field.str(); });
        else
            owner = row.discode.str();
        if (owner != sender.code)
            throw foreignRow(folder.shown(name), called + ' ' + (row.*key).str(), sender.noun().toLower(), owner,
                             sender.code);
    }
    return rows;
}

// The form id decides whom an import overwrites, so it must not reach into another institute.
bool hasOwnFormId(const tbentran& student) {
    return !student.inscode.isBlank() && student.enid.stored().starts_with(student.inscode.stored());
}

// A row's own district or region code is only what the sender wrote; where the institute master knows its institute,
// that must be the sender's too, or a district could overwrite the students of another one under their form ids, or
// seat another district's institute at a centre of its own.
template <class Row, class Key>
void checkInstitutes(const List<Row>& rows, const Index<tbintmst>& institutes, const Sender& sender,
                     const QString& shownFile, const QString& called, Key Row::*key) {
    for (const Row& row : rows)
        if (const tbintmst* place = institutes.find(row.inscode); place && !sender.owns(*place))
            throw foreignRow(shownFile, "The institute " + row.inscode.str() + " of " + called + ' ' + (row.*key).str(),
                             sender.noun().toLower(),
                             sender.withCodeIn(*place, [](const auto& field) { return field.str(); }), sender.code);
}

} // namespace

StudentSet readStudentSet(const dbf::Folder& folder, const Sender& sender, const Tables& tables) {
    const StudentFiles::Names names(sender.level, sender.code);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const auto students = readOwned(folder, names.students, sender, "Form id", &tbentran::enid, studentLayout());
    for (const tbentran& student : students)
        if (!hasOwnFormId(student))
            throw dbf::Error(
                QString("Cannot use the file %1\nForm id \"%2\" does not begin with its institute's code \"%3\".")
                    .arg(folder.shown(names.students), student.enid.str(), student.inscode.str()));
    checkInstitutes(students, institutes, sender, folder.shown(names.students), "form id", &tbentran::enid);
    const auto fees = readOwned(folder, names.fees, sender, "DD or challan", &tbddinst::ddno);
    checkInstitutes(fees, institutes, sender, folder.shown(names.fees), "DD or challan", &tbddinst::ddno);
    return {students, dbf::readForeign<tbentran2>(folder, names.papers), fees};
}

CentreSet readCentreSet(const dbf::Folder& folder, const QString& discode, const Tables& tables) {
    const CentreFiles::Names names(discode);
    const Sender district{Role::District, discode};
    const auto centres = readOwned(folder, names.centres, district, "Exam center", &tbexcent::excecode);
    // An assignment names no district of its own, only its institute.
    const auto assignments = dbf::readForeign<tbexcent2>(folder, names.assignments);
    checkInstitutes(assignments, Index(tables.intmst.all(), &tbintmst::inscode), district,
                    folder.shown(names.assignments), "exam center", &tbexcent2::excecode);
    return {centres, assignments,
            readOwned(folder, names.packets, district, "The packet row of course", &tbqupack::coucode)};
}

} // namespace zemra::exchange
