#pragma once

#include "data/office.h"

namespace zemra::results {

// Declares the result of every student who has hall-ticket rows of the examination and no result yet, all or none.
// An empty month takes every month of the year.
void processResults(Office& office, const QString& month, int year, const Progress& progress = {});

} // namespace zemra::results
