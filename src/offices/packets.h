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

} // namespace zemra::offices
