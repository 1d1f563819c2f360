#pragma once

// What the institutes have paid. Both the statement and the list cover every exam period.

#include "enrolment/fees.h"
#include "offices/scope.h"

namespace zemra::offices {

// The students of an institute or a district by entry type, beside its DDs and challans.
struct StatementRow {
    Text<"code", 6> code;
    Text<"name", 80> name;
    // Of its first student: an institute's exam period, a district's admission batch.
    Text<"adcmonth", 10> adcmonth;
    Number<"adyear", 4> adyear;
    tbregion region;
    tbdistrict district;
    size_t snw = 0, sex = 0, sae = 0, sre = 0;
    Hundredths ddamt;
};

// A row for each institute or district that has students, by code.
List<StatementRow> feeStatement(const Tables& tables, const Scope& scope);

// By institute; a region's by district first.
List<enrolment::Fee> feeList(const Tables& tables, const Scope& scope);

} // namespace zemra::offices
