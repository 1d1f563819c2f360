#include "support/clerk.h"
#include "ui/form.h"

#include <QDir>
#include <QScopeGuard>

#include <csignal>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ui::Spreadsheet fees() {
    return {"Title",
            {},
            List<tbddinst>({{.admonth = 3, .discode = "07", .dddate = QDate(2026, 1, 31), .bankbranch = "=1+1"},
                            {.admonth = 4, .discode = "8", .bankbranch = "शाखा"}}),
            {{"'07", &tbddinst::discode, {.footer = "Total"}},
             {"Branch", &tbddinst::bankbranch},
             {"Date", &tbddinst::dddate},
             {"Month", &tbddinst::admonth, report::summed}}};
}

TEST(Spreadsheet, HasTheBoardsCellsAndFormats) {
    const QTemporaryDir folder;
    ui::writeWorkbook(folder.filePath("a.xlsx"), "ZEMRA", fees());
    const auto script = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(book.sheetnames, sorted(map(str, book.active.merged_cells.ranges)))
for row in book.active.iter_rows():
    for cell in row:
        if cell.value:
            font = cell.font
            print(cell.coordinate, cell.data_type, f"[{cell.value}]", cell.number_format,
                  *([font.name, int(font.sz), font.u] if font.b else []))
)";
    EXPECT_EQ(python(script, {folder.filePath("a.xlsx")}), R"(['QVEXCEL'] ['A1:E1', 'A2:I2', 'A3:I3']
A1 s [ZEMRA] General Calibri 14 single
A2 s [Title] General Calibri 14 single
A4 s [07] General Ccomic Sans MS 12 None
B4 s [Branch] General Ccomic Sans MS 12 None
C4 s [Date] General Ccomic Sans MS 12 None
D4 s [Month] General Ccomic Sans MS 12 None
A6 s [07] General
B6 s [=1+1           ] General
C6 d [2026-01-31 00:00:00] DD-MMM-YY
D6 n [3] ##,##,##0_);[REd](#,##0)
A7 s [8 ] General
B7 s [शाखा           ] General
D7 n [4] ##,##,##0_);[REd](#,##0)
A10 s [Total] General Calibri 11 None
D10 n [7] ##,##,##0_);[REd](#,##0) Calibri 11 None
)");
}

#ifndef Q_OS_WIN // which has no limit on the size of files
// A limit on the size of files stands in for a full disk: the packed workbook would fit, but its rows do not.
TEST(Spreadsheet, IsNotPackedFromTornRows) {
    const QTemporaryDir folder;
    const ui::Spreadsheet sheet("Title", {}, List(std::vector<tbddinst>(5000)), {{"Month", &tbddinst::admonth}});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100'000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });

    EXPECT_THROW(ui::writeWorkbook(folder.filePath("a.xlsx"), "ZEMRA", sheet), dbf::Error);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
#endif

TEST(Spreadsheet, SaysWhereItIsOrWhyItIsNot) {
    TestOffice office;
    Clerk clerk(office);
    const auto exportFees = [](ui::MainWindow& window) { ui::qvexcel(window, "fees", fees()); };
    clerk.window().desktop.openWorkbook = [](const QString&) { return false; };
    // The data's root is a folder here, which keeps the workbooks in its own QVTMP.
    const QString folder = office.root() + "/QVTMP/";
    const QString savedAs = "No spreadsheet application opened the workbook. It is saved as\n";
    for (const char* name : {"fees-20260305-093015.xlsx", "fees-20260305-093015-2.xlsx"}) {
        clerk.open(exportFees);
        clerk.expectMessage("QVK", "View Excel Sheet");
        clerk.expectMessage("Information", savedAs + QDir::toNativeSeparators(folder + name));
        EXPECT_TRUE(QFile::exists(folder + name));
    }
    // Each workbook was packed into a draft and then given its name.
    EXPECT_THAT(QDir(office.drive.scratch.path()).entryList(QDir::Files),
                ElementsAre("fees-20260305-093015-2.xlsx", "fees-20260305-093015.xlsx"));

    QDir(office.drive.scratch.path()).removeRecursively();
    clerk.open(exportFees);
    EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr("Cannot write"));
}

#ifdef Q_OS_WIN
// A virus scanner holds the workbook just packed, and its name is given once it lets go.
TEST(Spreadsheet, WaitsForAProgramThatHoldsItAMoment) {
    using namespace std::chrono_literals;
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xlsx");
    writeFile(path + ".part", {});
    Holder holder(path + ".part", 1500ms);
    holder.waitTillItHolds();
    ui::writeWorkbook(path, "ZEMRA", fees());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("a.xlsx"));
}

// With the data on a drive's root, the workbooks go to C:\QVTMP, and the message says so.
TEST(Spreadsheet, SaysItIsInTheWorkbookFolderOfDriveC) {
    const ScratchDrive drive;
    // The drive is the scratch folder under a letter of its own. Wine finds its drives among its own links.
    const QString linkedDrive = R"(ln -s "$1" "${WINEPREFIX:-$HOME/.wine}/dosdevices/q:")";
    const bool underWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    if (underWine)
        outputOf("/bin/sh", {"-c", linkedDrive, "sh", drive.root()});
    else
        ASSERT_TRUE(DefineDosDeviceW(0, L"Q:", QDir::toNativeSeparators(drive.root()).toStdWString().c_str()));
    const auto undefine = qScopeGuard([&] {
        if (underWine)
            outputOf("/bin/sh", {"-c", R"(rm "${WINEPREFIX:-$HOME/.wine}/dosdevices/q:")"});
        else
            DefineDosDeviceW(DDD_REMOVE_DEFINITION, L"Q:", nullptr);
    });
    Office office("Q:/", std::make_shared<HastyDisk>());
    office.clock = [] { return QDateTime({2026, 3, 5}, {9, 30, 15}); };
    office.prepare();
    Clerk clerk(office);
    clerk.window().desktop.openWorkbook = [](const QString&) { return false; };
    const QString name = "fees-on-a-drive-" + QString::number(GetCurrentProcessId()) + "-20260305-093015.xlsx";
    clerk.open([&](ui::MainWindow& window) { ui::qvexcel(window, name.chopped(21), fees()); });
    clerk.expectMessage("QVK", "View Excel Sheet");
    clerk.expectMessage("Information",
                        "No spreadsheet application opened the workbook. It is saved as\nC:\\QVTMP\\" + name);
    EXPECT_TRUE(QFile::remove("C:/QVTMP/" + name));
    EXPECT_FALSE(QDir(drive.root() + "/QVTMP").exists());
}
#endif

} // namespace
} // namespace zemra::test
