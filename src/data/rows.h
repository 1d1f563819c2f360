#pragma once

// The rows of the data folder. Names, order and widths are the file format that every office shares.

#include "dbf/fields.h"

namespace zemra {

using dbf::Date;
using dbf::DateTime;
using dbf::Decimal;
using dbf::Hundredths;
using dbf::Number;
using dbf::Text;

// A user, with the password scrambled.
struct qvpass {
    Text<"uname", 6> uname;
    Text<"upass", 50> upass;
};

// An entry code that this installation accepts.
struct qvlogin {
    Text<"entcode", 6> entcode;
    Text<"enttype", 2> enttype;
};

struct tbregion {
    Text<"regcode", 2> regcode;
    Text<"regname", 25> regname;
};

struct tbdistrict {
    Text<"regcode", 2> regcode;
    Text<"discode", 2> discode;
    Text<"disname", 25> disname;
};

// A sub-district.
struct tbtaluka {
    Text<"regcode", 2> regcode;
    Text<"discode", 2> discode;
    Text<"talcode", 3> talcode;
    Text<"talname", 25> talname;
};

// An institute.
struct tbintmst {
    Text<"regcode", 2> regcode;
    Text<"discode", 2> discode;
    Text<"talcode", 3> talcode;
    Text<"inscode", 6> inscode;
    Text<"instype", 2> instype;
    Text<"insname", 80> insname;
    Text<"insadd1", 35> insadd1;
    Text<"insadd2", 35> insadd2;
    Text<"insadd3", 35> insadd3;
    Text<"actclo", 1> actclo; // "A" active, "C" closed
};

struct tbcourse {
    Text<"coucode", 6> coucode;
    Text<"couname", 80> couname;
    Text<"durname", 12> durname;
    Number<"durmonth", 2> durmonth;
    Text<"note", 25> note;
};

// A subject paper. It has no code: course, subject name and type together identify it, here and in every copy.
struct tbcourse2 {
    Text<"coucode", 6> coucode;
    Text<"subname", 65> subname;
    Text<"typecode", 2> typecode;
    Number<"maxmarks", 3> maxmarks;
    Number<"minmarks", 3> minmarks;
};

// A course sanctioned to an institute.
struct tbintcou {
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"talcode", 3> talcode;
    Text<"regcode", 2> regcode;
    Text<"coucode", 6> coucode;
    Number<"intake", 3> intake;
};

// An institute that a district proposes, under its provisional code.
struct tbnewint : tbintmst {
    Text<"secyn", 1> secyn;
    Text<"newcode", 6> newcode; // the permanent code, once uploaded
};

// A course of a proposed institute.
struct tbnewcou : tbintcou {
    Text<"secyn", 1> secyn; // "Y" sanctioned
    Text<"newcode", 6> newcode;
};

struct tbduration {
    Text<"durname", 12> durname;
    Number<"durmonth", 2> durmonth;
};

// A month.
struct tbmotmst {
    Text<"scmonth", 10> scmonth;
    Number<"smonth", 2> smonth;
};

// A paper type.
struct tbtype {
    Text<"typecode", 2> typecode;
    Text<"typename", 10> typename_;
};

// A category (CT), qualification (EQ), handicap (HD) or minority (MN).
struct tbcatmst {
    Text<"catcode", 4> catcode;
    Text<"catname", 20> catname;
};

// A paper in the time table.
struct tbextmst {
    Number<"exyear", 4> exyear;
    Number<"exmonth", 2> exmonth;
    Text<"excmonth", 10> excmonth;
    Date<"exdate"> exdate;
    Text<"coucode", 6> coucode;
    Text<"subname", 65> subname;
    Text<"typecode", 2> typecode;
    Text<"extime", 25> extime;
};

// A student: one enrolment-cum-examination form.
struct tbentran {
    Text<"ferptno", 10> ferptno; // fee receipt
    Text<"enid", 10> enid;       // the form id, by which every office knows the student
    Date<"addate"> addate;
    Number<"admonth", 2> admonth;
    Number<"adyear", 4> adyear;
    Text<"durname", 10> durname;
    Text<"coucode", 6> coucode;
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
    Text<"talcode", 3> talcode;
    Text<"catcode", 4> catcode;
    Text<"edqcode", 4> edqcode;
    Text<"hadcode", 4> hadcode;
    Text<"mincode", 4> mincode;
    Text<"apsex", 1> apsex;
    Text<"apsname", 25> apsname;   // surname
    Text<"apfname", 25> apfname;   // first name
    Text<"apfhname", 25> apfhname; // father or husband
    Text<"apmoname", 25> apmoname; // mother
    Text<"apadd1", 40> apadd1;     // permanent address
    Text<"apadd2", 40> apadd2;
    Text<"apadd3", 40> apadd3;
    Text<"apcity", 15> apcity;
    Text<"aptaluka", 15> aptaluka;
    Text<"apdist", 15> apdist;
    Text<"appin", 15> appin;
    Text<"apsnamem", 40> apsnamem; // the names in the regional language
    Text<"apfnamem", 40> apfnamem;
    Text<"apfhnamem", 40> apfhnamem;
    Text<"apmonamem", 40> apmonamem;
    Text<"apadd1m", 40> apadd1m; // correspondence address
    Text<"apadd2m", 40> apadd2m;
    Text<"apadd3m", 40> apadd3m;
    Text<"apcitym", 15> apcitym;
    Text<"aptalukam", 15> aptalukam;
    Text<"apdistm", 15> apdistm;
    Text<"appinm", 15> appinm;
    Text<"apphoto", 40> apphoto;
    Text<"apsing", 40> apsing; // path of the signature
    Text<"enno", 10> enno;     // enrolment number
    Text<"entype", 2> entype;
    Text<"seatno", 10> seatno;
    Text<"pmyn", 1> pmyn; // passed from this state
    Date<"apdob"> apdob;
    Text<"adcmonth", 10> adcmonth;
    Date<"ennogedt"> ennogedt;
    Date<"seatgedt"> seatgedt;
    Text<"expdata", 1> expdata;
    DateTime<"expdate"> expdate;
    Text<"impdata", 1> impdata;
    DateTime<"impdate"> impdate;
    Text<"geresult", 1> geresult; // "Y" once the result is computed
    Text<"excmonth", 10> excmonth;
    Number<"exmonth", 2> exmonth;
    Number<"exyear", 4> exyear;
};

// A paper of a student, with the earlier attempt of an ex-student.
struct tbentran2 {
    Number<"rexyear", 4> rexyear;
    Number<"rexmonth", 2> rexmonth;
    Text<"coucode", 6> coucode;
    Text<"subname", 65> subname;
    Number<"pexyear", 4> pexyear;
    Number<"pexmonth", 2> pexmonth;
    Number<"marksobt", 3> marksobt;
    Text<"clearyn", 1> clearyn; // "Y" cleared earlier
    Text<"enid", 10> enid;
    Text<"enno", 10> enno;
    Text<"exseatno", 10> exseatno;
    Text<"typecode", 2> typecode;
    Number<"exmonth", 2> exmonth;
    Number<"exyear", 4> exyear;
};

// A DD or challan of an institute. Despite their names, the first three fields hold the exam period.
struct tbddinst {
    Text<"adcmonth", 10> adcmonth;
    Number<"admonth", 2> admonth;
    Number<"adyear", 4> adyear;
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
    Text<"talcode", 3> talcode;
    Text<"ddno", 12> ddno;
    Date<"dddate"> dddate;
    Text<"bankname", 35> bankname;
    Text<"bankbranch", 15> bankbranch;
    Decimal<"ddamt", 12> ddamt;
    DateTime<"expdate"> expdate;
    Text<"expdata", 1> expdata;
};

// An exam centre.
struct tbexcent {
    Text<"excmonth", 10> excmonth;
    Number<"exmonth", 2> exmonth;
    Number<"exyear", 4> exyear;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
    Text<"excecode", 10> excecode;
    Text<"excename", 40> excename;
};

// The centre at which an institute's students of a course write.
struct tbexcent2 {
    Text<"inscode", 6> inscode;
    Text<"coucode", 6> coucode;
    Text<"excecode", 10> excecode;
};

// The question-paper packets that a district needs for a course.
struct tbqupack {
    Text<"excmonth", 10> excmonth;
    Number<"exmonth", 2> exmonth;
    Number<"exyear", 4> exyear;
    Text<"discode", 2> discode;
    Text<"regcode", 2> regcode;
    Text<"coucode", 6> coucode;
    Number<"pk5", 3> pk5;
    Number<"pk10", 3> pk10;
    Number<"pk20", 3> pk20; // packets of 25
    Number<"pk50", 3> pk50;
    Number<"pk100", 3> pk100;
};

// A hall-ticket row: one paper of one seat, and later its marks.
struct tbhalltk {
    Text<"enno", 10> enno;
    Text<"seatno", 10> seatno;
    Text<"apsname", 25> apsname;
    Text<"apfname", 25> apfname;
    Text<"apfhname", 25> apfhname;
    Number<"marksobt", 3> marksobt; // from an earlier examination
    Text<"clearyn", 1> clearyn;
    Text<"inscode", 6> inscode;
    Text<"insname", 80> insname;
    Text<"discode", 2> discode;
    Text<"disname", 25> disname;
    Text<"excecode", 10> excecode;
    Text<"excename", 40> excename;
    Text<"coucode", 6> coucode;
    Text<"couname", 80> couname;
    Text<"apphoto", 40> apphoto;
    Text<"apsing", 40> apsing;
    Date<"exdate"> exdate;
    Text<"extime", 25> extime;
    Text<"subname", 65> subname;
    Text<"typecode", 2> typecode;
    Text<"typename", 10> typename_;
    Number<"maxmarks", 3> maxmarks;
    Number<"minmarks", 3> minmarks;
    Number<"obtmarks", 3> obtmarks;
    Text<"remark1", 30> remark1; // "AB" absent, "NR" withheld
    Text<"remark2", 30> remark2;
    Text<"regcode", 2> regcode;
    Text<"talcode", 2> talcode; // the first two characters only
    Number<"exyear", 4> exyear;
    Text<"excmonth", 10> excmonth;
    Number<"gblmarks", 2> gblmarks; // grace marks
};

// An export or import run.
struct tbepdtlg {
    DateTime<"expdate"> expdate;
    Text<"inscode", 6> inscode;
    Text<"regcode", 2> regcode;
    Text<"discode", 2> discode;
    Text<"talcode", 3> talcode;
    Number<"newexp", 4> newexp;
    Number<"overexp", 4> overexp;
    DateTime<"impdate"> impdate;
};

// The result of one paper, with the student's totals repeated on each.
struct tbresult {
    Text<"enno", 10> enno;
    Text<"seatno", 10> seatno;
    Text<"enid", 10> enid;
    Text<"apsname", 25> apsname;
    Text<"apfname", 25> apfname;
    Text<"apfhname", 25> apfhname;
    Text<"entype", 2> entype;
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"coucode", 6> coucode;
    Text<"couname", 80> couname;
    Text<"subname", 65> subname;
    Text<"typecode", 2> typecode;
    Number<"exmonth", 2> exmonth;
    Number<"maxmarks", 3> maxmarks;
    Number<"minmarks", 3> minmarks;
    Number<"obtmarks", 3> obtmarks; // grace marks included
    Text<"regcode", 2> regcode;
    Text<"talcode", 2> talcode;
    Number<"exyear", 4> exyear;
    Text<"excmonth", 10> excmonth;
    Number<"gblmarks", 2> gblmarks;
    Number<"totalmax", 3> totalmax;
    Number<"totalmin", 3> totalmin;
    Number<"totalobt", 3> totalobt;
    Decimal<"stdper", 5> stdper;
    Text<"stdgrade", 15> stdgrade;
    Number<"condmark", 2> condmark;
    Text<"condsing", 1> condsing;
    Number<"condgrade", 2> condgrade;
    Text<"condtot", 3> condtot;
    Text<"stdstatus", 3> stdstatus;
    Text<"remark1", 30> remark1;
    Text<"durname", 12> durname;
    Text<"reval", 1> reval;
    Number<"oobtmrk", 3> oobtmrk; // the marks before the first re-valuation
    Number<"marksobt", 3> marksobt;
    Text<"clearyn", 1> clearyn;
};

// The result of one student.
struct tbresult2 {
    Text<"enno", 10> enno;
    Text<"seatno", 10> seatno;
    Text<"enid", 10> enid;
    Text<"inscode", 6> inscode;
    Text<"discode", 2> discode;
    Text<"coucode", 6> coucode;
    Number<"exmonth", 2> exmonth;
    Text<"regcode", 2> regcode;
    Text<"talcode", 2> talcode;
    Number<"exyear", 4> exyear;
    Text<"excmonth", 10> excmonth;
    Number<"totalmax", 3> totalmax;
    Number<"totalmin", 3> totalmin;
    Number<"totalobt", 3> totalobt;
    Decimal<"stdper", 5> stdper;
    Text<"stdgrade", 15> stdgrade;
    Number<"condgrade", 2> condgrade;
    Text<"stdstatus", 3> stdstatus;
    Text<"certino", 10> certino;
    Text<"reval", 1> reval;
};

// The values of `typecode`.
namespace paperType {
inline constexpr auto theory = "01";
inline constexpr auto practical = "02";
inline constexpr auto termWork = "03";
inline constexpr auto continuousEvaluation = "04";
inline constexpr auto oral = "05";
inline constexpr auto kdph = "06"; // must be passed, but counts in no total
} // namespace paperType

// The values of `entype`.
namespace entryType {
inline constexpr auto newStudent = "NW";
inline constexpr auto alreadyEnrolled = "AE";
inline constexpr auto regular = "RE";
inline constexpr auto exStudent = "EX";
} // namespace entryType

} // namespace zemra
