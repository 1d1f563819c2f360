/*
 * Derives what an enrolment form needs, such as the next form id, the proposed exam and the papers
 * of a course, and stores or deletes the student together with the papers. Saving checks the
 * required fields first. Then, in one transaction, it appends a student under an id from Roll, or
 * audits and changes the stored one, and appends the typed papers. On a change the old papers are
 * marked deleted beforehand, so the typed list replaces them as a whole. Roll selects its students
 * once, when built, and answers from that selection.
 */
#include "enrolment/students.h"

#include <map>

namespace zemra::enrolment {
namespace {

constexpr int lastSerial = 9999;

// Kind 'P' and form id AB12340007 give \ZEMRA\PHOTO\PAB12340007.JPG. The brackets are needed:
// without them the char would be added to the literal's address instead of being joined to the
// text.
QString picturePath(char kind, const QString& enid) {
    return "\\ZEMRA\\PHOTO\\" + (kind + enid) + ".JPG";
}

// A new student's enrolment number is the head office's to give, so the form neither audits it nor hands it on.
bool numberIsOnForm(const tbentran& student) {
    return student.entype != entryType::newStudent;
}

void requireComplete(const tbentran& student) {
    static const std::map<Missing, QString> messages{
        {Missing::admissionMonth, "Month & Year Of Admission Should Not Be Empty ..... "},
        {Missing::firstName, "Applicant First Name Code Should Not Be Empty ..... "},
        {Missing::institute, "Institute Code Should Not Be Empty ..... "},
        {Missing::course, "Couse Should Not Be Empty ..... "}};
    // Each value of Missing needs its text in the map. For one without, at() would throw
    // std::out_of_range in place of the Refusal.
    if (const auto missing = missingFrom(student))
        throw Refusal(messages.at(*missing));
}

// Audits the student and the papers, and marks the papers deleted. Returns the student's row.
const tbentran& auditStored(Transaction& transaction, const Office& office, const QString& enid) {
    const tbentran& stored = loadedRow(transaction.edit(office.tables.entran), &tbentran::enid, enid);
    // The number is blanked in a copy, because the stored row must keep it and is handed back for
    // the caller to change or erase.
    tbentran audited = stored;
    if (!numberIsOnForm(stored))
        audited.enno = {};
    auditCopy(transaction, office.tables.entran, audited, office.now());
    auditAndErase(transaction, office.tables.entran2, office.now(),
                  [&](const tbentran2& paper) { return paper.enid == stored.enid; });
    return stored;
}

tbentran addStudent(Transaction& transaction, const Tables& tables, tbentran student) {
    // saveStudent() has refused a blank institute by now. With one, Roll would take the students
    // of the whole board.
    const auto enid = Roll(tables, student.inscode.str()).nextFormId();
    if (!enid)
        throw Refusal(QString("This Institute Has Used Its Last Form Number, %1 ..... ").arg(lastSerial));
    // Whatever id was typed is replaced, and both picture paths are made from the new one so that
    // they agree with it.
    student.enid = *enid;
    student.apphoto = photographPath(*enid);
    student.apsing = signaturePath(*enid);
    transaction.append(tables.entran, student);
    return student;
}

tbentran changeStudent(Transaction& transaction, const Office& office, const tbentran& typed) {
    // Fields are copied unless they are named here, so a new field that an office fills in must be
    // added to this list, or the form would overwrite it.
    static const dbf::FieldCopier<tbentran> copyTyped(dbf::layoutOf<tbentran>().without(
        &tbentran::enno, &tbentran::ennogedt, &tbentran::seatno, &tbentran::seatgedt, &tbentran::expdata,
        &tbentran::expdate, &tbentran::impdata, &tbentran::impdate, &tbentran::geresult));
    // The audit must come before the change, or it would record the typed values instead of the
    // old ones.
    const tbentran& stored = auditStored(transaction, office, typed.enid.str());
    tbentran& student = transaction.edit(office.tables.entran).change(stored);
    copyTyped(typed, student);
    return student;
}

tbentran2 subjectRow(const tbentran& student, const tbentran2& paper) {
    tbentran2 row{.coucode = paper.coucode, .subname = paper.subname, .enid = student.enid, .typecode = paper.typecode};
    if (numberIsOnForm(student))
        row.enno = student.enno;
    // For other students these fields stay blank, even if the typed paper has them. The
    // re-examination period comes from the student, the earlier attempt from the paper.
    if (student.entype == entryType::exStudent) {
        row.rexmonth = student.admonth;
        row.rexyear = student.exyear;
        row.clearyn = paper.clearyn;
        row.exseatno = paper.exseatno;
        row.pexmonth = paper.pexmonth;
        row.pexyear = paper.pexyear;
        row.marksobt = paper.marksobt;
    }
    return row;
}

} // namespace

// The board counts days, not months, and goes by the first character of the duration: a course of six months that
// begins in March ends on 31 August, and one of two years is proposed for its own admission month.
ExamPeriod proposedExam(int admonth, int adyear, const QString& durname) {
    // Days can miss the month one expects: 365 days from 1 July 2023 end on 30 June 2024, because
    // of the leap day, and so give June.
    const int days = durname.startsWith('6') ? 183 : durname.startsWith('1') ? 365 : 0;
    // An admission month of 0 makes an invalid date, which stays invalid after addDays() and gives
    // month 0 and year 0.
    const QDate end = QDate(adyear, admonth, 1).addDays(days);
    return {end.month(), end.year()};
}

std::optional<SanctionedCourse> sanctionedCourse(const Tables& tables, const QString& inscode, const QString& coucode) {
    const auto sanctions = tables.intcoump.rows();
    // With an empty institute code several rows can match, and the intake is then that of the
    // first one met.
    const tbintcou* sanction =
        sanctions.first([&](const tbintcou& row) { return row.inscode.matches(inscode) && row.coucode == coucode; });
    if (!sanction)
        return std::nullopt;
    return SanctionedCourse{tables.coumst.find(&tbcourse::coucode, coucode).value_or(tbcourse{coucode}),
                            sanction->intake};
}

Papers papersOfCourse(const Tables& tables, const QString& coucode, const Papers& earlier) {
    const Index known(List<tbentran2>{earlier}, &tbentran2::coucode, &tbentran2::subname, &tbentran2::typecode);
    Papers papers;
    for (const tbcourse2& paper : tables.coumst2.rows())
        if (paper.coucode == coucode) {
            // A paper found in the earlier list comes in with its details, and the course's own
            // fields are then copied over it. In the reverse order the earlier values would win
            // over the course as it stands.
            papers.push_back(known(paper.coucode, paper.subname, paper.typecode));
            dbf::copyFields(paper, papers.back());
        }
    return papers;
}

// The selection reads inscode_, which must therefore stay declared before students_. It also takes
// students now under another institute whose id begins with this code, so that nextFormId() does
// not give their numbers again.
Roll::Roll(const Tables& tables, const QString& inscode)
    : inscode_(inscode),
      students_(tables.entran.where([this](const tbentran& student) { return isOwn(student) || hasOwnId(student); })) {}

List<tbentran> Roll::ofType(const char* entype) const {
    // isOwn() is asked again because the selection can hold students of other institutes, kept for
    // their ids.
    return students_.where([&](const tbentran& student) { return isOwn(student) && student.entype == entype; })
        .orderedBy(&tbentran::enid);
}

int Roll::placesTaken(const QString& coucode) const {
    return int(std::ranges::count_if(students_, [&](const tbentran& student) {
        // The plain comparison, unlike isOwn(), does not take an empty code for every institute.
        return student.inscode == inscode_ && student.coucode == coucode && student.entype != entryType::exStudent;
    }));
}

std::optional<QString> Roll::nextFormId() const {
    int64_t highest = 0;
    // The number is read from behind the full width of the code. One that can't be read counts as
    // 0, and gaps are not filled: after 0003 and 0007 comes 0008.
    for (const tbentran& student : students_)
        if (hasOwnId(student))
            highest = std::max(highest, dbf::readNumber(student.enid.stored().substr(inscode_.width), 0).value_or(0));
    // 10000 would need a fifth place.
    if (highest >= lastSerial)
        return std::nullopt;
    // A short code is filled up, so that the number always stands in the last four places.
    const QString filling(qsizetype(inscode_.width - inscode_.view().size()), ' ');
    // The code AB12 with 41 as its highest number gives AB12, two spaces and 0042. An institute
    // without students starts at 0001.
    return inscode_.str() + filling + QString::number(highest + 1).rightJustified(4, '0');
}

QString photographPath(const QString& enid) {
    return picturePath('P', enid);
}

QString signaturePath(const QString& enid) {
    return picturePath('S', enid);
}

std::optional<Missing> missingFrom(const tbentran& student) {
    if (student.adcmonth.isBlank())
        return Missing::admissionMonth;
    if (student.apfname.isBlank())
        return Missing::firstName;
    if (student.inscode.isBlank())
        return Missing::institute;
    if (student.coucode.isBlank())
        return Missing::course;
    return std::nullopt;
}

Papers papersOfStudent(const Tables& tables, const QString& enid) {
    // Turned into the field's own type once, so that the scan compares like with like.
    const decltype(tbentran2::enid) wanted = enid;
    return tables.entran2.where([&](const tbentran2& paper) { return paper.enid == wanted; }).copies();
}

Application saveStudent(Office& office, const Application& typed, Entry entry) {
    // Checked before the transaction, so a refused student leaves nothing begun.
    requireComplete(typed.student);
    return office.transact([&](Transaction& transaction) {
        // changeStudent() has to mark the old papers deleted before the loop appends the new ones.
        // These bear the same form id and would otherwise be deleted with them.
        Application saved{entry == Entry::New ? addStudent(transaction, office.tables, typed.student)
                                              : changeStudent(transaction, office, typed.student)};
        for (const tbentran2& paper : typed.papers)
            if (!paper.coucode.isBlank()) {
                // The row is built from the saved student, not the typed one, since a new
                // student's form id exists only there.
                saved.papers.push_back(subjectRow(saved.student, paper));
                transaction.append(office.tables.entran2, saved.papers.back());
            }
        return saved;
    });
}

void deleteStudent(Office& office, const QString& enid) {
    office.transact([&](Transaction& transaction) {
        // auditStored() has already marked the papers deleted, which leaves just the student's own
        // row to erase.
        transaction.edit(office.tables.entran).erase(auditStored(transaction, office, enid));
    });
}

} // namespace zemra::enrolment
