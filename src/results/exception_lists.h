#pragma once

// The papers that keep students from their results.

#include "data/office.h"

namespace zemra::results {

// A paper of a withheld student that stands at 0 marks.
bool isWithheldPaper(const tbresult& paper);
// Term work below its minimum, whatever became of the student.
bool isFailedTermWork(const tbresult& paper);

// The names are those of the masters, and blank where a master lacks the code.
struct ListedPaper {
    Text<"excmonth", 10> excmonth; // as asked for, so blank for a whole year
    Number<"exyear", 4> exyear;
    Text<"inscode", 6> inscode;
    Text<"insname", 80> insname;
    Text<"coucode", 6> coucode;
    Text<"couname", 60> couname;
    Text<"discode", 2> discode;
    Text<"disname", 25> disname;
    Text<"apsname", 25> apsname;
    Text<"apfname", 25> apfname;
    Text<"apfhname", 25> apfhname;
    Text<"enno", 10> enno;
    Text<"seatno", 10> seatno;
    Text<"subname", 65> subname;
    Text<"remark1", 30> remark1;
};

struct ExceptionList {
    bool (*isListed)(const tbresult& paper);
    const char* progressText;
};

// By district, institute, course and seat. An empty month takes the whole year, and an empty course every course.
List<ListedPaper> listedPapers(const Tables& tables, const ExceptionList& list, const QString& month, int year,
                               const QString& coucode, const Progress& progress = {});

} // namespace zemra::results
