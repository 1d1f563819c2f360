#pragma once

// Question-paper packets. A district's plan is all its rows, whatever their exam periods.

#include "data/audit.h"

namespace zemra::offices {

// A course of a plan, beside the students who need its papers. A name is blank when its master lacks the code.
struct PacketLine : tbqupack {
    Text<"couname", 60> couname;
    Text<"regname", 25> regname;
    Text<"disname", 25> disname;
    size_t students = 0;
};

// A line for each row, counting those of `students` who follow its course.
List<PacketLine> packetLines(const Tables& tables, const List<tbqupack>& rows, const List<tbentran>& students);
// The same, counting the district's students of every batch and examination.
List<PacketLine> packetLines(const Tables& tables, const List<tbqupack>& rows, const QString& discode);

// What a clerk chooses once for a whole plan.
struct PlanHeader {
    Text<"excmonth", 10> excmonth;
    Number<"exmonth", 2> exmonth;
    Number<"exyear", 4> exyear;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
};

// A line without packets for each course that the district's students follow, by course code.
List<PacketLine> freshPlan(const Tables& tables, const PlanHeader& header);
// In stored order.
List<PacketLine> storedPlan(const Tables& tables, const QString& discode);

// Refuses what the field could not hold. An empty cell is no packets.
int packetCount(const QString& typed);

// The lines as they are to be stored. The header's period is that of the first line and its like: lines of another
// examination keep their own, or their packets would be added to this examination's indent.
List<tbqupack> underHeader(const PlanHeader& header, const List<PacketLine>& lines);

// A loaded plan replaces the district's rows and a new one stands beside them. A row without a course is left out.
void savePlan(Office& office, const QString& discode, const List<tbqupack>& rows, Entry entry);
void deletePlan(Office& office, const QString& discode);

} // namespace zemra::offices
