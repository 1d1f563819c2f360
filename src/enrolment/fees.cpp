/*
 * Loads, names, saves and deletes the payments of institutes, and counts students by entry type.
 * Loading splits an institute's rows into one shared header and a line for each payment; saving
 * joins the two into full rows again. Saving and deleting each run in one transaction and pick
 * their rows by the same test as loading.
 */
#include "enrolment/fees.h"

namespace zemra::enrolment {
namespace {

// The lambda holds its own copy of the code, so it does not depend on the caller's string. It
// compares for equality, whereas `matches` in the listings lets an empty code take every
// institute.
auto paidBy(const QString& inscode) {
    return [inscode](const tbddinst& payment) { return payment.inscode == inscode; };
}

} // namespace

List<Fee> namedFees(const Tables& tables, const List<tbddinst>& payments) {
    // The masters are indexed once, before the loop over payments, so that no payment needs a
    // search through a whole table.
    const Index regions(tables.regmst.all(), &tbregion::regcode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    return payments.map([&](const tbddinst& row) {
        return Fee{row, regions(row.regcode).regname, districts(row.discode).disname, institutes(row.inscode).insname};
    });
}

List<Fee> feesOf(const Tables& tables, const QString& inscode) {
    const auto ofInstitute = [&](const tbddinst& payment) { return payment.inscode.matches(inscode); };
    return namedFees(tables, tables.ddinst.where(ofInstitute).orderedBy(&tbddinst::inscode));
}

Hundredths totalOf(const std::vector<FeeLine>& lines) {
    Hundredths total;
    for (const FeeLine& line : lines)
        total += line.ddamt.value();
    return total;
}

FeeGroup feeGroupOf(const Tables& tables, const QString& inscode) {
    const List<tbddinst> payments = tables.ddinst.where(paidBy(inscode));
    if (payments.empty())
        return {};
    FeeGroup group{rowFrom<FeeHeader>(payments.front())};
    for (const tbddinst& payment : payments) {
        group.lines.push_back({rowFrom<Draft>(payment)});
        // With a header of month 3, 2024, a payment for month 10, 2023 keeps its own period, while
        // one for month 3, 2024 takes the header's when saved.
        if (payment.admonth != group.header.admonth || payment.adyear != group.header.adyear)
            group.lines.back().ownPeriod = rowFrom<FeePeriod>(payment);
    }
    return group;
}

void saveFees(Office& office, const FeeGroup& group, Entry entry) {
    office.transact([&](Transaction& transaction) {
        // Erasing and appending share one transaction, so a failure between them leaves the old
        // payments in place.
        if (entry == Entry::Loaded)
            auditAndErase(transaction, office.tables.ddinst, office.now(), paidBy(group.header.inscode.str()));
        for (const FeeLine& line : group.lines)
            if (!line.ddno.isBlank())
                transaction.append(office.tables.ddinst,
                                   rowFrom<tbddinst, FeeHeader, FeePeriod, Draft>(
                                       group.header, line.ownPeriod.value_or(group.header), line));
    });
}

void deleteFees(Office& office, const QString& inscode) {
    office.transact([&](Transaction& transaction) {
        auditAndErase(transaction, office.tables.ddinst, office.now(), paidBy(inscode));
    });
}

Headcount headcountOf(const Tables& tables, const QString& inscode) {
    Headcount count;
    for (const tbentran& student : tables.entran.rows())
        if (student.inscode.matches(inscode)) {
            // Each comparison adds 1 or 0, and a student of some other entry type is counted
            // nowhere.
            count.newStudents += student.entype == entryType::newStudent;
            count.exStudents += student.entype == entryType::exStudent;
            count.alreadyEnrolled += student.entype == entryType::alreadyEnrolled;
            count.regular += student.entype == entryType::regular;
        }
    return count;
}

} // namespace zemra::enrolment
