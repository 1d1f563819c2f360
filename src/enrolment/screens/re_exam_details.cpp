/*
 * Shows an ex-student's papers in a grid where the clerk types the flag, seat number, month, year
 * and marks. Each typed text goes through a function that changes one paper of the grid. The
 * preview prints the grid's lines as they stand, and back() is the step that assigns them to the
 * caller's papers.
 */
#include "enrolment/screens/re_exam_details.h"

#include "enrolment/re_exam.h"
#include "enrolment/reports/layouts.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::enrolment {
namespace {

using namespace ui;

class qvaddrex : public Form {
public:
    qvaddrex(MainWindow& window, Papers& papers, const QString& adcmonth, int adyear)
        : Form(window, "qvaddrex", "Re-Exam Details"), papers_(papers) {
        panel().row({txtadcmonth, txtadyear});
        txtadcmonth.setValue(adcmonth);
        txtadyear.setValue(QString::number(adyear));
        txtadcmonth.kept = txtadyear.kept = Grid11.kept = true;

        fill(Grid11);
        Grid11.columns({report::Column<tbentran2>::serial(" Sr.No "),
                        {" Subject Name ", &tbentran2::subname},
                        {" Cleared Y/N ", &tbentran2::clearyn},
                        {" Exam Seat No ", &tbentran2::exseatno},
                        {" Exam Month ", &tbentran2::pexmonth},
                        {" Exam Year ", &tbentran2::pexyear},
                        {" Marks Obtained ", &tbentran2::marksobt}});
        // Columns count from 0, so 2 is Cleared and 6 is Marks Obtained. A column added or moved
        // above means changing these numbers and the test in coloursOf(). In the numeric columns
        // toInt() turns empty text into 0, and year 0 is what the report prints as a blank exam.
        typed(2, capitals(1), enterCleared, Grid::ShowsLine); // a refused flag is blanked
        typed(3, capitals(10), [](tbentran2& paper, const QString& seat) { paper.exseatno = seat; });
        typed(4, digits(2), [](tbentran2& paper, const QString& month) { enterMonth(paper, month.toInt()); });
        typed(5, digits(4), [](tbentran2& paper, const QString& year) { enterYear(paper, year.toInt()); });
        typed(6, digits(3), [](tbentran2& paper, const QString& marks) { enterMarks(paper, marks.toInt()); });
        Grid11.setSelectionBehavior(QTableView::SelectItems); // a selected row would hide its colours
        Grid11.colourCells([this](size_t row, int column) { return coloursOf(Grid11.lines()[row], column); });
        Grid11.setLines(papers);

        addButtons({cmdback, cmdprev});
    }

private:
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything. The
    // wrapper reports true whatever happens, so a function such as enterCleared has to deal with
    // an unacceptable value in the paper itself.
    void typed(int column, Input input, void (*enter)(tbentran2&, const QString&),
               Grid::Refused refused = Grid::KeepsText) {
        const auto store = [enter](tbentran2& paper, const QString& text) {
            enter(paper, text);
            return true;
        };
        Grid11.typed(column, std::move(input), store, Grid::EnterAndTab, refused);
    }

    // Serial number and subject name are coloured by the flag; the typed columns keep the default.
    // A blank flag is coloured like N.
    static Grid::Colours coloursOf(const tbentran2& paper, int column) {
        if (column > 1)
            return {};
        return paper.clearyn == "Y" ? Grid::Colours{Qt::red, QColor(255, 255, 200)}
                                    : Grid::Colours{Qt::blue, Qt::white};
    }

    // The papers are assigned before the form exits. Leaving by another way skips this assignment.
    void back() {
        papers_ = withBlanksNotCleared(Grid11.lines());
        exit();
    }

    // Refers to the caller's object, which must outlive this form.
    Papers& papers_;
    LockedBox txtadcmonth{this, "txtadcmonth", "Month", 10};
    LockedBox txtadyear{this, "txtadyear", "Year", 4};
    WorkGrid<tbentran2> Grid11{this, "Grid11"};
    Button cmdback{this, "cmdback", "&Back", [this] { back(); }};
    Button cmdprev{this, "cmdprev", "&Show Exam Preview",
                   [this] { preview(reports::qvreexrt(office, "Re-Exam Details", Grid11.lines())); }};
};

} // namespace

void editReExamDetails(MainWindow& window, Papers& papers, const QString& adcmonth, int adyear) {
    window.open<qvaddrex>(papers, adcmonth, adyear);
}

} // namespace zemra::enrolment
