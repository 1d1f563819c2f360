#pragma once

// What an exam centre is sent: who attends each paper, and who sits there at all. An empty filter takes them all.

#include "data/tables.h"
#include "data/year_and_month.h"

namespace zemra::examination {

struct AttendanceFilter {
    bool theory = true; // or the papers of every other type
    int exyear = 0;
    QString excmonth;
    QString excecode;
    QString discode;
};

// The papers still to be taken, by institute, course and subject.
List<tbhalltk> attendance(const Tables& tables, const AttendanceFilter& filter);

// A student at a centre, whose exam period, region and district these are.
// A name is blank when its master lacks the code.
struct CentreLine : tbexcent {
    int srno = 0; // within the centre
    Text<"regname", 25> regname;
    Text<"disname", 25> disname;
    Text<"inscode", 6> inscode;
    Text<"insname", 80> insname;
    Text<"coucode", 6> coucode;
    Text<"couname", 65> couname;
    Text<"seatno", 10> seatno;
    Text<"adcmonth", 10> adcmonth;
    Number<"adyear", 4> adyear;
};

// The students, seated or not, of each assignment in turn whose course begins with `coucode`.
// With a month, only those who sit that exam.
List<CentreLine> centreLines(const Tables& tables, const QString& excecode, const QString& coucode, YearAndMonth exam);

// The lines of a district's centres, by institute and centre.
List<CentreLine> forPrinting(const List<CentreLine>& lines, const QString& discode);

} // namespace zemra::examination
