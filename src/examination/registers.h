#pragma once

// Who holds which number: the lines of the enrolment register, and the rows that hall tickets are printed from.

#include "data/tables.h"

namespace zemra::examination {

// A name is blank when its master lacks the code.
struct EnrolmentLine {
    Number<"srno", 6> srno;
    Text<"enno", 10> enno;
    Text<"enid", 10> enid;
    Text<"discode", 2> discode;
    Text<"disname", 25> disname;
    Text<"apsname", 25> apsname;
    Text<"apfname", 25> apfname;
    Text<"apfhname", 25> apfhname;
    Text<"apsnamem", 40> apsnamem;
    Text<"apfnamem", 40> apfnamem;
    Text<"apfhnamem", 40> apfhnamem;
    Text<"inscode", 6> inscode;
    Text<"insname", 80> insname;
    Number<"adyear", 4> adyear;
    Text<"adcmonth", 10> adcmonth;
    Text<"coucode", 6> coucode;
    Text<"couname", 60> couname;
    Text<"apphoto", 40> apphoto;
    Text<"apsing", 40> apsing;
    Text<"durname", 12> durname;
};

// A line for each student, counted from 1. A numbering run lists its students by their English names alone.
enum class Names { English, Both };
List<EnrolmentLine> enrolmentLines(const Tables& tables, const List<tbentran>& students, Names names = Names::Both);

// An empty text takes them all. A district wins over a taluka, of whose code only two characters count.
struct TicketFilter {
    int exyear = 0;
    QString excmonth;
    QString discode;
    QString talcode;
};

// The papers that stand on hall tickets, which term work and papers cleared earlier do not. Of every exam period.
List<tbhalltk> ticketPapers(const Tables& tables);
// Those that pass the filter, by district and seat.
List<tbhalltk> ticketPapers(const Tables& tables, const TicketFilter& filter);

// The papers of each seat, in the order of the seats.
std::vector<List<tbhalltk>> bySeat(const List<tbhalltk>& papers);
// The papers of two seats at a time, as they go to the printer; the last may be alone.
std::vector<List<tbhalltk>> printPairs(const List<tbhalltk>& papers);

} // namespace zemra::examination
