#pragma once

// How many students the head office must provide for.

#include "data/matrix.h"
#include "data/year_and_month.h"
#include "offices/packets.h"

namespace zemra::examination {

// A district's packet rows of one exam period, each beside the district's students who sit that course then.
List<offices::PacketLine> questionPaperIndent(const Tables& tables, const QString& discode, YearAndMonth exam);

// Every student of a region, whatever the batch or exam period: a row for each course, a column for each district.
Matrix coursesByDistrict(const Tables& tables, const QString& regcode);

} // namespace zemra::examination
