#pragma once

#include "ui/form.h"

namespace zemra::ui {

class PageView;

// Shows a report a page at a time; only the page in view is ever painted.
class Preview : public Form {
public:
    Preview(MainWindow& window, report::Report shown);

    void clear() override;

    const report::Report report;

private:
    void turnTo(int index);
    void printThroughDialog();

    PageView* view_;
    Button cmdfirst{this, "cmdfirst", "&First"};
    Button cmdback{this, "cmdback", "Pre&vious"};
    NumberBox txtpage{this, "txtpage", "Page", 6};
    LockedBox txtpages{this, "txtpages", "Pages", 7};
    Button cmdnext{this, "cmdnext", "&Next"};
    Button cmdlast{this, "cmdlast", "&Last"};
    Button cmdzoomin{this, "cmdzoomin", "Zoom &In"};
    Button cmdzoomout{this, "cmdzoomout", "Zoom &Out"};
    Button cmdprint{this, "cmdprint", "&Print"};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

// Prints the pages from `first` to `last`, counted from 0, behind the progress window, in as many copies as the printer
// is set to.
void printPages(MainWindow& window, const report::Report& report, QPrinter& printer, int first, int last);
// Prints what the print dialog left set on `printer`: all pages, a range of them, or the page in view.
void printAsChosen(MainWindow& window, const report::Report& report, QPrinter& printer, int pageInView);

} // namespace zemra::ui
