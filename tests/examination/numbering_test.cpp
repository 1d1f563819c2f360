/*
 * Checks how students get enrolment and seat numbers, and what follows from a seat number: a hall
 * ticket row for each paper. Students are built from a form id that fixes their institute and
 * district, then numbered by direct calls or through the screens. Enrolment has to come first,
 * since a student without an enrolment number gets no seat. Expected numbers are written out in
 * full because their digits carry the year, month, district and serial.
 */
#include "examination/numbering.h"
#include "examination/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using namespace examination;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr YearAndMonth july{2025, 7}, september{2026, 9};

// The form id gives the institute, and that the district.
tbentran student(const QString& enid, const QString& enno = {}, YearAndMonth batch = july,
                 YearAndMonth exam = september) {
    // The form id "05A1" yields institute 05A and district 05, so a test controls grouping and
    // order through the id alone.
    return {.enid = enid,
            .admonth = batch.month,
            .adyear = batch.year,
            .coucode = "C1",
            .inscode = enid.left(3),
            .discode = enid.left(2),
            .talcode = "123",
            .apsname = "NAME" + enid,
            .enno = enno,
            .adcmonth = monthName(batch.month),
            .excmonth = monthName(exam.month),
            .exmonth = exam.month,
            .exyear = exam.year};
}

// A number is year, one digit of the month, district and a five-digit serial: 2570500042 is 25, 7,
// 05 and 00042. The serial follows on from 41 in the batch of July 2024. Within the district, 05A2
// comes before 05B1 whatever their order in the table.
TEST(EnrolmentNumbers, RunOnInEachDistrictByInstituteAndForm) {
    TestOffice office;
    const auto& students = office.tables.entran;
    office.add(students, {student("06A1"), student("05B1"), student("05A2"), student("05A1", "2470500041"),
                          student("05A3", {}, {2025, 10}), student("05A4", {}, {2025, 0})});

    const Numbered run = giveEnrolmentNumbers(office, july);
    EXPECT_THAT(lines(run.students, &tbentran::enid, &tbentran::enno, &tbentran::ennogedt),
                ElementsAre("05A2|2570500042|05/03/2026", "05B1|2570500043|05/03/2026", "06A1|2570600001|05/03/2026"));
    // Everyone in the batch is numbered by now, so a second run finds no one. Month 0 is no batch
    // at all, and 05A4 stays without a number.
    EXPECT_THAT(giveEnrolmentNumbers(office, july).students, IsEmpty());
    EXPECT_THAT(giveEnrolmentNumbers(office, {2025, 0}).students, IsEmpty());
    // October is written as the digit 0, and its serial starts at 1 although July has reached 43
    // in the same district.
    giveEnrolmentNumbers(office, {2025, 10});
    EXPECT_THAT(lines(students, &tbentran::enno),
                ElementsAre("2570600001", "2570500043", "2570500042", "2470500041", "2500500001", ""));
}

// November and January share the month digit 1, so their numbers could collide. Serials 1 and 3
// are taken by January, which leaves 2 and 4 for the two students of November.
TEST(EnrolmentNumbers, NovemberPassesOverThoseOfJanuary) {
    TestOffice office;
    office.add(office.tables.entran,
               {student("05A1", "2510500001", {2025, 1}), student("05A2", "2510500003", {2025, 1}),
                student("05A3", {}, {2025, 11}), student("05A4", {}, {2025, 11})});
    EXPECT_THAT(lines(giveEnrolmentNumbers(office, {2025, 11}).students, &tbentran::enno),
                ElementsAre("2510500002", "2510500004"));
}

TEST(EnrolmentNumbers, TheScreenListsItsRunAndSaysWhenSerialsRunOut) {
    TestOffice office;
    office.add(office.tables.dismst, {{"01", "05", "EAST"}});
    // The student belongs to district 06, but institute 00Z sorts before 05A. The grid therefore
    // lists this row second, while the printed pages, which go by institute, start with it.
    tbentran stray = student("06A1");
    stray.inscode = "00Z";
    stray.apsnamem = "REGIONAL";
    office.add(office.tables.entran, {student("05A1", "2570599998"), student("05A2"), student("05A3"), stray});
    Clerk clerk(office);
    clerk.open(openEnrolmentNumbering);

    // Serial 99998 is in use, so 05A2 gets the last one and 05A3 gets none. That must not stop
    // district 06, whose name stays blank because the master lacks it.
    clerk.keys("2025\rJul\r\r\r");
    clerk.expectMessage("Information", "District 05 Has No Serial Number Left ..... Students Not Numbered :- 1");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|2570599999|EAST|NAME05A2||", "2|2570600001||NAME06A1||"));

    // The year is changed after the run, but the register must still be headed 2025, the batch it
    // lists.
    clerk.type("txtadyear", "2030\r");
    clerk.press("View Enrolment Register");
    EXPECT_THAT(clerk.readPreview("qvhoenrg"), ElementsAre(AllOf(HasSubstr("Admission Month July Year 2025"),
                                                                 HasSubstr("NAME06A1"), Not(HasSubstr("REGIONAL"))),
                                                           HasSubstr("2570599999")));
    clerk.press("View Enrolment List");
    EXPECT_THAT(clerk.readPreview("qvhovert"), ElementsAre(HasSubstr("2 2570600001"), HasSubstr("1 2570599999")));
}

