#include "masters/intake_lists.h"

namespace zemra::masters {

List<Intake> sanctionedIntake(const Tables& tables, const QString& discode) {
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const auto inDistrict = [&](const tbintcou& row) { return row.discode.matches(discode); };
    return tables.intcoump.where(inDistrict).map([&](const tbintcou& row) {
        return Intake{row, districts(row.discode).disname, institutes(row.inscode).insname,
                      courses(row.coucode).couname};
    });
}

} // namespace zemra::masters
