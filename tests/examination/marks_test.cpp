/*
 * Checks the round that marks make between head office and a district: sent out as mark_01.dbf,
 * filled in on entry screens, returned as expm_01.dbf and merged into the hall tickets, after
 * which failing papers are reported and given grace. The helpers build one standard ticket and
 * alter copies of it, so a test spells out only what makes its rows differ. An office is seeded
 * with the masters those tickets name, and files are put in its folders as if carried there. Tests
 * call the functions directly or key into screens, then compare rows flattened to text.
 */
#include "examination/global_marking.h"
#include "examination/marks_entry.h"
#include "examination/marks_exchange.h"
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

using Ticket = tbhalltk;

// The theory paper ARC of June 2026, written at centre C1 of district 01.
Ticket ticket(const QString& seatno, int marks = 0, const char* remark = "") {
    // A ticket is by default an uncleared paper with 0 marks against a minimum of 35, so it counts
    // as failed until a test gives it marks.
    return {.seatno = seatno,
            .apsname = "SURNAME",
            .inscode = "010001",
            .discode = "01",
            .excecode = "C1",
            .coucode = "W1",
            .couname = "WELDING",
            .subname = "ARC",
            .typecode = paperType::theory,
            .typename_ = "THEORY",
            .maxmarks = 50,
            .minmarks = 35,
            .obtmarks = marks,
            .remark1 = remark,
            .exyear = 2026,
            .excmonth = "June"};
}

// The row is taken by value, so the caller's ticket stays as it was and calls can be nested to
// change several fields.
template <class Field, class Value>
Ticket with(Ticket row, Field Ticket::*field, const Value& value) {
    row.*field = value;
    return row;
}

Ticket cleared(const Ticket& row) {
    return with(row, &Ticket::clearyn, "Y");
}

// Type code and type name change together, while seat and subject stay. ticket("1") and
// practical(ticket("1")) are therefore two papers of one student that only the type tells apart.
Ticket practical(const Ticket& row) {
    return with(with(row, &Ticket::typecode, paperType::practical), &Ticket::typename_, "PRACTICAL");
}

// Each row becomes seat, marks and remark, so ticket("1", 40) reads "1|40|".
Lines marksIn(const List<Ticket>& rows) {
    return lines(rows, &Ticket::seatno, &Ticket::obtmarks, &Ticket::remark1);
}

// The last two columns are the export and import dates, day first, and an unset one comes out
// empty. "|01|05/03/2026|" is thus an export for district 01 on 5 March with no import.
Lines logOf(const Office& office) {
    return lines(
        office.tables.epdtlg, &tbepdtlg::inscode, &tbepdtlg::discode,
        [](const tbepdtlg& run) { return run.expdate.value().date(); },
        [](const tbepdtlg& run) { return run.impdate.value().date(); });
}

// An office with the masters that the tickets above name.
class MarksOffice : public TestOffice {
public:
    // ARC exists as theory and practical but GAS as theory only, and institute 020001 lies in
    // district 02. The tests for subject types and for institutes of another district lean on
    // these rows.
    explicit MarksOffice(const std::vector<Ticket>& tickets = {}) {
        add(tables.dismst, {{"01", "01", "NORTH"}, {"01", "02", "SOUTH"}});
        add(tables.intmst, {{.discode = "01", .inscode = "010001"}, {.discode = "02", .inscode = "020001"}});
        add(tables.coumst, {{"W1", "WELDING"}});
        add(tables.coumst2, {{"W1", "ARC", "01"}, {"W1", "ARC", "02"}, {"W1", "GAS", "01"}});
        add(tables.excent, {{.discode = "01", .excecode = "C1", .excename = "TOWN HALL"}});
        add(tables.halltk, tickets);
    }

    // The table is created in a transaction of its own before rows are added to it. Using a name
    // again replaces the earlier file, which lets one test carry in several versions in turn.
    void carryIn(const dbf::Folder& folder, const QString& name, const std::vector<Ticket>& rows,
                 const dbf::Layout& layout = dbf::layoutOf<Ticket>()) {
        const Table<Ticket> file(store, folder, name, layout);
        transact([&](Transaction& transaction) { transaction.create(file); });
        add(file, rows);
    }
};

