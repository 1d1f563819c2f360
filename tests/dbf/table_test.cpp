/*
 * Checks the table files from outside and under strain: Python libraries read what the program
 * writes and write what it reads, damaged files must be refused by name and left unchanged, and
 * one table grows past 32-bit offsets. The last test keeps file names and stored picture paths
 * inside their folders. Each test works on its own office.
 */
#include "support/test_office.h"

#include <QFileInfo>
#include <QtEndian>

namespace zemra::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, IsReadByAGeneralReader) {
    TestOffice office;
    office.add(office.tables.ddinst, {{.ddno = "GONE"},
                                      {.adyear = 2026,
                                       .ddno = "D1",
                                       .dddate = QDate(2026, 2, 28),
                                       .bankname = "CAFÉ",
                                       .ddamt = Hundredths{123456},
                                       .expdate = office.now()},
                                      {.ddno = "BLANK"}});
    // Erasing only marks the row: GONE stays in the file and is the one deleted record that the
    // reader counts.
    office.transact([&](Transaction& transaction) {
        transaction.edit(office.tables.ddinst).eraseWhere([](const tbddinst& row) { return row.ddno == "GONE"; });
    });

    // The second number is the part of the header beyond its 32 fixed bytes, 32 for each field and
    // 1 end mark; a Visual FoxPro table, type 0x30, keeps 263 bytes there.
    const auto script = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1], lowernames=True)
print(hex(table.header.dbversion), table.header.headerlen - 32 * len(table.fields) - 33, len(table.deleted))
for row in table:
    print(*(row[name] for name in "adyear ddno dddate bankname ddamt expdate".split()))
)";
    // The row BLANK has an empty bank name, which prints as nothing between two spaces, while its
    // blank numbers and dates read as None.
    EXPECT_EQ(python(script, {office.tables.ddinst.path()}),
              "0x30 263 1\n2026 D1 2026-02-28 CAFÉ 1234.56 2026-03-05 09:30:15\nNone BLANK None  None None\n");
}

TEST(Table, ReadsAnotherProgramsFileByFieldName) {
    TestOffice office;
    const auto script = R"(
import sys, dbf, datetime
for name, kind in (("plain", "db3"), ("later", "vfp")):
    table = dbf.Table(f"{sys.argv[1]}/{name}.dbf", "extra L; ddamt N(9,1); dddate D; ddno C(20); adyear N(7,2); spare D", dbf_type=kind)
    table.open(dbf.READ_WRITE)
    for number in ("GONE", "KEPT"):
        table.append((True, 12.5, datetime.date(2026, 1, 31), number, 2026, None))
    dbf.delete(table[0])
    table.close()
)";
    python(script, {office.drive.mdirimptmp.path()});
    // Only these four fields are looked for, so the file may have others, in another order and
    // with other widths.
    const dbf::Layout wanted =
        dbf::layoutOf<tbddinst>().only(&tbddinst::ddno, &tbddinst::dddate, &tbddinst::ddamt, &tbddinst::adyear);
    for (const QString name : {"PLAIN.DBF", "Later.dbf"})
        EXPECT_THAT(lines(dbf::readForeign<tbddinst>(office.drive.mdirimptmp, name, wanted), &tbddinst::ddno,
                          &tbddinst::dddate, &tbddinst::ddamt, &tbddinst::adyear),
                    ElementsAre("KEPT|31/01/2026|12.50|2026"));
    // Without a layout all fields of tbddinst are wanted, and the file has no bankname, for one.
    EXPECT_THAT([&] { dbf::readForeign<tbddinst>(office.drive.mdirimptmp, "plain.dbf"); },
                ThrowsMessage<dbf::Error>(AllOf(HasSubstr("\\KELIMPORT\\plain.dbf"), HasSubstr("lacks the field"))));
}

TEST(Table, NamesADamagedFileAndLeavesItAlone) {
    TestOffice office;
    const auto& table = office.tables.durmst;
    const QByteArray sound = readFile(table.path());
    // The changed bytes belong to the header: at 10 the length of a record, at 4 the number of
    // rows. Forty bytes end inside the first field's description, and five less at the end cut
    // into the last row.
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"", "not a DBF"},
        {QByteArray(500, 'x'), "not a DBF"},
        {sound.left(40), "cut short"},
        {sound.chopped(5), "cut short"},
        {QByteArray(sound).replace(10, 1, "\x7F"), "list of fields is damaged"},
        {QByteArray(sound).replace(4, 1, "\x02"), "more rows than its header says"},
        {readFile(office.tables.typmst.path()), "fields are not those"}};
    for (const auto& [bytes, trouble] : cases) {
        writeFile(table.path(), bytes);
        const auto namesIt = ThrowsMessage<dbf::Error>(AllOf(HasSubstr("\\ZEMRA\\tbduration.dbf"), HasSubstr(trouble)));
        if (trouble.starts_with("more rows"))
            EXPECT_THAT([&] { dbf::readForeign<tbduration>(office.drive.mdirname, "tbduration.dbf"); }, namesIt);
        else
            EXPECT_THAT([&] { office.add(table, {{"3 YEAR", 36}}); }, namesIt);
        EXPECT_EQ(readFile(table.path()), bytes);
    }
}

TEST(Table, GrowsBeyondFourGigabytes) {
    TestOffice office;
    const auto& table = office.tables.entran;
    constexpr uint32_t records = 5'000'000;
    // Drops the end mark, so that rows can follow the header at once.
    QByteArray header = readFile(table.path()).chopped(1);
    qToLittleEndian(records, header.data() + 4);
    writeFile(table.path(), header);
    // The new bytes are zeros. Each record is one byte longer than its struct, for the deletion
    // mark in front, which is also why last skips a byte.
    ASSERT_TRUE(QFile::resize(table.path(), header.size() + qint64(records) * qint64(sizeof(tbentran) + 1)));

    office.add(table, {{.enid = "LAST"}});
    const auto last = [&]() -> const tbentran {
        return *reinterpret_cast<const tbentran*>(table.open().records[records] + 1);
    };
    EXPECT_GT(QFileInfo(table.path()).size(), qint64(1) << 32);
    EXPECT_EQ(last().enid.str(), "LAST");
}

TEST(Folder, LetsNoNameOrStoredPathLeadOut) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity caseOfNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity caseOfNames = Qt::CaseSensitive;
#endif
    const TestOffice office;
    for (const QString name : {"../x_1.dbf", "a/b.dbf", "a\\b.dbf", "mark_...dbf", "c:x.dbf"})
        EXPECT_THROW(office.drive.mdirboard.pathOf(name), dbf::Error);

    writeFile(office.drive.photos.path() + "/p1.jpg", "picture");
    // Found in whatever case it was stored; Windows opens it by the name as written.
    EXPECT_EQ(
        office.drive.picture("\\ZEMRA\\PHOTO\\P1.JPG").compare(office.drive.photos.path() + "/p1.jpg", caseOfNames), 0);
    // Each of these leads out of the photo folder, names no file or a missing one, and gives an
    // empty path.
    for (const QString path : {"\\ZEMRA\\PHOTO\\..\\zemra.ini", "\\ZEMRA\\PHOTO\\../zemra.ini", "\\ZEMRA\\zemra.ini",
                               "/etc/passwd", "\\ZEMRA\\PHOTO\\", "\\ZEMRA\\PHOTO\\P2.JPG", ""})
        EXPECT_EQ(office.drive.picture(path), "");
}

} // namespace
} // namespace zemra::test
