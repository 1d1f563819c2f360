#pragma once

// The DDs and challans by which institutes pay the examination fees.

#include "data/audit.h"

namespace zemra::enrolment {

// A payment with the names that go with its codes; a name is blank when its master lacks the code.
struct Fee : tbddinst {
    Text<"regname", 25> regname;
    Text<"disname", 25> disname;
    Text<"insname", 80> insname;
};

// In the order given.
List<Fee> namedFees(const Tables& tables, const List<tbddinst>& payments);

} // namespace zemra::enrolment
