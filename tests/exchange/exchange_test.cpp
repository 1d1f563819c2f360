/*
 * Runs students, papers, fees and exam centre data through export and import, and checks the
 * tables, files, log rows and messages that result. Data goes one way: rows in an office's tables,
 * files that Export writes to mdirboard, copies that carry puts into the next office's mdirimptmp,
 * rows in that office's tables. So a test fills the sender before the export runs and carries
 * before it imports. Some tests call Export, importStudents and importCentres directly, others
 * work the forms through Clerk. The tests of failing runs take office.files() just before the run
 * and demand the same afterwards.
 */
#include "exchange/export.h"
#include "exchange/files.h"
#include "exchange/import.h"
#include "exchange/screens/screens.h"
#include "support/clerk.h"

#include <QDir>

namespace zemra::test {
namespace {

using namespace exchange;
using sample::Stage;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// District and region share the code 01, so only the role tells them apart. An institute code has
// six characters and is also the start of its students' form ids.
const Sender institute{Role::Institute, "010001"};
const Sender district{Role::District, "01"};
const Sender region{Role::Region, "01"};

// Sorted by name, so a test can compare the joined list with one fixed string.
QStringList filesIn(const dbf::Folder& folder) {
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

// Overwrites files of the same name and leaves others where they are. A second carry therefore
// mends a damaged file and brings back a removed one, but never clears the import folder.
void carry(const Office& from, const Office& to) {
    for (const QString& name : filesIn(from.drive.mdirboard))
        writeFile(to.drive.mdirimptmp.pathOf(name), readFile(from.drive.mdirboard.pathOf(name)));
}

// Carries the whole export folder, including what earlier senders left there, not just the files
// of this run.
void send(Office& from, const Sender& sender, const Office& to) {
    Export(from, sender).run();
    carry(from, to);
}

// The capture is worked out once, from the old clock before the assignment replaces it. The new
// clock then stands still at that moment, so later stamps can be compared for equality.
void advance(Office& office, int seconds) {
    office.clock = [now = office.now().addSecs(seconds)] { return now; };
}

// Changes the row in a transaction of its own. The table must not be empty, as begin() is
// dereferenced unchecked.
template <class Row, class Change>
void changeFirst(Office& office, const Table<Row>& table, Change change) {
    office.transact([&](Transaction& transaction) {
        const auto rows = transaction.edit(table);
        change(rows.change(*rows.begin()));
    });
}

// Needs a table with at least one row, as changeFirst does. Calls in a row remove the first row
// that is left at that time.
template <class Row>
void eraseFirst(Office& office, const Table<Row>& table) {
    office.transact([&](Transaction& transaction) {
        const auto rows = transaction.edit(table);
        rows.erase(*rows.begin());
    });
}

// The bytes of the chosen fields in the first `count` rows, or in all.
template <class Row>
Lines bytesOf(const Table<Row>& table, const dbf::Layout& fields = dbf::layoutOf<Row>(), size_t count = SIZE_MAX) {
    // Fields outside the choice keep what a fresh Row holds, so two rows that differ only there
    // give the same bytes.
    const dbf::FieldCopier<Row> copy(fields);
    Lines rows;
    for (const Row& row : table.all().slice(0, count)) {
        Row kept;
        copy(row, kept);
        // The length is passed along because a row may contain zero bytes, at which a plain C
        // string would end.
        rows.emplace_back(reinterpret_cast<const char*>(&kept), sizeof kept);
    }
    return rows;
}

// One line per run, parted by bars: export day, institute, region, district, talcode, new,
// overwritten, import day. An export leaves the last column empty and an import the first, so
// "05/03/2026|||01||30|0|" is an export by district 01 with 30 new students.
Lines logOf(const Office& office) {
    // Makes a column out of a stamp field that shows the day without the time.
    const auto day = [](auto stamp) { return [stamp](const tbepdtlg& run) { return (run.*stamp).value().date(); }; };
    return lines(office.tables.epdtlg, day(&tbepdtlg::expdate), &tbepdtlg::inscode, &tbepdtlg::regcode,
                 &tbepdtlg::discode, &tbepdtlg::talcode, &tbepdtlg::newexp, &tbepdtlg::overexp,
                 day(&tbepdtlg::impdate));
}

// The institute is cut from the form id: 0100020001 gives 010002. District and region are 01
// whatever the id says, so a student of another district has to be made by other means.
tbentran student(const QString& enid, const char* entype, const char* surname) {
    return {
        .enid = enid, .inscode = enid.left(6), .discode = "01", .regcode = "01", .apsname = surname, .entype = entype};
}

// Designated initialisers must follow the order in which the fields are declared, hence the
// subject before the id.
tbentran2 paper(const char* enid, const char* subject) {
    return {.subname = subject, .enid = enid};
}

TEST(ExchangeFiles, EachLoginCreatesWhatIsMissingOfItsSetAndAFailureKeepsTheForm) {
    TestOffice office(Stage::Masters);
    // The name differs from 010001_DD.dbf only in case, and the content is no table. The login of
    // institute 010001 must count it as present, neither adding a second file nor overwriting this
    // one.
    writeFile(office.drive.mdirboard.pathOf("010001_dd.DBF"), "left alone");
    Clerk clerk(office);
    // The map sorts by entry code, so the logins do not run in the order written. That does not
    // matter here, as they add to one folder that is listed only after the last.
    for (const auto& [entryCode, code] :
         std::map<QString, QString>{{"QH47TZ", ""}, {"604182", "010001"}, {"917350", "03"}, {"580724", "02"}}) {
        clerk.logIn(entryCode, code);
        clerk.press("Exit");
    }
    EXPECT_EQ(filesIn(office.drive.mdirboard).join(' '),
              "010001_1.dbf 010001_2.dbf 010001_dd.DBF 02_RO1.dbf 02_RO2.dbf 02_RODD.dbf 03_DI1.dbf 03_DI2.dbf "
              "03_DIDD.dbf exct102.dbf exct103.dbf exct202.dbf exct203.dbf expm_03.dbf qupp02.dbf qupp03.dbf");
    EXPECT_EQ(readFile(office.drive.mdirboard.pathOf("010001_DD.dbf")), "left alone");
    const auto lastFields = R"(
import sys, dbfread
for name in "03_DI1", "03_DIDD":
    fields = dbfread.DBF(f"{sys.argv[1]}/{name}.dbf").field_names
    print(len(fields), *fields[-4:]))";
    // dbfread is a reader apart from the program's own, so the layout is not judged by the code
    // that wrote it. Lower case makes the spelling of field names irrelevant; the first number in
    // a line is the count of fields, followed by the last four names.
    EXPECT_EQ(QString::fromStdString(python(lastFields, {office.drive.mdirboard.path()})).toLower(),
              "55 impdate excmonth exmonth exyear\n14 bankbranch ddamt expdata expdate\n");

    // Without the folder no file can be created, so the login fails at the first file of the
    // district's set. The message names that file and the form stays qvmenu.
    QDir(office.drive.mdirboard.path()).removeRecursively();
    clerk.logIn("917350", "01");
    EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr("01_DI1.dbf"));
    EXPECT_EQ(clerk.form(), "qvmenu");
}

// Over four drives, twice. Institute 010001 has the sample's first 30 students and 2 fees.
TEST(Exchange, StudentsPapersAndFeesArriveEqualAndASecondRunChangesNothing) {
    // The index is the level: institute, district, region, head office. Office n exports and
    // office n + 1 imports. Only the first starts with students; what the others hold later must
    // have come through the files.
    std::array<TestOffice, 4> offices{TestOffice(Stage::Enrolled), TestOffice(Stage::Masters),
                                      TestOffice(Stage::Masters), TestOffice(Stage::Masters)};
    const Tables& origin = offices[0].tables;
    // Both values must be set before the first export, so that the comparisons below have a mark
    // and an enno to follow up the chain.
    changeFirst(offices[0], origin.entran2, [](tbentran2& cleared) { cleared.marksobt = 61; });
    changeFirst(offices[0], origin.entran, [](tbentran& numbered) { numbered.enno = "2470100001"; });
    const QString school = origin.intmst.all().front().insname.str();

    // The code is used twice, for the sender's login and as what the receiver types. The stem
    // begins the names of the three exported files, and runCopy those of the copies in mdirtemp,
    // where an import puts IMP in front.
    struct Leg {
        QString entryCode, code, exportButton, exportForm, stem, runCopy, importButton, importForm, question;
    };
    // The fourth entry has no export or import of its own. It supplies the login for the head
    // office, which only receives, so the loop below stops at level 2.
    const std::vector<Leg> legs{{"604182", "010001", "Export Data", "qvepdata", "010001_", "01011010001",
                                 "Import Data From Institute", "qvipdata", "Of Institute\n010001" + school},
                                {"917350", "01", "Export Data To RO", "qvdiexpo", "01_DI", "01DI",
                                 "Import Data From District", "qvroimpo", "From District\n01 AMARPUR"},
                                {"580724", "01", "Export Data To HO", "qvroexpo", "01_RO", "01RO",
                                 "Import Data From Region", "qvhoimpo",
                                 "From Region\n01 " + origin.regmst.all().front().regname.str()},
                                {"QH47TZ"}};
    // The whole chain is finished before it starts again. In the second round each receiver
    // already has the 30 students, so the counts turn from 30 new and 0 overwritten to 0 and 30.
    for (const bool again : {false, true})
        for (size_t level = 0; level < 3; ++level) {
            const Leg& leg = legs[level];
            SCOPED_TRACE(leg.exportForm.toStdString());
            const auto outcome = [&](const QString& lead, const QString& folder) {
                // Counts are set right-aligned in three places, hence two blanks before 0 and one
                // before 30.
                const QString counts = again ? "  0\nOverwrite Records  30" : " 30\nOverwrite Records   0";
                const QString stem = folder + leg.stem;
                return "Add Records " + counts
                       + QString("\n%1 1 : %2\n%1 2 : %3\n%1 3 : %4")
                             .arg(lead, stem + "1.dbf", stem + "2.dbf", stem + "DD.dbf");
            };
            // In the second round the grid shows 30 rows of the first run and 30 of its own. The
            // button is disabled once a run is done, so the same form cannot start another.
            const auto expectListed = [&](const Clerk& clerk) {
                EXPECT_EQ(clerk.rowCount("Grid12"), again ? 60 : 30); // both runs fall into one minute
                EXPECT_FALSE(clerk.enabled("cmdproc"));
            };

            Clerk sender(offices[level]);
            sender.logIn(leg.entryCode, leg.code);
            sender.press(leg.exportButton);
            EXPECT_EQ(sender.form(), leg.exportForm);
            EXPECT_FALSE(sender.visible("Grid12"));
            // Checked before Alt+E: the run copy is there as soon as the form opens, not only
            // after the export.
            EXPECT_TRUE(offices[level].drive.mdirtemp.has(leg.runCopy + "05030930.dbf"));
            sender.key(Qt::Key_E, Qt::AltModifier);
            sender.expectMessage("Information", "Data Exported  ..... \n" + outcome("Exported File", "\\DEVORIZO\\"));
            expectListed(sender);

            TestOffice& next = offices[level + 1];
            carry(offices[level], next);
            Clerk receiver(next);
            // The receiver logs in with the next leg's entry, but then types the sender's code,
            // which is that of the current leg.
            receiver.logIn(legs[level + 1].entryCode, legs[level + 1].code);
            receiver.press(leg.importButton);
            EXPECT_EQ(receiver.form(), leg.importForm);
            receiver.keys(leg.code + "\r\r");
            receiver.expectMessage("Choice", "Do You Want To Import File " + leg.question + "\n\n", "Yes");
            receiver.expectMessage("Information",
                                   "Data Imported ..... \n" + outcome("Import From File", "\\KELIMPORT\\"));
            expectListed(receiver);
            EXPECT_TRUE(next.drive.mdirtemp.has("IMP" + leg.runCopy + "05030930.dbf"));

            // The enno travels as far as the region and is left out for the head office, where the
            // check after the loop finds it empty in all 30 rows.
            const dbf::Layout fields = level < 2 ? carriedFields() : carriedFields().without(&tbentran::enno);
            // The export stamps the fees in the sender's table, so the origin's stamps are masked.
            // The receiver's rows are compared in full, which demands that those two fields are
            // blank there.
            const dbf::Layout feeFields = dbf::layoutOf<tbddinst>().without(&tbddinst::expdata, &tbddinst::expdate);
            EXPECT_EQ(bytesOf(next.tables.entran, fields), bytesOf(origin.entran, fields, 30));
            // Eight papers for each of the 30 students make the first 240 rows.
            EXPECT_EQ(bytesOf(next.tables.entran2), bytesOf(origin.entran2, dbf::layoutOf<tbentran2>(), 30 * 8));
            EXPECT_EQ(bytesOf(next.tables.ddinst), bytesOf(origin.ddinst, feeFields, 2));
        }

    EXPECT_EQ(carriedFields().fields().size(), 48);
    // The bars enclose an empty enno, the import flag Y and an empty export flag: what arrives is
    // marked as imported and not as exported.
    EXPECT_THAT(lines(offices[3].tables.entran, &tbentran::enno, &tbentran::impdata, &tbentran::expdata),
                AllOf(testing::SizeIs(30), Each("|Y|")));
    EXPECT_EQ(logOf(offices[0]).front(), "05/03/2026|010001|01|01|011|30|0|");
    // The district imports and exports in each round, so its four rows alternate. The import row
    // names the institute that sent the data, the export row the district itself.
    EXPECT_THAT(logOf(offices[1]), ElementsAre("|010001||||30|0|05/03/2026", "05/03/2026|||01||30|0|",
                                               "|010001||||0|30|05/03/2026", "05/03/2026|||01||0|30|"));
    EXPECT_EQ(logOf(offices[3]).front(), "||01|||30|0|05/03/2026");
}

// GONE comes before SEATED in the table, though its form id is higher, so that erasing the first
// row removes the student whom the file must keep. Student, paper and fee of institute 010002 must
// stay out of the files.
TEST(Export, ALaterRunReplacesPapersAndFeesKeepsDeletedStudentsAndTheFirstStamp) {
    TestOffice office;
    const Tables& tables = office.tables;
    tbentran seated = student("0100010002", "NW", "SEATED");
    seated.seatno = "2606010001";
    office.add(tables.entran, {student("0100010003", "NW", "GONE"), seated, student("0100020001", "NW", "OTHER")});
    office.add(tables.entran2, {paper("0100010002", "DROPPED"), paper("0100010003", "STAYS"),
                                paper("0100010002", "KEPT"), paper("0100020001", "OTHER")});
    office.add(
        tables.ddinst,
        {{.inscode = "010001", .ddno = "1"}, {.inscode = "010001", .ddno = "2"}, {.inscode = "010002", .ddno = "3"}});
    const QDateTime first = office.now();
    Export(office, institute).run();

    eraseFirst(office, tables.entran);
    eraseFirst(office, tables.entran2);
    eraseFirst(office, tables.ddinst);
    office.add(tables.entran, {student("0100010001", "NW", "LATE")});
    advance(office, 3600);
    const StudentRun second = Export(office, institute).run();

    const StudentFiles out(office, institute.level, institute.code);
    // LATE is new and SEATED is in the file from the first run, hence one and one. The list goes
    // by form id, 0100010001 before 0100010002, not by the order in the table.
    EXPECT_EQ(second.counts, (RunCounts{1, 1}));
    EXPECT_THAT(lines(second.listed, &ListedStudent::apsname), ElementsAre("LATE", "SEATED"));
    // The middle column is empty although SEATED has a seat number in the table: that number is
    // not exported. GONE was erased from the table but stays in the file, and LATE is added at the
    // end.
    EXPECT_THAT(lines(out.expdat1, &tbentran::apsname, &tbentran::seatno, &tbentran::expdata),
                ElementsAre("SEATED||", "GONE||", "LATE||"));
    // Papers are replaced student by student. DROPPED goes because SEATED was exported again
    // without it; STAYS remains because its student GONE was not part of this run.
    EXPECT_THAT(lines(out.expdat2, &tbentran2::subname), ElementsAre("STAYS", "KEPT"));
    EXPECT_THAT(lines(out.ddinst3, &tbddinst::ddno, &tbddinst::expdata), ElementsAre("2|"));
    EXPECT_THAT(lines(tables.ddinst, &tbddinst::expdata), ElementsAre("Y", ""));
    // SEATED keeps the stamp of the first run even though the second came an hour later. OTHER
    // belongs to another institute and has none, and LATE gets the time of the second run.
    EXPECT_THAT(tables.entran.all().map([](const tbentran& each) { return each.expdate.value(); }).copies(),
                ElementsAre(first, QDateTime(), office.now()));

    // The student file was moved to the stick, not copied: it comes back, and no paper is doubled.
    QFile::remove(out.expdat1.path());
    // New or overwritten is decided by the student file, not by the flags in the table. With that
    // file gone, LATE and SEATED both count as new although both were exported before.
    EXPECT_EQ(Export(office, institute).run().counts, (RunCounts{2, 0}));
    EXPECT_THAT(lines(out.expdat2, &tbentran2::subname), ElementsAre("STAYS", "KEPT"));
}

// Each run fails at the last file that it writes, after it has changed the others.
TEST(Exchange, ARunThatFailsLeavesNoFlagLogRowOrFileChanged) {
    TestOffice office(Stage::Enrolled);
    // Opened before the file is damaged, so that the constructor succeeds and the failure falls
    // into run().
    const Export opened(office, district);
    writeFile(office.drive.mdirboard.pathOf("qupp01.dbf"), "damaged");
    auto before = office.files();
    EXPECT_THROW(opened.run(), dbf::Error);
    EXPECT_TRUE(office.files() == before);

    // The institute's export supplies the set for importStudents and the district's also the files
    // for importCentres. The receiver has students already, so the import has rows to overwrite
    // and then to restore.
    TestOffice sender(Stage::Enrolled), receiver(Stage::Enrolled);
    for (const Sender& each : {institute, district})
        Export(sender, each).run();
    carry(sender, receiver);
    // Done after the carry, so the incoming files are sound and the import gets as far as the log.
    // The snapshot is taken after the damage, which is thus part of the expected state.
    writeFile(receiver.tables.epdtlg.path(), "damaged");
    before = receiver.files();
    EXPECT_THROW(importStudents(receiver, institute), dbf::Error);
    EXPECT_TRUE(receiver.files() == before);
    EXPECT_THROW(importCentres(receiver, "01"), dbf::Error);
    EXPECT_TRUE(receiver.files() == before);
}

TEST(ExchangeLog, MessagesShowCountsWholeAndTheLogStopsAt9999) {
    TestOffice office;
    const RunCounts counts{12345, 1000};
    // The sender is left empty, so the code columns are blank, and no date is set either.
    office.transact([&](Transaction& transaction) { logRun(transaction, office.tables, {}, counts); });
    // The message shows 12345 in full, while the log row holds 9999 for it. The 1000 is below the
    // limit and is the same in both.
    EXPECT_EQ(counts.lines(), "Add Records 12345\nOverwrite Records 1000");
    EXPECT_THAT(logOf(office), ElementsAre("|||||9999|1000|"));
}

// Each form id stands for one case: 1 is known here with the same entype, 2 was entered here with
// another, 3 has another entype but came by import, 4 comes twice in the file, 5 is new. Only 2 is
// refused.
TEST(Import, OverwritesByFormIdButNeverAnotherPersonEnteredHere) {
    TestOffice sender, headOffice;
    const Tables& tables = headOffice.tables;
    sender.add(sender.tables.entran, {student("0100010001", "NW", "RENAMED"), student("0100010002", "NW", "CLASH"),
                                      student("0100010003", "EX", "RETYPED"), student("0100010004", "NW", "FIRST"),
                                      student("0100010005", "NW", "LAST")});
    sender.add(sender.tables.entran2, {paper("0100010002", "OF CLASH"), paper("0100010004", "SENT")});
    Export(sender, region).run();
    const StudentFiles out(sender, region.level, region.code);
    // Added to the exported files directly, as the sender's tables would not yield them: a second
    // row for form id 4, and a paper whose student is not in the file.
    sender.add(out.expdat1, {student("0100010004", "NW", "TWICE")});
    sender.add(out.expdat2, {paper("0100010009", "OF NOBODY")});
    carry(sender, headOffice);

    tbentran numbered = student("0100010001", "NW", "OLD");
    numbered.enno = "E1";
    numbered.seatno = "S1";
    numbered.geresult = "Y";
    tbentran imported = student("0100010003", "NW", "OLD");
    imported.impdata = "Y";
    headOffice.add(tables.entran, {numbered, student("0100010002", "RE", "OWN"), imported});
    headOffice.add(tables.entran2,
                   {paper("0100010001", "WITHDRAWN"), paper("0100010002", "OWN"), paper("0100010004", "ORPHAN")});
    headOffice.add(tables.ddinst, {{.regcode = "01", .ddno = "OLD"}, {.regcode = "02", .ddno = "OTHER"}});

    const StudentRun run = importStudents(headOffice, region);
    // FIRST and LAST are new. RENAMED, RETYPED and TWICE overwrite, the last of them the row that
    // FIRST made in the same run. CLASH counts as neither.
    EXPECT_EQ(run.counts, (RunCounts{2, 3}));
    EXPECT_THAT(run.message.toStdString(),
                EndsWith("01_RODD.dbf\nNot Imported, Form Id Belongs To Another Student Entered Here :\n0100010002"));
    EXPECT_THAT(lines(RunCopy(headOffice, "IMP01RO").tmpexpdat, &tbentran::apsname, &tbentran::impdata),
                ElementsAre("RENAMED|Y", "RETYPED|Y", "FIRST|Y", "LAST|Y", "TWICE|Y"));
    // RENAMED takes the sent name but keeps the enno, seat number and geresult given here. TWICE
    // stands in the place of FIRST, before LAST, since the later row for a form id wins.
    EXPECT_THAT(lines(tables.entran, &tbentran::apsname, &tbentran::enno, &tbentran::seatno, &tbentran::geresult),
                ElementsAre("RENAMED|E1|S1|Y", "OWN|||", "RETYPED|||", "TWICE|||", "LAST|||"));
    EXPECT_EQ(tables.entran.all().front().impdate.value(), headOffice.now());
    // Papers follow their student. WITHDRAWN goes as the file has none for form id 1, SENT
    // replaces ORPHAN, and OWN stays because its student was refused, along with OF CLASH. OF
    // NOBODY finds no student.
    EXPECT_THAT(lines(tables.entran2, &tbentran2::subname), ElementsAre("OWN", "SENT"));
    // The region sent no fees, so its old one is removed, while that of region 02 is untouched.
    EXPECT_THAT(lines(tables.ddinst, &tbddinst::ddno), ElementsAre("OTHER"));
}

TEST(Import, RefusesADamagedOrForeignSetWholeAndWritesNothing) {
    TestOffice sender(Stage::Enrolled), receiver(Stage::Masters);
    for (const Sender& each : {institute, district, region})
        Export(sender, each).run();

    using Damage = std::function<void(const QString& path)>;
    // Turns a change of bytes into damage to a file, which it reads and writes back whole.
    const auto edit = [](std::function<void(QByteArray&)> change) -> Damage {
        return [change](const QString& path) {
            QByteArray bytes = readFile(path);
            change(bytes);
            writeFile(path, bytes);
        };
    };
    // Overwrites the start of a field in the last record. The value must not be longer than the
    // field, or it runs into the next one. A shorter one leaves the rest: 010002 over the form id
    // 0100010030 gives 0100020030.
    const auto inLastRow = [&](const char* field, const QByteArray& value) {
        return edit([=](QByteArray& bytes) {
            const auto header = dbf::Header::parse({bytes.constData(), size_t(bytes.size())}, bytes.size());
            // The 1 skips the deletion mark, the byte that opens every DBF record.
            bytes.replace(header.offsetOf(header.records - 1) + 1 + header.layout.find(field)->offset, value.size(),
                          value);
        });
    };
    // The second damage reads the file anew and so builds on the first.
    const auto both = [](Damage first, Damage second) -> Damage {
        return [=](const QString& path) {
            first(path);
            second(path);
        };
    };
    const Damage remove = [](const QString& path) { QFile::remove(path); };
    // Nine bytes less leave the file shorter than its header promises.
    const Damage cut = edit([](QByteArray& bytes) { bytes.chop(9); });

    struct Case {
        std::optional<Sender> sender; // none for district 01's centres
        QString file;
        Damage damage;
        std::string trouble;
    };
    // Byte 32 is where the first field descriptor of a DBF file begins, with the field's name, so
    // a Q there turns rexyear into a field that is not known. The date 20030231 has the right form
    // but names 31 February, and six blanks are read as an empty code.
    const std::vector<Case> cases{
        {institute, "010001_2.dbf", remove, "missing"},
        {institute, "010001_DD.dbf", cut, "cut short"},
        {institute, "010001_1.dbf", edit([](QByteArray& bytes) { bytes.fill('x'); }), "DBF"},
        {institute, "010001_2.dbf", edit([](QByteArray& bytes) { bytes[32] = 'Q'; }), "lacks the field rexyear"},
        {institute, "010001_2.dbf", inLastRow("marksobt", "***"), "marksobt"},
        {institute, "010001_1.dbf", inLastRow("apdob", "20030231"), "apdob"},
        {institute, "010001_1.dbf", inLastRow("inscode", "010002"), "institute \"010002\", not to 010001"},
        {institute, "010001_1.dbf", inLastRow("enid", "010002"), "Form id \"0100020030\" does not begin"},
        {institute, "010001_DD.dbf", inLastRow("inscode", "      "), "institute \"\""},
        {district, "01_DI1.dbf", inLastRow("discode", "02"), "district \"02\""},
        // Under its own district code, a student of another district's institute, who would overwrite him there.
        {district, "01_DI1.dbf", both(inLastRow("inscode", "020001"), inLastRow("enid", "020001")),
         "The institute 020001 of form id 0200010030 belongs to district \"02\", not to 01."},
        {region, "01_RODD.dbf", inLastRow("inscode", "030001"), "The institute 030001 of DD or challan"},
        {region, "01_RODD.dbf", inLastRow("regcode", "02"), "region \"02\""},
        {{}, "exct101.dbf", inLastRow("discode", "02"), "Exam center C0101 belongs to district \"02\""},
        {{}, "exct201.dbf", cut, "cut short"},
        // Under a centre of its own, an institute of another district, which would be seated twice.
        {{}, "exct201.dbf", inLastRow("inscode", "020001"), "The institute 020001 of exam center"},
        {{}, "qupp01.dbf", inLastRow("discode", "02"), "district \"02\""},
        {{}, "qupp01.dbf", remove, "missing"}};
    for (const Case& each : cases) {
        // Restores what the case before damaged or removed, so each case starts from a sound set
        // and has just one fault.
        carry(sender, receiver);
        each.damage(receiver.drive.mdirimptmp.pathOf(each.file));
        const auto before = receiver.files();
        // Not called here: the matcher below calls it and checks the type of the exception, the
        // file that it names and the reason.
        const auto import = [&] {
            each.sender ? importStudents(receiver, *each.sender).message : importCentres(receiver, "01");
        };
        EXPECT_THAT(import, testing::ThrowsMessage<dbf::Error>(
                                AllOf(HasSubstr("\\KELIMPORT\\" + each.file.toStdString()), HasSubstr(each.trouble))));
        EXPECT_TRUE(receiver.files() == before) << each.trouble;
    }
}

TEST(ImportScreens, RefuseAStrangerTakeNoForAnAnswerAndStopWithoutTheFile) {
    struct Screen {
        std::function<void(ui::MainWindow&)> open;
        QString sender, box, stranger, known, firstFile;
    };
    // The strangers must fail at the lookup and the known codes must pass it. Institute 020001 is
    // a stranger to district 01, whose screen is opened here, because it belongs to another
    // district.
    const std::vector<Screen> screens{
        {[](auto& window) { openDistrictImport(window, "01"); }, "Institute", "txtinscode", "020001", "010001",
         "010001_1.dbf"},
        {[](auto& window) { openRegionImport(window, "01"); }, "District", "txtdiscode", "03", "02", "02_DI1.dbf"},
        {openHeadOfficeImport, "Region", "txtregcode", "09", "02", "02_RO1.dbf"},
        {openCentreImport, "District", "txtdiscode", "09", "03", "exct103.dbf"}};
    TestOffice office(Stage::Masters);
    for (const Screen& screen : screens) {
        // The file must exist for the question to be asked, and must be damaged so that Yes ends
        // in an error instead of an import.
        writeFile(office.drive.mdirimptmp.pathOf(screen.firstFile), "damaged");
        Clerk clerk(office);
        clerk.open(screen.open);
        // One return is enough to look the code up. The second one, below, leads on to the
        // question.
        clerk.keys(screen.stranger + '\r');
        clerk.expectMessage("Information", screen.sender + " Code Not Found ..... ");

        clerk.keys(screen.known + "\r\r");
        clerk.takeMessage("Choice", "No");
        // No empties the box and puts the focus back there, so the code has to be typed again.
        // After the error that follows Yes, the code stays.
        EXPECT_EQ(clerk.focus(), screen.box);
        EXPECT_EQ(clerk.text(screen.box), "");

        clerk.keys(screen.known + "\r\r");
        clerk.takeMessage("Choice", "Yes");
        EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr(screen.firstFile.toStdString()));
        EXPECT_EQ(clerk.text(screen.box), screen.known);

        // The backspace changes the code, so the box no longer leads to the file put there above.
        // The form then asks for the file and leaves only the exit to press.
        clerk.type(screen.box, "\b\r\r");
        clerk.expectMessage("Information",
                            "Copy The " + screen.sender + " Exported File In \\KELIMPORT Folder Then Try Again .....");
        EXPECT_FALSE(clerk.enabled("Import Data"));
        EXPECT_EQ(clerk.focus(), "cmdexit");
    }
    // Neither No, nor the error, nor the absent file leaves a log row on any of the four screens.
    EXPECT_THAT(logOf(office), IsEmpty());
}

