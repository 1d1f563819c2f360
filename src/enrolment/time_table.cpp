#include "enrolment/time_table.h"

namespace zemra::enrolment {
namespace {

auto writtenOn(QDate exdate) {
    return [exdate](const tbextmst& paper) { return paper.exdate.value() == exdate; };
}

} // namespace

List<tbextmst> papersOn(const Tables& tables, QDate exdate) {
    return tables.extmst.where(writtenOn(exdate));
}

void saveExamDay(Office& office, const tbextmst& day, const std::vector<tbextmst>& papers, Entry entry) {
    office.transact([&](Transaction& transaction) {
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