TEST(EnrolmentRegister, ListsTheUnnumberedTooAndKeepsItsLinesAfterAPreview) {
    TestOffice office;
    office.add(office.tables.dismst, {{"01", "05", "EAST"}});
    tbentran regional = student("05A2");
    regional.apsnamem = "REGIONAL";
    office.add(office.tables.entran,
               {student("06A1"), student("05A1", "2470500041"), regional, student("05A3", {}, {2025, 1})});
    Clerk clerk(office);
    clerk.open(openEnrolmentRegister);

    clerk.keys("2025\rJul\r\r09\r");
    clerk.expectMessage("Information", "District Code Not Found .....");
    // A blank district lists the whole July batch of three. The January student is left out in
    // either case.
    clerk.keys("\r\r");
    EXPECT_EQ(clerk.rowCount("Grid12"), 3);
    clerk.type("txtdiscode", "05\r\r");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|2470500041|EAST|NAME05A1||", "2||EAST|NAME05A2||"));

    for (const auto& [button, layout] :
         {std::pair{"View Enrolment List", "qvhovert"}, {"View Enrolment Register", "qvhoenrg"}}) {
        clerk.press(button);
        // The comparison needs a std::string, since two plain char pointers would be compared by
        // address and not by text.
        const bool withRegionalNames = layout == std::string("qvhoenrg");
        EXPECT_THAT(clerk.readPreview(layout),
                    ElementsAre(AllOf(HasSubstr("Admission Month July Year 2025"), HasSubstr("NAME05A2"),
                                      testing::Conditional(withRegionalNames, HasSubstr("REGIONAL"), testing::_))));
        EXPECT_FALSE(clerk.visible("Grid12"));
        // The first preview hides the grid and resets the fields, yet the second button still has
        // to print the same lines.
        EXPECT_EQ(clerk.texts({"txtadyear", "txtexcmonth", "txtdiscode"}), "2026||");
    }
}

TEST(SeatNumbers, ShareASerialAcrossBatchesAndAreNeverGivenTwice) {
    TestOffice office;
    const auto& students = office.tables.entran;
    // Of the first batch only 05A1 and 06A1 qualify: 05A2 has no enrolment number and 05A3 sits in
    // June. 05A4 follows from another batch and takes the next serial, 2609050002.
    office.add(students, {student("05A1", "E1"), student("05A2"), student("05A3", "E3", july, {2026, 6}),
                          student("05A4", "E4", {2024, 7}), student("06A1", "E5")});
    // The rows of a student who has since been deleted.
    office.add(office.tables.halltk, {{.seatno = "2609060001"}});

    giveSeatNumbers(office, july, september);
    giveSeatNumbers(office, {2024, 7}, september);
    EXPECT_THAT(giveSeatNumbers(office, july, september).students, IsEmpty());
    EXPECT_THAT(lines(students, &tbentran::seatno, &tbentran::seatgedt),
                ElementsAre("2609050001|05/03/2026", "|", "|", "2609050002|05/03/2026", "2609060002|05/03/2026"));
}

TEST(SeatNumbers, BringAHallTicketRowForEveryPaper) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.dismst, {{"01", "05", "EAST"}});
    office.add(tables.intmst, {{.inscode = "05A", .insname = "SCHOOL"}});
    office.add(tables.coumst, {{"C1", "WELDING"}});
    office.add(tables.coumst2, {{"C1", "ARC", "01", 100, 35}, {"C1", "ARC", "03", 50, 20}});
    // Both centres serve the institute and course, but only NEW is set up for September, so the
    // ticket must name it.
    office.add(tables.excent, {{"June", 6, 2026, "05", "01", "OLD", "OLD HALL"},
                               {"September", 9, 2026, "05", "01", "NEW", "NEW HALL"}});
    office.add(tables.excent2, {{"05A", "C1", "OLD"}, {"05A", "C1", "NEW"}});
    // Theory has a September date, which wins over the one in June. Term work has none, so its
    // June date is used.
    office.add(tables.extmst, {{2026, 6, "June", QDate(2026, 6, 1), "C1", "ARC", "01", "EARLY"},
                               {2026, 9, "September", QDate(2026, 9, 2), "C1", "ARC", "01", "LATE"},
                               {2026, 6, "June", QDate(2026, 6, 3), "C1", "ARC", "03", "ONLY"}});
    office.add(tables.entran, {student("05A1", "E1"), student("06A1", "E2")});
    // The ticket takes its course from the student, so OTHER does not appear. GAS has no subject
    // or timetable entry and still gets a row, with blanks and zeros. The 44 already earned for
    // term work is carried into both marks fields.
    office.add(tables.entran2, {{.coucode = "OTHER", .subname = "ARC", .enid = "05A1", .typecode = "01"},
                                {.subname = "GAS", .enid = "06A1", .typecode = "09"},
                                {.subname = "ARC", .marksobt = 44, .clearyn = "Y", .enid = "05A1", .typecode = "03"}});

    giveSeatNumbers(office, july, september);
    using T = tbhalltk;
    EXPECT_THAT(lines(tables.halltk, &T::seatno, &T::enno, &T::apsname, &T::insname, &T::disname, &T::couname,
                      &T::excecode, &T::excename, &T::talcode, &T::excmonth, &T::exyear),
                ElementsAre("2609050001|E1|NAME05A1|SCHOOL|EAST|WELDING|NEW|NEW HALL|12|September|2026",
                            "2609050001|E1|NAME05A1|SCHOOL|EAST|WELDING|NEW|NEW HALL|12|September|2026",
                            "2609060001|E2|NAME06A1|||WELDING|||12|September|2026"));
    EXPECT_THAT(lines(tables.halltk, &T::coucode, &T::subname, &T::typename_, &T::exdate, &T::extime, &T::maxmarks,
                      &T::minmarks, &T::clearyn, &T::marksobt, &T::obtmarks),
                ElementsAre("C1|ARC|THEORY|02/09/2026|LATE|100|35||0|0",
                            "C1|ARC|TERM WORK|03/06/2026|ONLY|50|20|Y|44|44", "C1|GAS||||0|0||0|0"));
}

