#pragma once

// The enrolment-cum-examination form: what is derived for a student, and how the student is kept.

#include "data/audit.h"

#include <optional>

namespace zemra::enrolment {

using Papers = std::vector<tbentran2>;

struct ExamPeriod {
    int month = 0;
    int year = 0;

    bool operator==(const ExamPeriod&) const = default;
};

// The examination that a student is expected to sit; none without an admission month.
ExamPeriod proposedExam(int admonth, int adyear, const QString& durname);

// Name and duration are blank when the course master lacks the course.
struct SanctionedCourse : tbcourse {
    int intake = 0;

    bool isFullWith(int students) const { return students >= intake; }
};

// An empty institute code takes the courses of every institute.
std::optional<SanctionedCourse> sanctionedCourse(const Tables& tables, const QString& inscode, const QString& coucode);

// The papers of the course as it stands. One that is among `earlier` keeps its re-examination details.
Papers papersOfCourse(const Tables& tables, const QString& coucode, const Papers& earlier = {});

// The students of one institute, picked out of the whole board's in a single pass.
class Roll {
public:
    Roll() = default;
    Roll(const Tables& tables, const QString& inscode);

    // By form id. An empty institute code takes every institute.
    List<tbentran> ofType(const char* entype) const;
    // Every admission year counts. An ex-student takes no place.
    int placesTaken(const QString& coucode) const;
    // The institute's code and the number after its highest; nothing once 9999 is taken.
    std::optional<QString> nextFormId() const;

private:
    bool isOwn(const tbentran& student) const { return inscode_.isBlank() || student.inscode == inscode_; }
    bool hasOwnId(const tbentran& student) const { return student.enid.stored().starts_with(inscode_.stored()); }

    Text<"inscode", 6> inscode_;
    List<tbentran> students_;
};

// Where the pictures of a form are to be put.
QString photographPath(const QString& enid);
QString signaturePath(const QString& enid);

Papers papersOfStudent(const Tables& tables, const QString& enid);

// A student with the papers that go with the form.
struct Application {
    tbentran student;
    Papers papers;
};

// What Save refuses a student without; of several, the one named first is the one said.
enum class Missing { admissionMonth, firstName, institute, course };
std::optional<Missing> missingFrom(const tbentran& student);

// Refuses a student without admission month, first name, institute or course. Otherwise returns what was stored.
// A new student gets the form id and the picture paths here; a loaded one keeps the numbers
// and flags that the offices have given.
Application saveStudent(Office& office, const Application& typed, Entry entry);
void deleteStudent(Office& office, const QString& enid);

} // namespace zemra::enrolment
