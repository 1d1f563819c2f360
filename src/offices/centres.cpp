/*
 * Stores exam centres and the courses assigned to them. A centre is a row of excent, and its
 * assignments are rows of excent2 that share its excecode. Saving and deleting change both tables
 * inside one transaction, so that neither is left without the other. sanctionedCourse() and
 * addOnce() serve the stage before that, while a list of assignments is still being put together
 * in memory.
 */
#include "offices/centres.h"

namespace zemra::offices {
namespace {

// Captures the code by value because saveCentre() passes a temporary, which the returned predicate
// outlives.
auto atCentre(const QString& excecode) {
    return [excecode](const tbexcent2& assignment) { return assignment.excecode == excecode; };
}

} // namespace

List<Assignment> assignmentsOf(const Tables& tables, const QString& excecode) {
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    return tables.excent2.where(atCentre(excecode)).map([&](const tbexcent2& row) {
        return Assignment{row, institutes(row.inscode).insname, courses(row.coucode).couname};
    });
}

// Test the optional, not the text: a sanctioned course that is missing from the course master
// gives an empty name, while nullopt means that it is not sanctioned or that the institute code is
// empty.
std::optional<QString> sanctionedCourse(const Tables& tables, const QString& inscode, const QString& coucode) {
    const auto sanctions = [&](const tbintcou& row) { return row.inscode == inscode && row.coucode == coucode; };
    if (inscode.isEmpty() || tables.intcoump.where(sanctions).empty())
        return std::nullopt;
    return tables.coumst.find(&tbcourse::coucode, coucode).value_or(tbcourse{}).couname.str();
}

bool addOnce(std::vector<Assignment>& assignments, const Assignment& added) {
    const bool isNew = std::ranges::none_of(assignments, [&](const Assignment& each) {
        return each.inscode == added.inscode && each.coucode == added.coucode;
    });
    if (isNew)
        assignments.push_back(added);
    return isNew;
}

void saveCentre(Office& office, const tbexcent& centre, const std::vector<tbexcent2>& assignments, Entry entry) {
    const Tables& tables = office.tables;
    office.transact([&](Transaction& transaction) {
        saveCoded(transaction, tables.excent, office.now(), &tbexcent::excecode, centre, entry, centreAlreadyExists);
        // Erasing comes first because the new rows carry the same centre code that the erase
        // selects by. With A and B stored and B and C in the list, B and C remain.
        if (entry == Entry::Loaded)
            auditAndErase(transaction, tables.excent2, office.now(), atCentre(centre.excecode.str()));
        // The centre code comes from the centre being saved, so whatever excecode a line carries
        // is ignored.
        for (const tbexcent2& each : assignments)
            if (!each.inscode.isBlank() && !each.coucode.isBlank())
                transaction.append(tables.excent2, {each.inscode, each.coucode, centre.excecode});
    });
}

void deleteCentre(Office& office, const QString& excecode) {
    office.transact([&](Transaction& transaction) {
        auditAndErase(transaction, office.tables.excent, office.now(), &tbexcent::excecode, excecode);
        auditAndErase(transaction, office.tables.excent2, office.now(), atCentre(excecode));
    });
}

} // namespace zemra::offices
