#pragma once

// Global marking is the board's uniform grace: one value for everyone who fails a theory paper. The report and the
// decision both go by the raw marks, whatever grace was given before.

#include "data/office.h"

namespace zemra::examination {

inline constexpr int mostGrace = 10;

// How the students of a course did in one theory paper.
struct PaperFigures {
    Text<"couname", 80> couname;
    Text<"subname", 65> subname;
    int totstd = 0;
    int totpass = 0;
    std::array<int, mostGrace + 1> failedBy{}; // by exactly so many marks

    int totfail() const { return totstd - totpass; }
    // Not a running sum: those who fail by less are not among them.
    int passingWith(int shortfall) const { return totpass + failedBy[shortfall]; }
    Hundredths percent(int students) const;
};

struct CourseFigures {
    List<PaperFigures> papers; // in the order first met, going by seat number
    int passcou = 0;           // students who passed every theory paper
    int failcou = 0;
};

// An empty month takes every month of the year.
CourseFigures theoryFigures(const Tables& tables, const QString& coucode, const QString& excmonth, int exyear);

struct GraceDecision {
    QString coucode, couname, subname, excmonth;
    int exyear = 0;
    int glbmark = 0; // 0 takes back what was given
};

// A student who was given grace.
struct Grace {
    Number<"exyear", 4> exyear;
    Text<"excmonth", 10> excmonth;
    Text<"coucode", 6> coucode;
    Text<"couname", 60> couname;
    Text<"subname", 65> subname;
    Number<"glbmark", 3> glbmark;
    Number<"obtmarks", 3> obtmarks;
    Text<"seatno", 10> seatno;
};

// Gives the value to everyone who fails the paper, by however much, and returns them by seat number. It is about one
// paper of one exam: without a month or a subject, nobody gets it.
List<Grace> giveGrace(Office& office, const GraceDecision& decision);

} // namespace zemra::examination
