/*
 * Times the enrolment form from its opening to saving a new student and a loaded one, then the
 * opening of the DD entry. The steps build on each other: month, course and name are filled before
 * the first Save, and a student is loaded before the second.
 */
#include "bench/bench.h"
#include "enrolment/screens/screens.h"

namespace zemra::bench {

void enrolment(Run& run) {
    const auto office = run.board(sample::Stage::Enrolled);
    // The form below enrols into this very course at this institute, so its intake is added first.
    office->add(office->tables.intcoump, {{.inscode = "010001", .coucode = "100110", .intake = 999}});
    Clerk clerk(*office);
    // A clerk has come through other screens, so the fonts are loaded.
    clerk.open(enrolment::openTimeTable);
    clerk.press("Exit");

    // Answering the question about printing is part of the timed work.
    const auto saveAndClear = [&] {
        clerk.press("Save");
        clerk.expectMessage("Information", "Print Form ", "No");
    };
    run.time("Enrolment form: open", seconds(0.2), [&] { clerk.open(enrolment::openNewStudentForm, "010001"); });
    clerk.pick("txtexcmonth", "Jul");
    run.time("Enrolment form: leave the course box", {}, [&] { clerk.type("txtcoucode", "100110\r"); });
    clerk.type("txtapfname", "ASHA");
    run.time("Enrolment form: Save a new student, and Clear", seconds(0.2), saveAndClear);
    clerk.press("Edit");
    run.time("Enrolment form: load a student", {}, [&] { clerk.doubleClick("Grid11", 0); });
    run.time("Enrolment form: Save a loaded student, and Clear", seconds(0.2), saveAndClear);
    clerk.press("Exit");

    run.time("DD entry of every institute: open", {}, [&] { clerk.open(enrolment::openFeeEntry, ""); });
}

} // namespace zemra::bench
