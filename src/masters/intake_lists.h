#pragma once

#include "data/tables.h"

namespace zemra::masters {

// A sanctioned course with the names that go with its codes; a name is blank when its master lacks the code.
struct Intake : tbintcou {
    Text<"disname", 25> disname;
    Text<"insname", 80> insname;
    Text<"couname", 80> couname;
};

// In stored order; an empty code takes every district.
List<Intake> sanctionedIntake(const Tables& tables, const QString& discode = {});

} // namespace zemra::masters
