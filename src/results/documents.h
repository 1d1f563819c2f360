#pragma once

// Which results go into which document, and what every document says of them.

#include "data/tables.h"

namespace zemra::results {

// An examination, or the part of it in one region, district, institute or course.
// An empty month or code takes them all.
struct Selection {
    QString excmonth;
    int exyear = 0;
    QString regcode, discode, inscode, coucode;

    template <class Result>
    bool takes(const Result& row) const {
        return row.regcode.matches(regcode) && row.discode.matches(discode) && row.inscode.matches(inscode)
               && row.coucode.matches(coucode) && row.excmonth.matches(excmonth) && row.exyear == exyear;
    }
};

struct Totals {
    int maximum = 0, minimum = 0;
    int obtained = 0; // with the marks of condoned papers
};

// Summed from one student's papers, because the stored totals are blank above 999.
Totals totalsOf(const List<tbresult>& papers);

// Even with its grace and condonation marks.
bool isBelowMinimum(const tbresult& paper);

// Students by their status. One without a status has only appeared.
struct Headcount {
    int appeared = 0, passed = 0, failed = 0, withheld = 0;

    void add(std::string_view stdstatus);
    Headcount& operator+=(const Headcount& other);
    int markSheets() const { return passed + failed; }
    int certificates() const { return passed; }
};

// These are all paper rows, in seat order.
List<tbresult> gazettePapers(const Tables& tables, const Selection& selection);
List<tbresult> revaluedPapers(const Tables& tables, const Selection& selection);
// A withheld result gets no mark sheet.
List<tbresult> markSheets(const Tables& tables, const Selection& selection);

// Every student's result, by institute.
List<tbresult2> studentResults(const Tables& tables, const Selection& selection);

struct CertificateSet {
    List<tbresult2> results; // of those who passed, in seat order
    Groups<tbresult> papers; // by seat, for the totals
};

CertificateSet certificates(const Tables& tables, const Selection& selection);
CertificateSet revaluedCertificates(const Tables& tables, const Selection& selection);

} // namespace zemra::results