// The district is given as code and name, such as "01 NORTH". Only its first two characters are
// keyed, but the question must show the whole text, so the name has to match the district master.
void answerImport(Clerk& clerk, const QString& district, const QString& answer = "Yes") {
    clerk.type("txtdiscode", district.left(2) + "\r\r");
    clerk.expectMessage("Choice", "Do You Want To Import Marks Data File From District\n" + district + "\n\n", answer);
}

TEST(MarksExchange, SendsOneDistrictsRowsInPlaceOfThoseSentBefore) {
    MarksOffice office({ticket("1", 40), with(ticket("2"), &Ticket::discode, "02"), cleared(ticket("3"))});
    office.carryIn(office.drive.mdirname, "MARK_01.DBF", {ticket("OLD")});

    // The file already there has its name in capitals and holds seat OLD. Reading back only seats
    // 1 and 3 shows that it was replaced and not added to, and that cleared rows are sent as well.
    sendMarksFile(office, "01");
    EXPECT_THAT(marksIn(readMarksFile(office, "01")), ElementsAre("1|40|", "3|0|"));
    // "0" begins both district codes yet selects nothing, so codes are compared whole. An empty
    // code selects all three rows and leaves the file name without a number.
    EXPECT_THAT(sendMarksFile(office, "0"), IsEmpty());
    sendMarksFile(office, "");
    EXPECT_EQ(dbf::readForeign<Ticket>(office.drive.mdirname, "mark_.dbf").size(), 3);
    // Every send is logged, even the one for "0" that found no rows.
    EXPECT_THAT(logOf(office), ElementsAre("|01|05/03/2026|", "|0|05/03/2026|", "||05/03/2026|"));
}

// Stored marks above zero are kept, and a different latest mark is only counted. The codes 501 and
// 502 do overwrite: they set the marks to 0 and the remark to AB or NR. Cleared rows in the file
// are passed over without being counted.
TEST(MarksMerge, FollowsTheRuleAndCountsWhatItPassesOver) {
    struct Case {
        Ticket stored;
        std::vector<Ticket> returned;
        std::string outcome; // the row, then the rows unmatched and out of range and the papers differing
    };
    // With 0 stored, the returned marks 0, 30, 31 and 32 leave 30, and the paper counts once as
    // differing because the latest is 32. In 30, 501, 32 the code first resets the marks to 0, so
    // 32 is then taken and nothing differs. A mark of 51 is out of range although its own row
    // claims a maximum of 100, since the stored maximum of 50 decides. District, subject and type
    // must all match, so "AR" does not find "ARC".
    const std::vector<Case> cases{
        {ticket("1"), {ticket("1", 50)}, "1|50| 0 0 0"},
        {ticket("1", 45), {ticket("1", 40)}, "1|45| 0 0 1"},
        {ticket("1", 45), {ticket("1", 501)}, "1|0|AB 0 0 0"},
        {ticket("1", 45), {ticket("1", 502, "00")}, "1|0|NR 0 0 0"},
        {ticket("1", 0, "AB"), {ticket("1", 42)}, "1|42|AB 0 0 0"},
        {ticket("1", 0, "NR"), {ticket("1", 42, "00ok")}, "1|42|00OK 0 0 0"},
        {ticket("1"), {ticket("1", 0, "AB")}, "1|0| 0 0 0"},
        {ticket("1"), {ticket("1"), ticket("1", 30), ticket("1", 31), ticket("1", 32)}, "1|30| 0 0 1"},
        {ticket("1"), {ticket("1", 30), ticket("1", 501), ticket("1", 32)}, "1|32|AB 0 0 0"},
        {ticket("1"), {ticket("1", -1), with(ticket("1", 51), &Ticket::maxmarks, 100)}, "1|0| 0 2 0"},
        {ticket("1"), {cleared(ticket("1", 40))}, "1|0| 0 0 0"},
        {ticket("1"), {practical(ticket("1", 9)), with(ticket("1", 9), &Ticket::subname, "AR")}, "1|0| 2 0 0"},
        {with(ticket("1"), &Ticket::discode, "02"), {ticket("1", 501)}, "1|0| 1 0 0"},
    };
    for (const Case& each : cases) {
        MarksOffice office({each.stored});
        office.carryIn(office.drive.mdirimptmp, "expm_01.dbf", each.returned);
        // The same file is merged twice and must give the same row and the same counts, so
        // importing it again does no harm to marks already taken in.
        for (int run = 0; run < 2; ++run) {
            const auto [unmatched, outOfRange, differing] = mergeMarks(office, "01");
            // The size is checked as well as the row, because an unmatched row in the file must
            // not be added to the table.
            EXPECT_THAT(marksIn(office.tables.halltk.all()), testing::SizeIs(1));
            EXPECT_EQ(marksIn(office.tables.halltk.all())[0]
                          + QString(" %1 %2 %3").arg(unmatched).arg(outOfRange).arg(differing).toStdString(),
                      each.outcome);
        }
    }
}

