#include "offices/packets.h"

namespace zemra::offices {

List<PacketLine> packetLines(const Tables& tables, const List<tbqupack>& rows, const List<tbentran>& students) {
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const Index regions(tables.regmst.all(), &tbregion::regcode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const Groups following(students, &tbentran::coucode);
    return rows.map([&](const tbqupack& row) {
        return PacketLine{row, courses(row.coucode).couname, regions(row.regcode).regname,
                          districts(row.discode).disname, following(row.coucode).size()};
    });
}

} // namespace zemra::offices
