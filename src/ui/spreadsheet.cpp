#include "ui/spreadsheet.h"

#include "dbf/disk.h"
#include "ui/main_window.h"
#include "ui/messages.h"

#include <QDir>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <xlsxwriter.h>

namespace zemra::ui {
namespace {

constexpr lxw_row_t captionRow = 3;
constexpr lxw_row_t firstDataRow = 5;
constexpr lxw_row_t rowsBeforeTotals = 2;

// Negative if unknown. Windows is asked about the folder itself and not its drive's root, from which the folder
// may be another volume mounted there.
qint64 roomIn(const QString& folder) {
#ifdef Q_OS_WIN
    ULARGE_INTEGER available;
    return GetDiskFreeSpaceExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(folder).utf16()), &available,
                               nullptr, nullptr)
               ? qint64(available.QuadPart)
               : -1;
#else
    return QStorageInfo(folder).bytesAvailable();
#endif
}

class Workbook {
public:
    // The workbook is packed into a draft beside it, so that a kill or a power cut leaves none cut short.
    explicit Workbook(QString path)
        : path_(std::move(path)), draft_(path_ + ".part"), folder_(QFile::encodeName(QFileInfo(path_).path())) {
        // Rows go to disk as they are written, so a whole state's register needs no more memory than a page of it.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder_.data()};
        book_ = workbook_new_opt(QFile::encodeName(draft_).constData(), &options);
        sheet_ = book_ ? workbook_add_worksheet(book_, "QVEXCEL") : nullptr;
        if (!sheet_)
            check(LXW_ERROR_CREATING_TMPFILE);
    }

    ~Workbook() { discard(); }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_format* format(bool bold, const char* numberFormat = nullptr) {
        lxw_format* made = workbook_add_format(book_);
        if (bold)
            format_set_bold(made);
        if (numberFormat)
            format_set_num_format(made, numberFormat);
        return made;
    }

    void title(lxw_row_t row, lxw_col_t lastColumn, const QString& text, lxw_format* format) {
        check(worksheet_merge_range(sheet_, row, 0, row, lastColumn, text.toUtf8().constData(), format));
    }

    void write(lxw_row_t row, size_t position, const report::Cell& cell, lxw_format* format, int padding = 0) {
        const auto column = lxw_col_t(position);
        if (const auto* text = std::get_if<QString>(&cell)) {
            check(
                worksheet_write_string(sheet_, row, column, text->leftJustified(padding).toUtf8().constData(), format));
        } else if (const auto* number = std::get_if<int64_t>(&cell)) {
            check(worksheet_write_number(sheet_, row, column, double(*number), format));
        } else if (const auto* amount = std::get_if<Hundredths>(&cell)) {
            check(worksheet_write_number(sheet_, row, column, double(amount->count) / 100, format));
        } else if (const QDate date = std::get<QDate>(cell); date.isValid()) {
            lxw_datetime day{date.year(), date.month(), date.day()};
            check(worksheet_write_datetime(sheet_, row, column, &day, format));
        }
    }

    // The library does not notice a full disk under its temporary files, and would pack the torn rows as a workbook.
    // Closing copies the rows once more before it packs them, so there must be room for that.
    void close() {
        constexpr qint64 otherParts = 256 * 1024;
        FILE* rows = sheet_->optimize_tmpfile;
        const bool torn = std::fflush(rows) != 0 || std::ferror(rows) != 0;
        const qint64 room = roomIn(QFileInfo(path_).path());
        if (torn || (room >= 0 && room < std::ftell(rows) + otherParts))
            fail("The disk is full.");
        check(workbook_close(std::exchange(book_, nullptr)));
        // A virus scanner may hold the draft just written a moment: the rename waits for it as a save does.
        try {
            dbf::Disk().rename(draft_, path_);
        } catch (const dbf::Error&) {
            QFile::remove(draft_);
            throw;
        }
    }

private:
    void discard() {
        if (book_) {
            workbook_close(std::exchange(book_, nullptr));
            QFile::remove(draft_);
        }
    }

