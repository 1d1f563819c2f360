#pragma once

#include "data/office.h"
#include "offices/packets.h"
#include "report/report.h"

namespace zemra::offices::reports {

// A district's packet plan, or the head office's indent for it, by exam period.
report::Report qvdlqupr(const Office& office, const QString& mtital, const List<PacketLine>& lines);

} // namespace zemra::offices::reports