TEST(SeatNumbers, AFailureLeavesNeitherSeatsNorRows) {
    // The failure is raised while the hall ticket table is being synced. std::exchange clears the
    // flag as it reads it, so only the first such sync fails and later ones go through.
    struct FullDisk : HastyDisk {
        void syncOnce(const QString& path) override {
            if (path.contains("tbhalltk.dbf") && std::exchange(full, false))
                throw dbf::Error("The disk is full.");
        }
        bool full = false;
    };
    const auto disk = std::make_shared<FullDisk>();
    TestOffice office(disk);
    office.add(office.tables.entran, {student("05A1", "E1")});
    office.add(office.tables.entran2, {{.subname = "ARC", .enid = "05A1", .typecode = "01"}});
    const auto before = office.files("ZEMRA");

    // The flag is set only after the office is filled, so the setup itself cannot trip it.
    disk->full = true;
    EXPECT_THROW(giveSeatNumbers(office, july, september), dbf::Error);
    // Seats are stored with the students and papers in another table, so comparing the whole
    // folder shows that neither half was kept.
    EXPECT_TRUE(office.files("ZEMRA") == before);
}

TEST(SeatNumbers, TheScreenListsItsRunButShowsTheTicketsOfEveryExam) {
    TestOffice office;
    office.add(office.tables.dismst, {{"01", "05", "EAST"}});
    office.add(office.tables.entran, {student("05A1", "E1")});
    office.add(office.tables.entran2, {{.subname = "ARC", .enid = "05A1", .typecode = "01"},
                                       {.subname = "FOLIO", .enid = "05A1", .typecode = "03"},
                                       {.subname = "PASSED", .clearyn = "Y", .enid = "05A1", .typecode = "01"}});
    office.add(office.tables.halltk, {{.seatno = "2506050001", .exyear = 2025, .excmonth = "June"}});
    Clerk clerk(office);
    clerk.open(openSeatNumbering);

    // No exam year is keyed, which brings the message, but Alt+G afterwards still gives a seat for
    // September 2026.
    clerk.keys("2025\rJul\r\rSep\r\r\r");
    clerk.expectMessage("Information", "Invalid Input ..... Enter 4 Digit ...... ");
    clerk.key(Qt::Key_G, Qt::AltModifier);
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|2609050001|E1|EAST|NAME05A1||"));

    clerk.press("View Hall Ticket");
    clerk.expectMessage("Select ", "Y - Print Hall Ticket \nN - Preview Hall Ticket ", "No");
    // One page holds both exams, the old ticket of June 2025 included, under the heading of 2026.
    // Term work and papers already cleared are not printed.
    EXPECT_THAT(clerk.readPreview("qvhoveht"),
                ElementsAre(AllOf(HasSubstr("June 2025"), HasSubstr("September 2026"), HasSubstr("Exam Year 2026"),
                                  HasSubstr("ARC"), Not(HasSubstr("FOLIO")), Not(HasSubstr("PASSED")))));
}

TEST(SampleBoard, IsSeatedAndMarked) {
    TestOffice office(sample::Stage::Marked);
    const auto tickets = office.tables.halltk.all();
    // 240 students with 8 papers each make 1920 rows. Failed papers are then grouped by seat, so a
    // student failing several papers counts once, and 41 to 54 students must have failed.
    ASSERT_EQ(tickets.size(), 240 * 8);
    const auto failed = tickets.where([](const tbhalltk& paper) { return paper.obtmarks < paper.minmarks; });
    EXPECT_THAT(failed.runsOf(&tbhalltk::seatno).size(), AllOf(testing::Gt(40), testing::Le(54)));
}

} // namespace
} // namespace zemra::test