TEST(MarksMerge, RefusesAForeignOrDamagedFileWholeAndSaysWhatItPassedOver) {
    MarksOffice office({ticket("1"), ticket("2", 45), with(ticket("3"), &Ticket::discode, "02")});
    const dbf::Folder& in = office.drive.mdirimptmp;
    // This snapshot is compared only after three refused files and one answer of No, so a single
    // check covers all four attempts.
    const auto before = office.files("ZEMRA");
    Clerk clerk(office);
    clerk.open(openMarksImport);

    // Seat 3 belongs to district 02, so the whole file is refused and the good row for seat 1 is
    // not taken either.
    office.carryIn(in, "expm_01.dbf", {ticket("1", 40), with(ticket("3", 50), &Ticket::discode, "02")});
    answerImport(clerk, "01 NORTH");
    EXPECT_THAT(clerk.takeMessage("Error"), AllOf(HasSubstr("\\KELIMPORT\\expm_01.dbf"), HasSubstr("Seat 3")));

    // Each row has its own fate: seat 1 takes 40, seat 2 keeps 45 and counts as differing from 47,
    // seat 9 has no match, and 77 is above the maximum of 50. The final message reports one of
    // each kind passed over.
    office.carryIn(in, "expm_01.dbf", {ticket("1", 40), ticket("2", 47), ticket("9", 1), ticket("1", 77)});
    const QByteArray sound = readFile(in.pathOf("expm_01.dbf"));
    // One copy is cut short by 100 bytes, the other has a letter inside a marks field. Both must
    // be refused by name before the question of what to merge arises.
    for (const QByteArray& damaged : {sound.chopped(100), QByteArray(sound).replace(" 47", " x7")}) {
        writeFile(in.pathOf("expm_01.dbf"), damaged);
        answerImport(clerk, "01 NORTH");
        EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr("expm_01.dbf"));
    }
    writeFile(in.pathOf("expm_01.dbf"), sound);
    answerImport(clerk, "01 NORTH", "No");
    EXPECT_EQ(clerk.texts({"txtdiscode", "txtdisname"}), "|");
    EXPECT_EQ(office.files("ZEMRA"), before);

    answerImport(clerk, "01 NORTH");
    clerk.expectMessage("Information", "Marks Data Imported ..... \nImport From \\KELIMPORT\\expm_01.dbf\n"
                                       "Rows Without A Match : 1\nRows With Marks Out Of Range : 1\n"
                                       "Papers Whose Latest Marks Differ From Those Stored : 1");

    // No expm_02.dbf was carried in, so the screen asks nothing, disables the import and moves on
    // to the exit button.
    clerk.keys("02\r\r");
    clerk.expectMessage("Information", "Copy The District Exported File In \\KELIMPORT Folder Then Try Again .....");
    EXPECT_FALSE(clerk.enabled("Import Data"));
    EXPECT_EQ(clerk.focus(), "cmdexit");
}

TEST(DistrictMarksFile, NoScreenOpensOnOneThatIsMissingForeignOrDamaged) {
    MarksOffice office;
    const dbf::Folder& data = office.drive.mdirname;
    Clerk clerk(office);
    // The three screens that need the district's file must each show the trouble and leave no form
    // open, and returnMarks must throw on the same file. The title separates a missing file
    // (Information) from a bad one (Error).
    const auto expectRefused = [&](const QString& title, const std::string& trouble) {
        for (const auto open : {openTheoryMarksEntry, openOtherMarksEntry, openMarksExportToHeadOffice}) {
            clerk.open(open, "01");
            EXPECT_THAT(clerk.takeMessage(title), AllOf(HasSubstr("mark_01.dbf"), HasSubstr(trouble)));
            EXPECT_EQ(clerk.form(), "");
        }
        EXPECT_THROW(returnMarks(office, "01"), dbf::Error);
    };
    expectRefused("Information", "In \\ZEMRA Folder");
    office.carryIn(data, "mark_01.dbf", {ticket("1"), with(ticket("2"), &Ticket::discode, "02")});
    expectRefused("Error", "Seat 2");
    writeFile(data.pathOf("mark_01.dbf"), readFile(data.pathOf("mark_01.dbf")).chopped(50));
    expectRefused("Error", "cut short");
    // None of the refused attempts may leave a return file or a log entry behind.
    EXPECT_THAT(office.files("DEVORIZO"), IsEmpty());
    EXPECT_THAT(logOf(office), IsEmpty());
}

