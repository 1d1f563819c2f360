#pragma once

// Exam centres, and the institutes' courses whose students sit at them.

#include "data/audit.h"

namespace zemra::offices {

inline constexpr auto centreAlreadyExists = "Exam Center Coad Already Exist .....";

// A course of an institute at a centre; a name is blank when its master lacks the code.
struct Assignment : tbexcent2 {
    Text<"insname", 80> insname;
    Text<"couname", 80> couname;
};

// In stored order.
List<Assignment> assignmentsOf(const Tables& tables, const QString& excecode);

// The name of the course, if it is sanctioned to the institute.
std::optional<QString> sanctionedCourse(const Tables& tables, const QString& inscode, const QString& coucode);

// A centre has an institute's course once, though another centre may have it too. Returns whether it was added.
bool addOnce(std::vector<Assignment>& assignments, const Assignment& added);

// The assignments replace the stored ones; one without an institute or a course is left out.
// A new centre's code must be free in every district and exam period.
void saveCentre(Office& office, const tbexcent& centre, const std::vector<tbexcent2>& assignments, Entry entry);
void deleteCentre(Office& office, const QString& excecode);

} // namespace zemra::offices
