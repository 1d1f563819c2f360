#pragma once

// The papers that keep students from their results.

#include "data/progress.h"
#include "results/documents.h"

namespace zemra::results {

// A paper of a withheld student that stands at 0 marks.
bool isWithheldPaper(const tbresult& paper);
// Term work below its minimum, whatever became of the student.
bool isFailedTermWork(const tbresult& paper);

struct ExceptionList {
    bool (*takes)(const tbresult& paper);
    const char* progressText; // the institute's code follows it
};

inline constexpr ExceptionList withheldPapers{isWithheldPaper, "With Held Result     Institute :- "};
inline constexpr ExceptionList failedTermWork{isFailedTermWork, "Fail In Term Work       Institute :- "};

// The names of institute, course and district are those of the masters, and blank where a master lacks the code.
struct ListedPaper {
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

// By district.
List<ListedPaper> listedPapers(const Tables& tables, const ExceptionList& list, const Selection& selection,
                               const Progress& progress = {});

} // namespace zemra::results