TEST(DistrictMarksFile, OneWithOtherFieldsTooIsFilledInWhereItLiesAndEveryReturnIsKept) {
    MarksOffice office;
    // The marks field is moved away from its usual place and a field unknown to Ticket is added at
    // the end. Fields must therefore be found by the file's own header and not by a fixed offset.
    dbf::Layout layout = dbf::layoutOf<Ticket>().moving(&Ticket::obtmarks, &Ticket::enno);
    layout.add({"extra", 'C', 4});
    office.carryIn(office.drive.mdirname, "mark_01.dbf", {ticket("1", 17)}, layout);
    const QString path = office.drive.mdirname.pathOf("mark_01.dbf");
    // The last five bytes are the four of the extra field and the end-of-file mark. Swapping them
    // puts KEPT in that field, which a rewrite from Ticket rows would lose.
    const QByteArray carried = readFile(path).chopped(5) + "KEPT\x1a";
    writeFile(path, carried);

    returnMarks(office, "01");
    // GONE has no row in the file, so it is passed over and no row is added for it.
    saveMarks(office, "01", MarkedAt::Centre, {ticket("1", 42), ticket("GONE", 9)});
    returnMarks(office, "01");
    // Apart from the marks, the file must be the same byte for byte. The return file, by contrast,
    // grows: the second return is appended after the first, giving 17 and then 42.
    EXPECT_EQ(readFile(path), QByteArray(carried).replace(" 17", " 42"));
    EXPECT_THAT(marksIn(dbf::readForeign<Ticket>(office.drive.mdirboard, "expm_01.dbf")),
                ElementsAre("1|17|", "1|42|"));
}

TEST(MarksEntry, TakesAColumnOfFiguresAndWritesThemToTheListedRows) {
    MarksOffice office;
    // Only three of the six rows should be listed. The cleared one, the practical and ARC II drop
    // out, while the May paper stays because no month is keyed.
    office.carryIn(office.drive.mdirname, "mark_01.dbf",
                   {ticket("1"), cleared(ticket("2", 44)), practical(ticket("1")), ticket("3", 0, "LONGER"),
                    with(ticket("4"), &Ticket::subname, "ARC II"), with(ticket("1"), &Ticket::excmonth, "May")});
    Clerk clerk(office);
    clerk.open(openTheoryMarksEntry, "01");
    clerk.press("Process");
    clerk.expectMessage("Instruction", "Center Code,Course Code & Subject \nShould Not Be Empty ....... ");
    EXPECT_FALSE(clerk.enabled("Save"));

    clerk.keys("c\r\rw1\ra\r\r\r\r\r");
    EXPECT_EQ(clerk.text("txtexcename"), "TOWN HALL");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|1|0|", "2|3|0|LO", "3|1|0|"));
    clerk.keys("51\r");
    clerk.expectMessage("Information", "Marks Should Not Be More Then  50");
    clerk.keys("-5");
    clerk.press("Save");
    clerk.expectMessage("Information", "Marks Should Not Be Less Then   0");
    // The keys run down the marks column: 50, a tab to the remark, then 501 and 9 for the next two
    // rows. The remark "abc" is cut to two characters and stored as AB.
    clerk.keys("50\tabc\r501\r9\r");
    EXPECT_EQ(clerk.focus(), "cmdsave");

    // The subject is changed after the rows were listed, yet saving still writes to the listed ARC
    // rows. Grid positions count from 0, so the click lands on the marks of the third row and 33
    // replaces 9.
    clerk.pick("txtsubname", "GAS");
    clerk.click("Grid12", 2, 2);
    clerk.keys("33");
    clerk.key(Qt::Key_S, Qt::AltModifier);
    clerk.expectMessage("Choice", "Print Evaluation Sheet ", "Yes");
    EXPECT_THAT(
        clerk.readPreview("qvhoevet"),
        ElementsAre(AllOf(HasSubstr("2 3 50 501 Absent LO"), Not(HasSubstr("SURNAME"))), HasSubstr("May 2026")));
    // The cleared, practical and ARC II rows are untouched. LONGER is saved as LO, the two
    // characters the grid showed.
    EXPECT_THAT(marksIn(readMarksFile(office, "01")),
                ElementsAre("1|50|AB", "2|44|", "1|0|", "3|501|LO", "4|0|", "1|33|"));
    EXPECT_FALSE(clerk.visible("Grid12"));
    EXPECT_EQ(clerk.focus(), "txtexcecode");
}

