#pragma once

#include "support/test_office.h"

#include <source_location>

class QWidget;

namespace zemra::ui {
class MainWindow;
}

namespace zemra::test {

// Sits at the program and sends it real keys and clicks. Whatever cannot be done ends the test with the reason: a
// missing or locked control, a message that was not expected, a form too large for the window, a button out of it,
// a box with the focus out of sight, or a scroll bar where the window has room.
//
// With ZEMRA_PICTURES set to a folder, it leaves there a picture of each form and a PDF of each preview.
class Clerk {
public:
    using Here = std::source_location;

    // The window's inside is what the office's screen leaves it; from 1024 x 768 up, nothing scrolls.
    explicit Clerk(Office& office, QSize inside = {1024, 768});
    ~Clerk();

    // Opens a screen as a menu would: clerk.open(enrolment::openNewStudentForm, "010001")
    template <class Open, class... Arguments>
    void open(Open open, Arguments... arguments) {
        start([=](ui::MainWindow& window) { open(window, arguments...); });
    }
    // Starts at the login form, and logs in by keyboard.
    void logIn(const QString& entryCode, const QString& officeCode = {}, Here here = Here::current());

    // Keys to wherever the focus is; \r is Enter, \t Tab, \b Backspace.
    void keys(const QString& keys, Here here = Here::current());
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, Here here = Here::current());
    // Clicks into the box, unless it has the focus, and types over what it holds.
    void type(const QString& box, const QString& keys, Here here = Here::current());
    // Opens the box's picker by typing, and takes the row found: pick("txtexcmonth", "Jun")
    void pick(const QString& box, const QString& search, Here here = Here::current());
    // Clicks a button by its caption, without ampersand or outer blanks, or any control by its name.
    // Of two that match, the one in the bottom row is meant.
    void press(const QString& captionOrName, Here here = Here::current());
    void click(const QString& grid, int row, int column, Here here = Here::current());
    void doubleClick(const QString& grid, int row, int column = 0, Here here = Here::current());
    // Closes a picker by its close box.
    void closeDialog();

    // Checks the open message and presses `button`, or its first.
    void expectMessage(const QString& title, const QString& text, const QString& button = {},
                       Here here = Here::current());
    // For a message whose text is only partly known: checks the title, dismisses it and returns the text.
    std::string takeMessage(const QString& title, const QString& button = {}, Here here = Here::current());
    // Delete, Yes, and the notice.
    void deleteLoaded(Here here = Here::current());

    // The name of the dialog or form in front; empty when all have closed.
    QString form(Here here = Here::current()) const;
    QString caption(Here here = Here::current()) const;
    // The name of the control with the focus; for a cell, its grid's.
    QString focus(Here here = Here::current()) const;
    QString text(const QString& box, Here here = Here::current()) const;
    // What the box or the cell with the focus holds.
    QString typing(Here here = Here::current()) const;
    // The texts of several boxes: "01|NORTH"
    QString texts(const QStringList& boxes, Here here = Here::current()) const;
    bool enabled(const QString& captionOrName, Here here = Here::current()) const;
    bool visible(const QString& captionOrName, Here here = Here::current()) const;
    // Whether the control with the focus, or the one named, and its label are wholly in sight.
    bool focusInView(Here here = Here::current()) const;
    bool inView(const QString& captionOrName, Here here = Here::current()) const;
    int rowCount(const QString& grid, Here here = Here::current()) const;
    // Each row as "01|NORTH".
    Lines rows(const QString& grid, Here here = Here::current()) const;
    QString headers(const QString& grid, Here here = Here::current()) const;
    // Row and column.
    std::pair<int, int> currentCell(const QString& grid, Here here = Here::current()) const;
    QWidget& find(const QString& captionOrName, Here here = Here::current()) const;

    // Checks that the preview shows this layout, closes it and returns the text of its pages.
    Lines readPreview(const QString& layout, Here here = Here::current());
    // Answers "View Excel Sheet" and returns the rows of the workbook that was then opened.
    Lines readWorkbook(Here here = Here::current());

    ui::MainWindow& window() const { return *window_; }
    // The workbooks handed to the spreadsheet application, and the PDFs that the default printer wrote.
    QStringList workbooks, printouts;
    // When false, the machine has no printer.
    bool printerInstalled = true;

private:
    void start(std::function<void(ui::MainWindow&)> screen);
    QWidget& front(Here here) const;
    bool inView(QWidget& control, Here here) const;
    void checkForm(Here here) const;

    ui::MainWindow* window_ = nullptr;
    QSize inside_;
    QTemporaryDir spool_;
};

} // namespace zemra::test
