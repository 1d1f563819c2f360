#pragma once

// A district proposes institutes under codes of its own. The head office imports the proposal, sanctions its courses,
// and uploads the institutes into the masters under permanent codes.

#include "data/exchange_log.h"

namespace zemra::masters {

// What is read of a district's file <code>_INT.dbf. Its file <code>_ICM.dbf has the fields of `tbintcou`.
struct ProposedInstitute {
    Text<"regcode", 2> regcode;
    Text<"discode", 2> discode;
    Text<"talcode", 3> talcode;
    Text<"inscode", 6> inscode;
    Text<"insname", 80> insname;
    Text<"insadd1", 35> insadd1;
    Text<"insadd2", 35> insadd2;
    Text<"insadd3", 35> insadd3;
    Text<"actclo", 1> actclo;
};

// A row of an import's run copy.
struct ImportedInstitute : ProposedInstitute {
    DateTime<"impdate"> impdate;
};

struct ProposalImport {
    RunCounts counts;
    List<ImportedInstitute> runCopy;
};

QString instituteFile(const QString& discode);
// An institute proposed before is overwritten, and its courses are replaced, sanctioned or not.
ProposalImport importProposal(Office& office, const QString& discode);

struct ProposedCourse : tbnewcou {
    Text<"insname", 80> insname;
    Text<"couname", 60> couname;
};

// By institute and course, those already uploaded included.
List<ProposedCourse> proposedCourses(const Tables& tables, const QString& discode);
// Stores the flags of a list that proposedCourses gave.
void saveSanctions(Office& office, const List<ProposedCourse>& courses);

struct UploadedCourse {
    Text<"inscode", 6> inscode;
    Text<"oinscode", 6> oinscode; // the provisional code
    Text<"insname", 80> insname;
    Text<"coucode", 6> coucode;
    Text<"couname", 60> couname;
};

struct Upload {
    std::vector<UploadedCourse> courses;
    QStringList fullDistricts; // whose institutes must wait, because the serials have run out
};

// Every institute with a sanctioned course that has no code yet enters the masters, even if it has before.
Upload uploadSanctioned(Office& office);

} // namespace zemra::masters