TEST(MarksEntry, OtherPapersGoByInstituteAndASubjectBringsItsType) {
    MarksOffice office;
    office.carryIn(office.drive.mdirname, "mark_01.dbf",
                   {ticket("1"), practical(ticket("1")), with(practical(ticket("2")), &Ticket::excecode, "C2"),
                    with(practical(ticket("3")), &Ticket::inscode, "010002")});
    Clerk clerk(office);
    clerk.open(openOtherMarksEntry, "01");
    // Institute 020001 is in the master but lies in district 02, so the screen of district 01 does
    // not find it.
    clerk.keys("020001\r");
    clerk.expectMessage("Information", "Institute Code Not Found ..... ");

    // The type is left blank and choosing ARC fills in theory. Only seat 1 is listed, whereas
    // practical would have listed seats 1 and 2. Clear then drops the 7, so it never reaches the
    // file.
    clerk.keys("010001\rw1\r\ra\r\r\r\r\r7\r");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|1|7|"));
    clerk.press("Clear");

    // Seat 2 sat at centre C2 but is listed all the same, because this screen goes by institute.
    // Changing the type to ORAL after listing alters neither the rows saved nor the heading of the
    // sheet.
    clerk.keys("010001\rw1\rp\r\ra\r\rjun\r\r\r\r41\r502\r");
    clerk.pick("txttypename", "ORAL");
    clerk.press("Save");
    clerk.expectMessage("Choice", "Print Evaluation Sheet ", "Yes");
    EXPECT_THAT(clerk.readPreview("qvhoevep"), ElementsAre(HasSubstr("Evalution Sheet (PRACTICAL)")));
    EXPECT_THAT(marksIn(readMarksFile(office, "01")), ElementsAre("1|0|", "1|41|", "2|502|", "3|0|"));
}

TEST(GlobalMarking, TheReportCountsPapersByShortfallAndStudentsInItsTotals) {
    const auto gas = [](const Ticket& row) { return with(row, &Ticket::subname, "GAS"); };
    // Against a minimum of 35, the ARC papers pass or fall short by 1, 2, 5, 11 and 35. The 5
    // grace marks on the 34 must not turn it into a pass.
    MarksOffice office({gas(ticket("2", 25)), gas(ticket("1", 40)), ticket("1", 35),
                        with(ticket("2", 34), &Ticket::gblmarks, 5), ticket("3", 33), ticket("4", 30), ticket("5", 24),
                        ticket("6"), cleared(ticket("7")), practical(ticket("1")),
                        with(ticket("8"), &Ticket::excmonth, "May")});
    Clerk clerk(office);
    clerk.open(openGlobalMarkingReport);
    clerk.press("Process");
    clerk.expectMessage("Information", "Course Code Should Not Be Empty ...... ");

    clerk.keys("jun\r\r\rw1\r\r");
    EXPECT_THAT(clerk.rows("Grid12"),
                ElementsAre("1|WELDING|GAS|2|1|50.00|1|50.00", "2|WELDING|ARC|6|1|16.67|5|83.33"));
    // The month is changed after processing, but the workbook must still carry June, the month its
    // figures were counted for.
    clerk.pick("txtexcmonth", "May");
    clerk.press("Excel");
    const Lines sheet = clerk.readWorkbook();
    EXPECT_EQ(sheet[2], "Month June Year 2026     Course Code & Name W1   WELDING");
    // Ten groups of three follow, for shortfalls of 1 to 10: papers short by exactly that much,
    // those plus the passes, and their share. The GAS paper with 25 is short by 10, so the last
    // group is 1, 2 and 100. For ARC, a shortfall of 1 gives 1, 2 and 33.33 out of 6.
    EXPECT_THAT(sheet[5], testing::EndsWith("|0|1|50|1|2|100"));
    EXPECT_THAT(sheet[6], HasSubstr("|83.33|1|2|33.33|1|2|33.33|0|1|16.67|0|1|16.67|1|2|33.33|0|"));
    // The totals count six students, not eight papers, and only seat 1 passes everything. The
    // percentage columns and the shortfall groups stay 0 in this row.
    EXPECT_EQ(sheet.back(), ("||Total Couse Wise|6|1|0|5" + QString("|0").repeated(31)).toStdString());
}