    void check(lxw_error error) {
        if (error != LXW_NO_ERROR)
            fail(lxw_strerror(error));
    }

    [[noreturn]] void fail(const QString& reason) {
        discard();
        QFile::remove(draft_);
        throw dbf::Error(QString("Cannot write %1\n%2").arg(QDir::toNativeSeparators(path_), reason));
    }

    QString path_;
    QString draft_;
    QByteArray folder_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
};

void writeHeader(Workbook& book, const QString& board, const Spreadsheet& sheet) {
    lxw_format* title = book.format(true);
    format_set_font_size(title, 14);
    format_set_underline(title, LXW_UNDERLINE_SINGLE);
    book.title(0, 4, board, title);
    book.title(1, 8, sheet.mtital, title);
    book.title(2, 8, sheet.mtital1, title);

    lxw_format* caption = book.format(true);
    format_set_font_size(caption, 12);
    format_set_font_name(caption, "Ccomic Sans MS");
    for (size_t column = 0; column < sheet.output.columns.size(); ++column) {
        const QString& text = sheet.output.columns[column].caption;
        book.write(captionRow, column, text.startsWith('\'') ? text.sliced(1) : text, caption);
    }
}

} // namespace

void writeWorkbook(const QString& path, const QString& board, const Spreadsheet& sheet, const Progress& progress) {
    constexpr auto numberFormat = "##,##,##0_);[REd](#,##0)";
    const report::Tabulation& table = sheet.output;
    progress.say("Starting Excel .... ");
    Workbook book(path);
    progress.say("Building Header Rows");
    writeHeader(book, board, sheet);

    lxw_format* number = book.format(false, numberFormat);
    lxw_format* date = book.format(false, "DD-MMM-YY");
    const auto isNumber = [](const report::ColumnHead& head) {
        return !head.unformatted && (head.kind == report::Kind::Number || head.kind == report::Kind::Serial);
    };
    progress.say("Populating Cells ");
    for (size_t row = 0; row < table.rows; ++row) {
        progress.report([&] { return "Populating Cells: Record " + QString::number(row + 1); });
        for (size_t column = 0; column < table.columns.size(); ++column) {
            const report::ColumnHead& head = table.columns[column];
            lxw_format* format = isNumber(head) ? number : head.kind == report::Kind::Date ? date : nullptr;
            book.write(firstDataRow + row, column, table.cell(row, column), format, head.fieldWidth);
        }
    }

    lxw_format* boldText = book.format(true);
    lxw_format* boldNumber = book.format(true, numberFormat);
    for (size_t column = 0; column < table.columns.size(); ++column) {
        const report::ColumnHead& head = table.columns[column];
        book.write(firstDataRow + table.rows + rowsBeforeTotals, column,
                   head.summed ? table.sum(column, 0, table.rows) : head.footer,
                   isNumber(head) ? boldNumber : boldText);
    }
    book.close();
}

void qvexcel(MainWindow& window, const QString& stem, const Spreadsheet& sheet) {
    // An earlier workbook may still be open in the application, so none is ever written over.
    const dbf::Folder& folder = window.office.drive.scratch;
    const QString stamped = stem + window.office.now().toString("-yyyyMMdd-HHmmss");
    QString name = stamped + ".xlsx";
    for (int copy = 2; folder.has(name); ++copy)
        name = QString("%1-%2.xlsx").arg(stamped).arg(copy);
    const QString path = folder.pathOf(name);
    {
        const ProgressWindow working(window, "Selecting rows from Customer Table .... ");
        writeWorkbook(path, window.office.compname, sheet, working.progress);
    }
    inform(&window, "View Excel Sheet", "QVK");
    if (!window.desktop.openWorkbook(path))
        inform(&window, "No spreadsheet application opened the workbook. It is saved as\n" + folder.shown(name));
}

} // namespace zemra::ui
