#include "support/test_office.h"

#include <QDirIterator>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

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

Lines split(const QString& text, QChar end) {
    Lines parts;
    for (const QString& part : text.split(end))
        parts.push_back(part.toStdString());
    parts.pop_back();
    return parts;
}

} // namespace

ScratchDrive::ScratchDrive() {
    QDir(root()).mkdir("ZEMRA");
    writeFile(root() + "/ZEMRA/zemra.ini", "[installation]\nhead_office=true\n");
}

std::map<QString, QByteArray> ScratchDrive::files(const QString& folder) const {
    std::map<QString, QByteArray> found;
    for (QDirIterator each(root() + '/' + folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        found[QDir(root()).relativeFilePath(path)] = readFile(path);
    }
    return found;
}

TestOffice::TestOffice(std::shared_ptr<dbf::Disk> disk) : Office(root(), std::move(disk)) {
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
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw dbf::Error("Cannot write " + path);
}

std::string outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw dbf::Error(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput().toStdString();
}

std::string python(const QString& script, const QStringList& arguments) {
    return outputOf("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

void writePdf(const report::Report& report, const QString& path) {
    QPdfWriter writer(path);
    report.print(writer, 0, report.pageCount - 1);
}

Lines pagesOfPdf(const QString& path) {
    QString text = QString::fromStdString(outputOf("pdftotext", {"-layout", path, "-"}));
    return split(text.replace(QRegularExpression("[ \t]+"), " "), '\f');
}

Lines pagesOf(const report::Report& report) {
    const QTemporaryDir folder;
    writePdf(report, folder.filePath("report.pdf"));
    return pagesOfPdf(folder.filePath("report.pdf"));
}

Lines rowsOfWorkbook(const QString& path) {
    const auto script = R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1])["QVEXCEL"].iter_rows(min_row=1, values_only=True):
    print("|".join("" if cell is None else str(cell).rstrip() for cell in row).rstrip("|"))
)";
    return split(QString::fromStdString(python(script, {path})), '\n');
}

} // namespace zemra::test