TEST(GlobalMarking, GraceGoesToEveryoneWhoFailsThatOnePaperOnRawMarks) {
    MarksOffice office({ticket("2", 34), ticket("1", 0, "AB"), ticket("3", 35), cleared(ticket("4")),
                        practical(ticket("2")), with(ticket("2"), &Ticket::subname, "ARC II"),
                        with(ticket("5"), &Ticket::excmonth, "May")});
    // Runs the grace and returns the grace column of all seven rows, so each check also covers the
    // papers that should get nothing.
    const auto give = [&](const QString& subname, const QString& excmonth, int marks) {
        giveGrace(office, {"W1", "WELDING", subname, excmonth, 2026, marks});
        return lines(office.tables.halltk, &Ticket::gblmarks);
    };
    const Lines none(7, "0");
    // Without a month or a subject the paper is not determined, and no one gets grace.
    EXPECT_EQ(give("ARC", "", 5), none);
    EXPECT_EQ(give("", "June", 5), none);
    EXPECT_THAT(give("ARC", "June", 5), ElementsAre("5", "5", "0", "0", "0", "0", "0"));

    Clerk clerk(office);
    clerk.open(openGlobalMarkingDecision);
    clerk.keys("jun\r\r\rw1\ra\r\r11\r");
    clerk.expectMessage("Information", "Valid Input Is  1 - 10 ........... ");
    clerk.keys("3\r\r");
    // Seat 2 already holds 5 grace marks, which would lift 34 above 35, but it is still listed
    // because raw marks decide. The new 3 replaces the 5, so the printed total is 37.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("1|WELDING|ARC|1|0|3", "2|WELDING|ARC|2|34|3"));
    clerk.keys("\r");
    EXPECT_THAT(clerk.readPreview("qvhoglin"), ElementsAre(HasSubstr("2 2 34 3 37")));
    // Giving 0 takes back the grace given before.
    EXPECT_EQ(give("ARC", "June", 0), none);
}

TEST(EvaluationSheets, EachExaminerGetsPagesOfTheirOwnWithoutNames) {
    MarksOffice office({with(with(ticket("S9"), &Ticket::discode, "02"), &Ticket::inscode, "020001"), ticket("S1"),
                        practical(ticket("S1")), with(ticket("S2"), &Ticket::coucode, "W2"), ticket("S3"),
                        practical(ticket("S3")), cleared(ticket("S4")), with(ticket("S5"), &Ticket::exyear, 2025)});
    // S3 is numbered 2 although S2 sits between them in the list, so lines are numbered within
    // each examiner's pages.
    const auto ofSeats1And3 =
        AllOf(HasSubstr("1 S1 50"), HasSubstr("2 S3 50"), HasSubstr("Examiner's Signature"), Not(HasSubstr("SURNAME")));
    Clerk clerk(office);
    clerk.open(openTheoryEvaluationSheet);
    clerk.press("Process");
    // S4 is cleared and S5 is from 2025, so neither is listed, and the rest come in seat order
    // whatever their order in the table.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("ARC|S1", "ARC|S2", "ARC|S3", "ARC|S9"));
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvhoevsh"), ElementsAre(ofSeats1And3, HasSubstr("S2"), HasSubstr("S9")));
    clerk.press("Exit");

    clerk.open(openOtherEvaluationSheet);
    clerk.keys("01\r");
    clerk.press("Process");
    clerk.expectMessage("Instruction", "District Code,Exam Month & Year \nShould Not Be Empty ....... ");
    // With the type left blank, theory and practical get separate pages and the heading shows
    // empty brackets. S9 is left out as it belongs to district 02.
    clerk.keys("01\rjun\r\r\r\r\r");
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvhoevpr"),
                ElementsAre(ofSeats1And3, ofSeats1And3, HasSubstr("Evalution Sheet ()")));
    clerk.keys("01\rjun\r\r\rp\r\r\r");
    EXPECT_EQ(clerk.texts({"txtexmonth", "txttypecode"}), "6|02");
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvhoevpr"), ElementsAre(AllOf(ofSeats1And3, HasSubstr("Sheet (PRACTICAL)"))));
}

