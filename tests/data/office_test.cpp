/*
 * Checks what an office writes to its drive against fixed expectations: the files it creates, what
 * it takes from its settings, how messages name its paths, and the forms of audit rows and
 * scrambled passwords. Layouts and seeds are read back with a Python DBF reader, so that a mistake
 * shared by the program's own reader and writer would still show.
 */
#include "data/access.h"
#include "data/audit.h"
#include "data/scrambler.h"
#include "support/test_office.h"

#include <QDir>

namespace zemra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// layouts.txt and seed_rows.txt are the format that the offices have agreed on: a change to them strands their files.
TEST(Office, CreatesTheFortyTablesInTheAgreedLayoutsAndSeeds) {
    const TestOffice office;
    // Prints one line per table, sorted by file name. Dates and times show no size, and a decimal
    // count of 0 is left out: a number of length 9 with 1 decimal prints as N9,1, one of length 3
    // with none as N3.
    const auto script = R"(
import sys, pathlib, dbfread
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.dbf"), key=lambda path: path.stem):
    def size(field):
        return "" if field.type in "DT" else f"{field.length},{field.decimal_count}".removesuffix(",0")
    print(path.stem, *(f"{field.name}:{field.type}{size(field)}" for field in dbfread.DBF(path, lowernames=True).fields))
)";
    EXPECT_EQ(python(script, {office.drive.mdirname.path()}), readFile(TESTS_FOLDER "/data/layouts.txt").toStdString());
    // The seed rows as stored, padding included, since every office looks their codes and names up alike.
    const auto seeds = R"(
import sys, dbfread
for name in "tbduration", "tbmotmst", "tbtype", "tbcatmst":
    for row in dbfread.DBF(f"{sys.argv[1]}/{name}.dbf", raw=True):
        print(name, "|" + "|".join(value.decode() for value in row.values()) + "|")
)";
    EXPECT_EQ(python(seeds, {office.drive.mdirname.path()}),
              readFile(TESTS_FOLDER "/data/seed_rows.txt").toStdString());
    EXPECT_THAT(QDir(office.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                ElementsAre("DEVORIZO", "KELIMPORT", "KELTEMP", "QVTMP", "ZEMRA"));
}

TEST(Office, SeedsOnlyTheTablesThatItCreates) {
    TestOffice office;
    const Tables& tables = office.tables;
    EXPECT_THAT(lines(tables.catmst, &tbcatmst::catcode, &tbcatmst::catname),
                testing::AllOf(SizeIs(29), Contains("CT07|OTHER BACKWARD CLASS")));
    // An emptied table still exists, so its seeds must not come back.
    office.transact([&](Transaction& transaction) {
        transaction.edit(tables.typmst).eraseWhere([](const tbtype&) { return true; });
    });
    // The new name differs in case alone, so prepare must recognise the table and not create a
    // second one beside it.
    QFile::rename(tables.durmst.path(), office.root() + "/ZEMRA/TBDURATION.DBF");
    // Taken before motmst is removed, so that equality below asks for that file back byte for byte
    // and for no change elsewhere.
    const auto before = office.files();
    QFile::remove(tables.motmst.path());

    office.prepare();
    EXPECT_TRUE(office.files() == before);
    EXPECT_THAT(tables.typmst.all(), IsEmpty());
    EXPECT_THAT(tables.durmst.all(), SizeIs(4));
    EXPECT_EQ(lines(tables.motmst, &tbmotmst::scmonth, &tbmotmst::smonth).at(8), "September|9");
}

TEST(Office, TakesItsCodesFromTheSettings) {
    const ScratchDrive drive;
    // Each start writes new settings over the old ones but keeps the drive, so a later office
    // finds the tables of the earlier ones.
    const auto start = [&](const QByteArray& settings) {
        writeFile(drive.root() + "/ZEMRA/zemra.ini", "[installation]\n" + settings);
        auto office = std::make_unique<Office>(drive.root(), std::make_shared<HastyDisk>());
        office->prepare();
        return office;
    };
    const auto plain = start("region_code=007007\nfirst_password=secret\n");
    EXPECT_THAT(lines(plain->tables.tblogin, &qvlogin::entcode, &qvlogin::enttype),
                ElementsAre("007007|RE", "917350|DI", "604182|IN"));
    EXPECT_EQ(roleOf(*plain, "QH47TZ"), std::nullopt);
    // The settings give the password in small letters and it is tested in capitals.
    EXPECT_EQ(testPassword(*plain, "SECRET"), PasswordTest::Passed);
    EXPECT_EQ(testPassword(*plain, "KNOB"), PasswordTest::Wrong);

    // Started twice, so that the count of four shows one login added to the first three, and not
    // another at each start.
    start("head_office=true\n");
    const auto head = start("head_office=true\n");
    EXPECT_EQ(roleOf(*head, "QH47TZ"), Role::HeadOffice);
    EXPECT_THAT(head->tables.tblogin.all(), SizeIs(4));

    EXPECT_THROW(start("head_office_code=\n"), dbf::Error);
}

