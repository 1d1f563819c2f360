#pragma once

#include "data/office.h"
#include "report/column.h"
#include "report/report.h"
#include "sample/board.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <chrono>
#include <map>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);

namespace zemra::test {

// Writes like the real one, but does not wait for the hardware.
class HastyDisk : public dbf::Disk {
public:
    void syncOnce(const QString& /*path*/) override {}
    void syncFolderOnce(const QString& /*path*/) override {}
};

// A temporary drive with an empty data folder, set up as a head office.
class ScratchDrive {
public:
    ScratchDrive();

    QString root() const { return folder_.path(); }
    // Every file under a folder of the drive with its bytes, for showing that nothing changed.
    std::map<QString, QByteArray> files(const QString& folder = {}) const;

private:
    QTemporaryDir folder_;
};

// A started installation on a scratch drive. Its clock stands at 05/03/2026 09:30:15.
class TestOffice : public ScratchDrive, public Office {
public:
    explicit TestOffice(std::shared_ptr<dbf::Disk> disk = std::make_shared<HastyDisk>());
    explicit TestOffice(sample::Stage stage, const sample::Size& size = {});

    template <class Row>
    void add(const Table<Row>& table, const std::vector<Row>& rows) {
        transact([&](Transaction& transaction) {
            for (const Row& row : rows)
                transaction.append(table, row);
        });
    }
};

// Rows as texts to compare: "01|NORTH". Members are fields, or anything else that a column can show.
using Lines = std::vector<std::string>;

template <class Row, class... Members>
Lines lines(const List<Row>& rows, Members... members) {
    const report::Columns<Row> columns{{{}, members}...};
    Lines texts;
    for (const Row& row : rows) {
        QStringList cells;
        for (const auto& column : columns)
            cells << report::cellText(column.cell(row));
        texts.push_back(cells.join('|').toStdString());
    }
    return texts;
}

template <class Row, class... Members>
Lines lines(const Table<Row>& table, Members... members) {
    return lines(table.all(), members...);
}

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// What a program prints; it must succeed.
std::string outputOf(const QString& program, const QStringList& arguments);
// Debian's own Python, which has the packaged modules.
std::string python(const QString& script, const QStringList& arguments = {});

void writePdf(const report::Report& report, const QString& path);

#ifdef Q_OS_WIN
// A program of its own that does to a file what a virus scanner or a sync client does: opens it once it exists,
// letting others read and write it but not rename or remove it, and lets go after a time or when told to.
class Holder {
public:
    // Held until the holder goes. A time past the program's patience would count from the hold, and a busy machine
    // may come to the file so late that the patience is not yet out when the time is.
    static constexpr std::chrono::milliseconds untilLetGo = std::chrono::milliseconds::max();

    Holder(const QString& path, std::chrono::milliseconds holdFor);
    ~Holder();
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    void waitTillItHolds();
    // Returns once the file is free.
    void letGo();

private:
    std::unique_ptr<QProcess> process_;
    bool held_ = false;
};
#endif
// The text of each page as pdftotext reads it, with every run of blanks made one blank.
Lines pagesOfPdf(const QString& path);
Lines pagesOf(const report::Report& report);
// Each row of a workbook as openpyxl reads it: "07|NAME|12", without the padding of texts or empty cells at the end.
Lines rowsOfWorkbook(const QString& path);

inline QString qStringOf(const QString& text) {
    return text;
}
inline QString qStringOf(const std::string& text) {
    return QString::fromStdString(text);
}

// Regular expressions as the tests write them, the same on every system (GoogleTest's own differ): "." takes line
// ends too.
MATCHER_P(ContainsPattern, pattern, std::string("contains the pattern ") + pattern) {
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(qStringOf(arg)).hasMatch();
}

MATCHER_P(MatchesPattern, pattern, std::string("matches the pattern ") + pattern) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::DotMatchesEverythingOption);
    return whole.match(qStringOf(arg)).hasMatch();
}

} // namespace zemra::test
