#include "enrolment/fees.h"

namespace zemra::enrolment {

List<Fee> namedFees(const Tables& tables, const List<tbddinst>& payments) {
    const Index regions(tables.regmst.all(), &tbregion::regcode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    return payments.map([&](const tbddinst& row) {
        return Fee{row, regions(row.regcode).regname, districts(row.discode).disname, institutes(row.inscode).insname};
    });
}

} // namespace zemra::enrolment
