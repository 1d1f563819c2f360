/*
 * Prepares, checks and stores the question-paper packets of a district. freshPlan() derives its
 * rows from the students and storedPlan() reads the saved ones, and both pass through
 * packetLines() for names and student counts. On the way back underHeader() stamps the chosen
 * header on the lines and savePlan() writes them.
 */
#include "offices/packets.h"

namespace zemra::offices {
namespace {

List<tbentran> studentsOf(const Tables& tables, const QString& discode) {
    return tables.entran.where([&](const tbentran& student) { return student.discode == discode; });
}

// Works in the caller's transaction, so that savePlan() can erase the old rows and append the new
// ones as a single change.
void erasePlan(Transaction& transaction, const Office& office, const QString& discode) {
    auditAndErase(transaction, office.tables.qupack, office.now(),
                  [&](const tbqupack& row) { return row.discode == discode; });
}

} // namespace

// Builds the indexes and groups once, so each row costs a few lookups and not a scan of the
// tables. A course that none of the given students follow gets a count of 0.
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

List<PacketLine> packetLines(const Tables& tables, const List<tbqupack>& rows, const QString& discode) {
    return packetLines(tables, rows, studentsOf(tables, discode));
}

List<PacketLine> freshPlan(const Tables& tables, const PlanHeader& header) {
    const List<tbentran> students = studentsOf(tables, header.discode.str());
    std::vector<tbqupack> rows;
    for (const List<tbentran>& course : students.orderedBy(&tbentran::coucode).runsOf(&tbentran::coucode)) {
        // One row per run of equal course codes: students on A, A and B give two rows, later
        // counted as 2 and 1. The header then fills in the fields it shares with the row.
        rows.push_back({.coucode = course.front().coucode, .pk5 = 0, .pk10 = 0, .pk20 = 0, .pk50 = 0, .pk100 = 0});
        dbf::copyFields(header, rows.back());
    }
    return packetLines(tables, rows, students);
}

List<PacketLine> storedPlan(const Tables& tables, const QString& discode) {
    const auto inDistrict = [&](const tbqupack& row) { return row.discode == discode; };
    return packetLines(tables, tables.qupack.where(inDistrict), discode);
}

// toInt() returns 0 for text that is no number, so isNumber is what tells "abc" from a real 0. An
// empty cell skips the conversion, which would reject it. "0" and "999" pass; "-1", "1000" and
// "12a" are refused.
int packetCount(const QString& typed) {
    bool isNumber = true;
    const int count = typed.isEmpty() ? 0 : typed.toInt(&isNumber);
    if (!isNumber || count < 0 || count > 999)
        throw Refusal("Packets Should Be From 0 To 999 ..... ");
    return count;
}

// Each row is a copy, so lines.front() keeps its old period throughout and the comparison stays
// valid. If the first line is of month 5 of 2010 and the header says month 4 of 2011, lines of
// 5/2010 move to 4/2011 while one of 10/2010 stays; the region is replaced in both. An empty list
// never reaches front().
List<tbqupack> underHeader(const PlanHeader& header, const List<PacketLine>& lines) {
    return lines.map([&](tbqupack row) {
        if (row.exyear == lines.front().exyear && row.exmonth == lines.front().exmonth)
            dbf::copyFields(header, row);
        row.regcode = header.regcode;
        return row;
    });
}

// The discode argument selects what is erased, while each appended row is stored under the
// district it carries itself.
void savePlan(Office& office, const QString& discode, const List<tbqupack>& rows, Entry entry) {
    office.transact([&](Transaction& transaction) {
        if (entry == Entry::Loaded)
            erasePlan(transaction, office, discode);
        for (const tbqupack& row : rows)
            if (!row.coucode.isBlank())
                transaction.append(office.tables.qupack, row);
    });
}

void deletePlan(Office& office, const QString& discode) {
    office.transact([&](Transaction& transaction) { erasePlan(transaction, office, discode); });
}

} // namespace zemra::offices
