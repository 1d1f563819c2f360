/*
 * Gives the tests an installation on a temporary drive and turns what the program writes into
 * lines of text to compare. A scratch drive is laid out first and the office is started on it. PDF
 * files and workbooks go through outside readers: outputOf runs the reader, and its standard
 * output is cut into pages or rows. A reader or file that fails raises dbf::Error, so a test stops
 * there and does not compare empty text.
 */
#include "support/test_office.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QThread>
#include <windows.h>
#endif

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QDate& date, std::ostream* out) {
    PrintTo(date.toString(Qt::ISODate), out);
}

void PrintTo(const QDateTime& moment, std::ostream* out) {
    PrintTo(moment.toString(Qt::ISODateWithMs), out);
}

namespace zemra::test {
namespace {

// Here `end` closes a part and does not separate two: "a\nb\n" splits into "a", "b" and an empty
// text, and the last is dropped. Text that did not finish with `end` would lose its last part;
// empty text gives no lines.
Lines split(const QString& text, QChar end) {
    Lines parts;
    for (const QString& part : text.split(end))
        parts.push_back(part.toStdString());
    parts.pop_back();
    return parts;
}

} // namespace

ScratchDrive::ScratchDrive() {
    // writeFile makes no folders, so this one must exist first.
    QDir(root()).mkdir("ZEMRA");
    writeFile(root() + "/ZEMRA/zemra.ini", "[installation]\nhead_office=true\n");
}

std::map<QString, QByteArray> ScratchDrive::files(const QString& folder) const {
    std::map<QString, QByteArray> found;
    for (QDirIterator each(root() + '/' + folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        // Names are relative to the drive's root even when one folder is walked, and the map sorts
        // them, so the order in which the system lists files does not matter.
        found[QDir(root()).relativeFilePath(path)] = readFile(path);
    }
    return found;
}

// ScratchDrive is the first base, so the folder and its settings exist before Office is given the
// root, and they outlive it.
TestOffice::TestOffice(std::shared_ptr<dbf::Disk> disk) : Office(root(), std::move(disk)) {
    // Set before prepare(), so anything that reads the clock from there on gets the same moment.
    clock = [] { return QDateTime({2026, 3, 5}, {9, 30, 15}); };
    prepare();
}

TestOffice::TestOffice(sample::Stage stage, const sample::Size& size) : TestOffice() {
    sample::fill(*this, size, stage);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw dbf::Error("Cannot read " + path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, not just a file that does not open.
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw dbf::Error("Cannot write " + path);
}

#ifdef Q_OS_WIN
// The readers are Debian's, reached from Wine, which starts a Linux program named by its Linux path but gives no way
// to wait for it: it runs in a shell that leaves its output and then its exit status in files.
QString unixPathOf(const QString& path) {
    using Convert = char*(__cdecl*)(const wchar_t*);
    // Looked up at run time because Wine's kernel32 alone has this function; a direct link to it
    // would keep the tests from starting on Windows.
    static const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        throw dbf::Error("The outside readers of the tests are reached only under Wine.");
    char* unix = convert(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()));
    const QString converted = unix ? QString::fromLocal8Bit(unix) : path;
    // The text was allocated by Wine on the process heap and is the caller's to free, once it has
    // been copied.
    HeapFree(GetProcessHeap(), 0, unix);
    return converted;
}

QString quoted(QString word) {
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // opens them again: it's becomes 'it'\''s'.
    return '\'' + word.replace("'", "'\\''") + '\'';
}

std::string outputOf(const QString& program, const QStringList& arguments) {
    const QTemporaryDir folder;
    const auto unixPath = [&](const char* name) { return quoted(unixPathOf(folder.filePath(name))); };
    QString command = quoted(program);
    // An argument that names an existing file is translated to its Linux path; others, such as
    // options, pass as they are.
    for (const QString& argument : arguments)
        command += ' ' + quoted(QFileInfo::exists(argument) ? unixPathOf(argument) : argument);
    // The status is written under another name and then moved, so once "status" exists it is
    // complete, and so are the output and errors written before it.
    command += QString(" >%1 2>%2; echo $? >%3; mv %3 %4\n")
                   .arg(unixPath("output"), unixPath("errors"), unixPath("status.part"), unixPath("status"));
    writeFile(folder.filePath("run.sh"), command.toUtf8());
    if (!QProcess::startDetached("Z:/bin/sh", {unixPathOf(folder.filePath("run.sh"))}))
        throw dbf::Error(program + " could not be started.");
    for (const QDeadlineTimer patience(std::chrono::minutes(2)); !QFile::exists(folder.filePath("status"));) {
        if (patience.hasExpired())
            throw dbf::Error(program + " did not finish.");
        QThread::msleep(5);
    }
    if (readFile(folder.filePath("status")).trimmed() != "0")
        throw dbf::Error(program + " failed: " + readFile(folder.filePath("errors")));
    return readFile(folder.filePath("output")).toStdString();
}
#else
std::string outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that could not be started also ends here, since waitForFinished then returns
    // false; -1 sets no time limit.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw dbf::Error(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput().toStdString();
}
#endif

std::string python(const QString& script, const QStringList& arguments) {
    // UTF-8 mode keeps Python's output independent of the locale, as the callers read it as UTF-8.
    // The arguments begin at sys.argv[1].
    return outputOf("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

void writePdf(const report::Report& report, const QString& path) {
    QPdfWriter writer(path);
    // Pages count from 0 and the last is included: three pages are 0 to 2.
    report.print(writer, 0, report.pageCount - 1);
}

Lines pagesOfPdf(const QString& path) {
    QString text = QString::fromStdString(outputOf("pdftotext", {"-layout", path, "-"}));
    // pdftotext ends each page with a form feed. Line ends are not among the blanks that are
    // joined, so the lines of a page stay apart.
    return split(text.replace(QRegularExpression("[ \t]+"), " "), '\f');
}

Lines pagesOf(const report::Report& report) {
    const QTemporaryDir folder;
    writePdf(report, folder.filePath("report.pdf"));
    return pagesOfPdf(folder.filePath("report.pdf"));
}

Lines rowsOfWorkbook(const QString& path) {
    // A wholly empty row still prints an empty line, so the rows after it keep their positions.
    const auto script = R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1])["QVEXCEL"].iter_rows(min_row=1, values_only=True):
    print("|".join("" if cell is None else str(cell).rstrip() for cell in row).rstrip("|"))
)";
    return split(QString::fromStdString(python(script, {path})), '\n');
}

#ifdef Q_OS_WIN
Holder::Holder(const QString& path, std::chrono::milliseconds holdFor) : process_(std::make_unique<QProcess>()) {
    QStringList arguments{QDir::toNativeSeparators(path)};
    // untilLetGo is a mark, not a time, so it is not passed on.
    if (holdFor != untilLetGo)
        arguments << QString::number(holdFor.count());
    process_->start(QCoreApplication::applicationDirPath() + "/hold_file.exe", arguments);
    if (!process_->waitForStarted())
        throw dbf::Error("hold_file did not start.");
}

Holder::~Holder() {
    letGo();
}

void Holder::letGo() {
    // The end of its standard input tells the helper to let go.
    process_->closeWriteChannel();
    process_->waitForFinished(60'000);
}

void Holder::waitTillItHolds() {
    // The wait gives up when 30 seconds bring no output or the helper ends; held_ lets a later
    // call return at once.
    while (!held_ && process_->waitForReadyRead(30'000))
        held_ = process_->readAllStandardOutput().contains("held");
    if (!held_)
        throw dbf::Error("hold_file never held its file.");
}
#endif

} // namespace zemra::test
