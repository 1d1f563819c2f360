/*
 * Shows how a course's papers would fare with extra marks, and carries out a decision to give such
 * marks in one subject. The report screen keeps the figures of the last Process, because the
 * spreadsheet needs course totals that the grid's rows do not hold; its columns are built when the
 * sheet is asked for. The decision screen gathers its boxes into one value at Process and shows
 * the rows that result. Both check first that a course was entered.
 */
#include "examination/global_marking.h"
#include "examination/reports/layouts.h"
#include "examination/screens/screens.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;
using report::Column;

// Both the report and the decision are about one course in one exam.
template <class Row>
class CourseExamForm : public ListForm<Row> {
protected:
    // The base depends on Row, so its members are reached through `this->`; plain names would not
    // be looked up there.
    CourseExamForm(MainWindow& window, const QString& name, const QString& caption)
        : ListForm<Row>(window, name, caption) {
        this->filters.row({txtexcmonth, txtexyear}).row({txtcoucode});
    }

    bool hasCourse() {
        return this->filledInOrCleared(txtcoucode, "Course Code Should Not Be Empty ...... ", "Information");
    }

    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtexyear{this, "txtexyear", "Year"};
    CodeBox txtcoucode{this, courseCode()};
};

Hundredths passper(const PaperFigures& paper) {
    return paper.percent(paper.totpass);
}

Hundredths failper(const PaperFigures& paper) {
    return paper.percent(paper.totfail());
}

// The totals row counts students, where the rows above it count papers.
Columns<PaperFigures> sheetColumns(const CourseFigures& course) {
    // The footers are fixed figures, not sums of the rows: 40 students who passed and 10 who
    // failed put 50 under Total Student, 40 under Total Pass and 10 under Total Fail. Percentages
    // and grace columns are given 0.
    const auto total = [](int64_t students) { return report::ColumnStyle{.footer = students}; };
    Columns<PaperFigures> columns{Column<PaperFigures>::serial("Sr. No."),
                                  {"Course Name", &PaperFigures::couname},
                                  {"Subject", &PaperFigures::subname, {.footer = "Total Couse Wise "}},
                                  {"Total Student", &PaperFigures::totstd, total(course.passcou + course.failcou)},
                                  {"Total Pass", &PaperFigures::totpass, total(course.passcou)},
                                  {"Pass %", passper, total(0)},
                                  {"Total Fail", &PaperFigures::totfail, total(course.failcou)},
                                  {"Fail %", failper, total(0)}};
    // Each possible grace adds three columns. At shortfall 2 they hold failedBy[2], then
    // passingWith(2), then that second count as a percentage of the paper.
    for (int shortfall = 1; shortfall <= mostGrace; ++shortfall) {
        // The lambdas copy shortfall, and percent copies passing, since they are called after the
        // loop's variables have ended.
        const auto failing = [=](const PaperFigures& paper) { return paper.failedBy[shortfall]; };
        const auto passing = [=](const PaperFigures& paper) { return paper.passingWith(shortfall); };
        const auto percent = [=](const PaperFigures& paper) { return paper.percent(passing(paper)); };
        columns.emplace_back("Mark " + QString::number(shortfall), failing, total(0));
        columns.emplace_back("Total Pass", passing, total(0));
        columns.emplace_back("Pass %", percent, total(0));
    }
    return columns;
}

class qvhoglmk : public CourseExamForm<PaperFigures> {
public:
    explicit qvhoglmk(MainWindow& window) : CourseExamForm(window, "qvhoglmk", "HO - Global Marking Report") {
        Grid12.columns({Column<PaperFigures>::serial(" Sr. No. "),
                        {" Course Name ", &PaperFigures::couname},
                        {" Subject ", &PaperFigures::subname},
                        {" Total Student ", &PaperFigures::totstd},
                        {" Total Pass ", &PaperFigures::totpass},
                        {" Pass % ", passper},
                        {" Total Fail ", &PaperFigures::totfail},
                        {" Fail % ", failper}});
        onProcess([this] { return process(); }, [this] { return hasCourse(); }, &cmdexcel);
        onExcel([this](const Rows& papers) {
            return Spreadsheet("Global Marking Report            As On " + dateText(office.today()), mtital1_, papers,
                               sheetColumns(course_));
        });
    }

private:
    Rows process() {
        // Kept whole: the papers fill the grid, while the pass and fail totals wait for the
        // spreadsheet's footers. The title is composed here too, so it describes the figures
        // listed even if the boxes change.
        course_ = theoryFigures(tables, txtcoucode.value(), txtexcmonth.value(), txtexyear.value());
        mtital1_ = QString("Month %1 Year %2     Course Code & Name %3   %4")
                       .arg(txtexcmonth.value(), txtexyear.text(), txtcoucode.value().trimmed(),
                            txtcoucode.name.value().trimmed());
        return course_.papers;
    }

    CourseFigures course_;
    QString mtital1_;
};

class qvhoglin : public CourseExamForm<Grace> {
public:
    explicit qvhoglin(MainWindow& window) : CourseExamForm(window, "qvhoglin", "HO - Global Marking input") {
        filters.rows({txtsubname, txtglbmark});
        // Leaving is refused outside 1 to mostGrace, and the box falls back to 0, which is itself
        // outside the range. The message spells out its limits as text and does not follow
        // mostGrace.
        txtglbmark.onLeave([this] {
            if (1 <= txtglbmark.value() && txtglbmark.value() <= mostGrace)
                return true;
            inform("Valid Input Is  1 - 10 ........... ");
            txtglbmark.setValue(0);
            return false;
        });
        Grid12.columns({Column<Grace>::serial(" Sr. No. "),
                        {" Course Name ", &Grace::couname},
                        {" Subject ", &Grace::subname},
                        {" Seat No ", &Grace::seatno},
                        {" Marks Obtain ", &Grace::obtmarks},
                        {" Global Mark ", &Grace::glbmark}});
        // Process is the deciding step: it hands the boxes to giveGrace, and the preview then
        // prints the rows that came back.
        onProcess([this] { return giveGrace(office, decision()); }, [this] { return hasCourse(); }, &cmdprev);
        onPreview([this](const Rows& rows) { return reports::qvhoglin(office, rows); });
    }

private:
    GraceDecision decision() const {
        return {.coucode = txtcoucode.value(),
                .couname = txtcoucode.name.value(),
                .subname = txtsubname.value(),
                .excmonth = txtexcmonth.value(),
                .exyear = txtexyear.value(),
                .glbmark = txtglbmark.value()};
    }

    // The scope is read when it is asked for, so the subjects offered follow the course now in its
    // box.
    PickerBox txtsubname{this, "txtsubname", "Subject", Picker::qvsubpu1,
                         [this] { return PickerScope{txtcoucode.value()}; }};
    NumberBox txtglbmark{this, "txtglbmark", "Global Marking", 2};
};

} // namespace

void openGlobalMarkingReport(MainWindow& window) {
    window.open<qvhoglmk>();
}

void openGlobalMarkingDecision(MainWindow& window) {
    window.open<qvhoglin>();
}

} // namespace zemra::examination
