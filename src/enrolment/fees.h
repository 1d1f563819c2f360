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

// By institute. An empty code takes every institute.
List<Fee> feesOf(const Tables& tables, const QString& inscode);

// The examination that fees are paid for.
struct FeePeriod {
    Text<"adcmonth", 10> adcmonth;
    Number<"admonth", 2> admonth;
    Number<"adyear", 4> adyear;
};

// The institute that pays, and for which examination.
struct FeeHeader : FeePeriod {
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
    Text<"talcode", 3> talcode;
};

struct Draft {
    Text<"ddno", 12> ddno;
    Date<"dddate"> dddate;
    Text<"bankname", 35> bankname;
    Text<"bankbranch", 15> bankbranch;
    Decimal<"ddamt", 12> ddamt;
};

struct FeeLine : Draft {
    // Of a stored line that is for another examination than the header's. Saving must not re-date it.
    std::optional<FeePeriod> ownPeriod;
    int srno = 0;
};

// All the payments of one institute are loaded, rewritten and deleted together.
struct FeeGroup {
    FeeHeader header;
    std::vector<FeeLine> lines;
};

Hundredths totalOf(const std::vector<FeeLine>& lines);

// The header is that of the first payment. There are no lines if the institute has paid nothing.
FeeGroup feeGroupOf(const Tables& tables, const QString& inscode);
// Lines without a DD number are left out. New lines join those that the institute has; loaded ones replace them.
void saveFees(Office& office, const FeeGroup& group, Entry entry);
void deleteFees(Office& office, const QString& inscode);

// Students of every admission and examination, by entry type.
struct Headcount {
    int newStudents = 0, exStudents = 0, alreadyEnrolled = 0, regular = 0;
};

// An empty code counts every institute.
Headcount headcountOf(const Tables& tables, const QString& inscode);

} // namespace zemra::enrolment