TEST(Drive, NamesItsFilesInMessagesAsTheBoardWritesThem) {
    struct Case {
        // how messages come to name the drive's files and the workbooks' folder, and how they are shown
        QString root, files, scratch, shownScratch;
    };
#ifdef Q_OS_WIN
    const std::vector<Case> cases{
        {"D:/zemra drive", "D:/zemra drive", "D:/zemra drive/QVTMP", "D:\\zemra drive\\QVTMP"},
        {"D:/zemra drive", "d:\\Zemra Drive", "D:\\zemra drive\\QVTMP", "D:\\zemra drive\\QVTMP"},
        {"D:/", "D:", "C:/QVTMP", "C:\\QVTMP"}};
    const QString separator = "\\";
#else
    // With the root / the prefix in messages is empty, so a path there begins directly with
    // /ZEMRA.
    const std::vector<Case> cases{
        {"/srv/zemra drive", "/srv/zemra drive", "/srv/zemra drive/QVTMP", "/srv/zemra drive/QVTMP"},
        {"/", "", "/QVTMP", "/QVTMP"}};
    const QString separator = "/";
#endif
    for (const auto& [root, files, scratch, shownScratch] : cases) {
        SCOPED_TRACE(files.toStdString());
        const Drive drive(root);
        EXPECT_EQ(drive.shownInMessage("Cannot write " + files + "/ZEMRA/tbhalltk.dbf.draft\nNo space left on device"),
                  "Cannot write \\ZEMRA\\tbhalltk.dbf.draft\nNo space left on device");
        // The workbooks' folder keeps its full path even where it lies under the root, while the
        // other path loses the root.
        EXPECT_EQ(drive.shownInMessage(scratch + "/qvexcel.xlsx and " + files + "/KELIMPORT/01_DI1.dbf"),
                  shownScratch + separator + "qvexcel.xlsx and \\KELIMPORT\\01_DI1.dbf");
        EXPECT_EQ(drive.scratch.shown("qvexcel.xlsx"), shownScratch + separator + "qvexcel.xlsx");
        EXPECT_EQ(drive.shownInMessage("Either and/or, as \\ZEMRA\\ says"), "Either and/or, as \\ZEMRA\\ says");
    }
    // A root matches only as a whole folder name: here an X follows it, so the text stays as it
    // is.
    EXPECT_EQ(Drive(cases[0].root).shownInMessage("Cannot read " + cases[0].root + "X/a /srv/other/b"),
              "Cannot read " + cases[0].root + "X/a /srv/other/b");
}

TEST(AuditCopy, KeepsTheOldValuesButNoSeatNumber) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.entran,
               {{.enid = "A", .apsnamem = "शर्मा", .seatno = "SEAT", .adcmonth = "July", .exyear = 2026}});
    office.add(tables.excent, {{.excecode = "C1"}});
    office.transact([&](Transaction& transaction) {
        // The audit row takes the old values before the change is made through the returned row,
        // hence 2026 in the audit and 2027 in the table.
        auditAndChange(transaction, tables.entran, office.now(), &tbentran::enid, "A").exyear = 2027;
        auditAndErase(transaction, tables.excent, office.now(), &tbexcent::excecode, "C1");
    });
    EXPECT_THAT(
        lines(tables.entran.audit, &tbentran::apsnamem, &tbentran::seatno, &tbentran::adcmonth, &tbentran::exyear),
        ElementsAre("शर्मा||July|2026"));
    EXPECT_THAT(lines(tables.entran, &tbentran::seatno, &tbentran::exyear), ElementsAre("SEAT|2027"));
    EXPECT_EQ(tables.excent.audit.all()[0].datetm.value(), office.today());
}

TEST(Scrambler, RoundTripsAndKeepsItsStoredForm) {
    EXPECT_EQ(qvcrypt(" KNOB ", {9, 30, 15}), "15-09123-127-129-117-30");
    for (const QString password : {"", "A", "AAAAAA", "Z9-É"})
        EXPECT_EQ(qvdecrypt(qvcrypt(password, {23, 59, 59})), password);
    // Text that is not in the stored form gives an empty password and no exception: here a group
    // is missing its digits or has letters among them.
    for (const QString foreign : {"", "KNOB", "15-09123--127-30", "15-09ABC-30"})
        EXPECT_EQ(qvdecrypt(foreign), "");
}

} // namespace
} // namespace zemra::test