TEST(Examination, MarksTravelToTheDistrictAndBackAndGraceFollows) {
    // Both offices start from the same sample, but only head office gives out numbers. The
    // district learns the seats from the carried file alone.
    TestOffice headOffice(sample::Stage::Enrolled);
    TestOffice district(sample::Stage::Enrolled);
    const auto carry = [](const QString& name, const dbf::Folder& from, const dbf::Folder& to) {
        writeFile(to.pathOf(name), readFile(from.pathOf(name)));
    };
    Clerk officer(headOffice);
    officer.logIn(headOffice.settings.headOfficeCode);
    officer.press("HO Process & Global Marking");
    officer.press("Generation Of Enrolment No & Report");
    officer.keys("2025\rjul\r\r\r");
    officer.press("Exit");
    officer.press("Seat No Generation");
    officer.keys("2025\rjul\r\rjun\r\r2026\r\r");
    officer.press("Exit");
    officer.press("Exit");

    officer.press("District & RO");
    officer.press("Export Marks Data To District");
    officer.keys("01\r\r");
    officer.expectMessage("Information", "Marks Data Exported  ..... 01");
    officer.press("Exit");
    officer.press("Exit");
    carry("mark_01.dbf", headOffice.drive.mdirname, district.drive.mdirname);
    {
        Clerk clerk(district);
        clerk.logIn(district.settings.districtCode, "01");
        // Ten marks are keyed in seat order, with 501 and 502 for the third and fourth. The
        // preview spells out 502 for seat 2606010004 as a withheld result.
        clerk.press("Marks Sheet Entry (Theory)");
        clerk.keys("c0101\r\r100101\rwork\r\rjun\r\r\r\r"
                   "50\r17\r501\r502\r18\r20\r21\r22\r23\r24\r\r");
        clerk.expectMessage("Choice", "Print Evaluation Sheet ", "Yes");
        EXPECT_THAT(clerk.readPreview("qvhoevet"), ElementsAre(HasSubstr("2606010004 50 502 Result Withheld")));
        clerk.press("Exit");
        clerk.press("Export Marks Data To HO");
        clerk.press("Export Data");
        clerk.expectMessage("Information", "Data Exported  ..... \nExported File 1 : \\DEVORIZO\\EXPM_01.dbf");
        EXPECT_FALSE(clerk.enabled("Export Data"));
    }
    carry("expm_01.dbf", district.drive.mdirboard, headOffice.drive.mdirimptmp);

    officer.press("Import Marks Data From District");
    answerImport(officer, "01 " + headOffice.tables.dismst.all()[0].disname.str());
    officer.expectMessage("Information", "Marks Data Imported ..... \nImport From \\KELIMPORT\\expm_01.dbf");
    officer.press("Exit");
    officer.press("HO Process & Global Marking");
    officer.press("Global Marking Decision - Input");
    // Grace of 2 reaches 17, AB and NR but not 18, which already passes, so the printed line for
    // the second seat reads 17, 2 and 19.
    officer.keys("jun\r\r\r100101\rwork\r\r2\r\r\r");
    EXPECT_THAT(officer.readPreview("qvhoglin").front(), HasSubstr("2606010002 17 2 19"));

    const auto paper = headOffice.tables.halltk.where(
        [](const Ticket& row) { return row.maxmarks == 50 && row.typecode == paperType::theory; });
    EXPECT_THAT(lines(paper.slice(0, 5), &Ticket::obtmarks, &Ticket::remark1, &Ticket::gblmarks),
                ElementsAre("50||0", "17||2", "0|AB|2", "0|NR|2", "18||0"));
    // Head office logs the send and the import separately, and the district logs only its own
    // return.
    EXPECT_THAT(logOf(headOffice), ElementsAre("|01|05/03/2026|", "Marks|01||05/03/2026"));
    EXPECT_THAT(logOf(district), ElementsAre("Marks|01|05/03/2026|"));
}

} // namespace
} // namespace zemra::test
