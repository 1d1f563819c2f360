#pragma once

#include "data/tables.h"

namespace zemra {

// Creates those of the four fixed lookups that are missing: durations, months, paper types and categories.
void createSeededTables(Transaction& transaction, const Tables& tables);

} // namespace zemra
