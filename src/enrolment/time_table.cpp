/*
 * Reads, replaces and deletes the time table of a date. writtenOn() is the one test of what
 * belongs to a day, shared by reading, saving and deleting, so the three agree on the group.
 */
#include "enrolment/time_table.h"

namespace zemra::enrolment {
namespace {

// The date is captured by value because the test is used after this call has returned.
auto writtenOn(QDate exdate) {
    return [exdate](const tbextmst& paper) { return paper.exdate.value() == exdate; };
}

} // namespace

std::vector<Sitting> sittingsOn(const Tables& tables, QDate exdate) {
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    std::vector<Sitting> papers;
    for (const tbextmst& paper : tables.extmst.where(writtenOn(exdate)))
        papers.push_back({paper, courses(paper.coucode).couname});
    return papers;
}

bool hasSubject(const std::vector<Sitting>& papers, const QString& subname) {
    // Both names are trimmed, so blanks around a name do not hide a repeated subject.
    return std::ranges::any_of(
        papers, [&](const Sitting& paper) { return paper.subname.str().trimmed() == subname.trimmed(); });
}

void saveExamDay(Office& office, const tbextmst& day, const std::vector<Sitting>& papers, Entry entry) {
    office.transact([&](Transaction& transaction) {
        // The old rows go before the new are appended, as both carry the same date and the test
        // would erase the new ones too.
        if (entry == Entry::Loaded)
            auditAndErase(transaction, office.tables.extmst, office.now(), writtenOn(day.exdate.value()));
        for (const tbextmst& paper : papers)
            if (!paper.coucode.isBlank())
                transaction.append(office.tables.extmst, {day.exyear, day.exmonth, day.excmonth, day.exdate,
                                                          paper.coucode, paper.subname, paper.typecode, paper.extime});
    });
}

void deleteExamDay(Office& office, QDate exdate) {
    office.transact([&](Transaction& transaction) {
        auditAndErase(transaction, office.tables.extmst, office.now(), writtenOn(exdate));
    });
}

} // namespace zemra::enrolment