TEST(Centres, TravelWithTheirOwnAssignmentsAndNeverDisplaceAnotherDistricts) {
    TestOffice sender, headOffice(Stage::Masters);
    const auto centre = [](const char* discode, const char* code, const char* name) {
        return tbexcent{.discode = discode, .excecode = code, .excename = name};
    };
    // The code does not begin with 01, so only this row ties the institute to district 01. Its
    // place at C1 must travel, whereas that of 020001 at C1 must not.
    sender.add(sender.tables.intmst, {{.discode = "01", .inscode = "MOVED1"}});
    // C1 is also the beginning of C10, which shows up any mix-up of the two. The blank before C2
    // has to go, or the centre would not match the C2 that the head office has.
    sender.add(sender.tables.excent,
               {centre("01", "C10", "TEN"), centre("01", "C1", "RENAMED"), centre("01", " C2", "BARE"),
                centre("01", "SHARED", "OURS"), centre("02", "D1", "SECOND")});
    sender.add(sender.tables.excent2, {{"MOVED1", "A", "C1"},
                                       {"010001", "A", "C10"},
                                       {"010002", "A", "C1"},
                                       {"020001", "FOREIGN", "C1"},
                                       {"010001", "B", "SHARED"},
                                       {"020001", "A", "D1"}});
    sender.add(sender.tables.qupack, {{.discode = "01", .coucode = "A", .pk20 = 7}});
    // District 01 exports twice, which must not double its rows. Both districts' files lie side by
    // side in the import folder when the imports begin.
    for (const char* discode : {"01", "01", "02"})
        send(sender, {Role::District, discode}, headOffice);

    const Tables& tables = headOffice.tables;
    headOffice.add(tables.excent,
                   {centre("01", "C1", "OLD"), centre("01", "C2", "OLD"), centre("03", "SHARED", "THEIRS")});
    // C1 and C2 have old assignments that the import must remove, for C2 even though the district
    // sends none in their place. SHARED belongs to district 03 here and must keep its own.
    headOffice.add(tables.excent2, {{"010009", "OLD", "C1"}, {"010009", "OLD", "C2"}, {"030001", "A", "SHARED"}});
    headOffice.add(tables.qupack, {{.discode = "01", .coucode = "OLD"},
                                   {.discode = "02", .coucode = "OLD"},
                                   {.discode = "03", .coucode = "A", .pk20 = 1}});

    Clerk clerk(headOffice);
    clerk.logIn("QH47TZ");
    clerk.press("Import Ex-Center Data From District");
    clerk.keys("01\r\r");
    clerk.expectMessage("Choice", "Do You Want To Import Exam Center Data File From District\n01 AMARPUR\n\n", "Yes");
    // The clash holds back SHARED alone. The other centres of the district are imported in the
    // same run, and the message names the owner.
    clerk.expectMessage("Information", "Exam Center Data Imported ..... \nImport From \\KELIMPORT\\exct101.dbf\n"
                                       "Not Imported, Center Code Belongs To Another District :\nSHARED (District 03)");
    clerk.keys("02\r\r");
    clerk.takeMessage("Choice", "Yes");
    clerk.expectMessage("Information", "Exam Center Data Imported ..... \nImport From \\KELIMPORT\\exct102.dbf");

    // Known centres are renamed in place, and new ones follow at the end.
    EXPECT_THAT(lines(tables.excent, &tbexcent::discode, &tbexcent::excecode, &tbexcent::excename),
                ElementsAre("01|C1|RENAMED", "01|C2|BARE", "03|SHARED|THEIRS", "01|C10|TEN", "02|D1|SECOND"));
    EXPECT_THAT(lines(tables.excent2, &tbexcent2::excecode, &tbexcent2::inscode),
                ElementsAre("SHARED|030001", "C1|010002", "C1|MOVED1", "C10|010001", "D1|020001"));
    // Rows are replaced by district: 01 gets the one sent, 02 loses its old one because it sent
    // none, and 03 is not touched.
    EXPECT_THAT(lines(tables.qupack, &tbqupack::discode, &tbqupack::pk20), ElementsAre("03|1", "01|7"));
    // A centre import logs EX-CEN in the institute's column and the district in its own, with both
    // counts at 0.
    EXPECT_THAT(logOf(headOffice), ElementsAre("|EX-CEN||01||0|0|05/03/2026", "|EX-CEN||02||0|0|05/03/2026"));
}

} // namespace
} // namespace zemra::test
