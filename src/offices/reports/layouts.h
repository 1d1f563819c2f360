#pragma once

#include "data/office.h"
#include "offices/centres.h"
#include "offices/fee_statements.h"
#include "offices/packets.h"
#include "report/report.h"

namespace zemra::offices::reports {

// A district's packet plan, or the head office's indent for it, by exam period.
report::Report qvdlqupr(const Office& office, const QString& mtital, const List<PacketLine>& lines);

// An exam centre with the courses assigned to it.
report::Report qvdlexce(const Office& office, const tbexcent& centre, const List<Assignment>& assignments);

// The student register with photographs, by institute and course.
report::Report qvhstudent(const Office& office, const QString& mtital, const List<tbentran>& students);

// The fee statement of a district, and of a region.
report::Report qvdlddir(const Office& office, const List<StatementRow>& rows);
report::Report qvrgdddr(const Office& office, const List<StatementRow>& rows);

// A region's DDs and challans, by district and institute.
report::Report qvrgddar(const Office& office, const List<enrolment::Fee>& rows);

} // namespace zemra::offices::reports
