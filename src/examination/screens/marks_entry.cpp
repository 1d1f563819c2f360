/*
 * Takes the marks of one paper from a district's marks file, lets them be typed student by
 * student, and saves them. The constructor checks the file, Process lists the paper's rows and
 * uncovers the sheet, and Save stores the grid's lines, offers a printed sheet and clears the
 * form. The twins differ in where a paper is marked, at a centre or an institute, and supply the
 * boxes for it, the call to list and the layout.
 */
#include "examination/marks_entry.h"
#include "examination/marks.h"
#include "examination/marks_exchange.h"
#include "examination/reports/layouts.h"
#include "examination/screens/screens.h"
#include "ui/code_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;

// Process stands before the grid and Save after it, so that Enter leads from the boxes down the column of marks to
// Save, and never to a Process that would drop them.
class MarksEntryForm : public Form {
public:
    // Hiding the sheet also locks Save, so lines of the previous paper are not saved after the
    // boxes have been emptied.
    void clear() override {
        showSheet(false);
        Form::clear();
    }

protected:
    MarksEntryForm(MainWindow& window, const QString& name, const QString& caption, const QString& discode,
                   MarkedAt markedAt)
        : Form(window, name, caption), boxes(panel()), markedAt_(markedAt), sheet_(panel({}, 1)) {
        checkedMarksFile(office, discode); // without one, the screen does not open
        boxes.row({txtdiscode}).corner(txtdate);
        txtdiscode.kept = true;
        txtdiscode.setValue(discode);

        Grid12.columns({report::Column<tbhalltk>::serial(" Sr. No. "),
                        {" Seat No ", &tbhalltk::seatno},
                        {" Marks ", &tbhalltk::obtmarks},
                        {" Remark ", &tbhalltk::remark1}});
        // Columns count from 0: the serial number is 0 and the seat number 1, so 2 is Marks.
        // typedMarks is given the paper's maximum, and its result is stored in the line, not the
        // raw text.
        Grid12.typed(2, signedDigits(3), [](tbhalltk& line, const QString& text) {
            line.obtmarks = typedMarks(text, line.maxmarks);
            return true;
        });
        const auto storeRemark = [](tbhalltk& line, const QString& text) {
            line.remark1 = text;
            return true;
        };
        // TabOnly keeps the remark out of the way of Enter, which runs down the marks.
        Grid12.typed(3, capitals(2), storeRemark, Grid::TabOnly);

        addButtons({cmdsave});
        addExit(cmdexit);
    }

    // To be called when the twin has placed the boxes that come before these.
    void placeSubjectAndSheet(Box& subject) {
        // The subject box belongs to the twin and does not exist while this base is constructed,
        // so the twin calls this from its own constructor body. Process goes in with the last
        // boxes, ahead of the grid.
        boxes.row({subject}).row({txtexcmonth, txtexyear, cmdproc});
        // Plain text, so that a subject's name with markup characters is shown as written.
        legend_.setTextFormat(Qt::PlainText);
        legend_.setWordWrap(true);
        legend_.setIndent(14);
        legend_.setFixedWidth(480);
        sheet_.add(Grid12, 1).aside(legend_);
    }

    virtual void process() = 0;
    virtual report::Report evaluationSheet(const List<tbhalltk>& lines) const = 0;

    // `placeLabel` names the box that the place came from. Returns whether the paper's rows were listed.
    bool list(const QString& placeLabel, const QString& place, const QString& subname, const QString& typecode) {
        if (place.isEmpty() || txtcoucode.isEmpty() || subname.isEmpty()) {
            inform(placeLabel + ",Course Code & Subject \nShould Not Be Empty ....... ", "Instruction");
            clear();
            return false;
        }
        Grid12.setLines(marksToEnter(
            office, txtdiscode.value(),
            {markedAt_, place, txtcoucode.value(), subname, typecode, txtexcmonth.value(), txtexyear.value()}));
        // The legend is written before the sheet appears, and the grid takes the focus last
        // because a hidden widget cannot hold it.
        legend_.setText(legendOf(Grid12.lines()));
        showSheet(true);
        Grid12.focus();
        return true;
    }

    Panel& boxes;
    CodeBox txtdiscode{this, districtCode().locked()};
    CodeBox txtcoucode{this, courseCode()};

private:
    static QString legendOf(const std::vector<tbhalltk>& lines) {
        // The empty case must come first, since front() needs a line. The name, type and maximum
        // of the first line stand for all, as the lines are of one paper.
        if (lines.empty())
            return "The marks file has no student for this paper.";
        const tbhalltk& paper = lines.front();
        return QString("%1 (%2)\nStudents: %3\nMaximum Marks: %4\n\n%5 = Absent\n%6 = Result Withheld\n\n"
                       "Enter goes to the next student, Tab to the remark.")
            .arg(paper.subname.str(), paper.typename_.str(), QString::number(lines.size()),
                 QString::number(paper.maxmarks), QString::number(absentCode), QString::number(withheldCode));
    }

    void showSheet(bool shown) {
        sheet_.setVisible(shown);
        cmdsave.lock(!shown);
    }

    void save() {
        // Saving comes before the question, so it does not depend on the answer. The form is
        // cleared last because the printed sheet is made from the grid's lines.
        busy("Saving Marks .... ", [this] { saveMarks(office, txtdiscode.value(), markedAt_, Grid12.lines()); });
        if (ask("Print Evaluation Sheet ", "Choice"))
            preview(evaluationSheet(Grid12.lines()));
        clear();
    }

    MarkedAt markedAt_;
    Panel& sheet_;
    QLabel legend_;
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtexyear{this, "txtexyear", "Year"};
    AsOnBox txtdate{this};
    WorkGrid<tbhalltk> Grid12{this, "Grid12"};
    // The button calls process() when pressed, by which time the twin is complete and its own
    // version runs.
    Button cmdproc{this, "cmdproc", "&Process", [this] { process(); }};
    Button cmdsave{this, "cmdsave", "&Save", [this] { save(); }};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

class qvhoevet : public MarksEntryForm {
public:
    qvhoevet(MainWindow& window, const QString& discode)
        : MarksEntryForm(window, "qvhoevet", "HO - Evalution Sheet Entry (Theory) ", discode, MarkedAt::Centre) {
        boxes.row({txtexcecode, txtexcename}).row({txtcoucode});
        placeSubjectAndSheet(txtsubname);
        txtexcecode.onPick([this] { txtexcename.setValue(txtexcecode.partner()); });
    }

private:
    void process() override { list("Center Code", txtexcecode.value(), txtsubname.value(), paperType::theory); }

    report::Report evaluationSheet(const List<tbhalltk>& lines) const override {
        return reports::qvhoevet(office, lines);
    }

    PickerBox txtexcecode{this, "txtexcecode", "Center Code", Picker::qvexcpu,
                          [this] { return PickerScope{txtdiscode.value()}; }};
    LockedBox txtexcename{this, "txtexcename", "Name", 40};
    PickerBox txtsubname{this, "txtsubname", "Subject", Picker::qvsubpu1,
                         [this] { return PickerScope{txtcoucode.value()}; }};
};

CodeKind instituteOf(const QString& discode) {
    // The lambda copies discode because it outlives this call. An institute of another district
    // gives no name, the same as an unknown code: for district 12, an institute stored under 07 is
    // not found.
    return instituteCode().among([discode](const Tables& tables, const QString& code) -> std::optional<QString> {
        const auto institute = tables.intmst.find(&tbintmst::inscode, code);
        return institute && institute->discode == discode ? std::optional(institute->insname.str()) : std::nullopt;
    });
}

class qvhoevep : public MarksEntryForm {
public:
    qvhoevep(MainWindow& window, const QString& discode)
        : MarksEntryForm(window, "qvhoevep", "HO - Evaluation Sheet Entry (Other Then Theory)", discode,
                         MarkedAt::Institute),
          txtinscode(this, instituteOf(discode)) {
        boxes.rows({txtinscode, txtcoucode, txttypename});
        placeSubjectAndSheet(txtsubname);
        addButtons({cmdclear});
        // A subject brings its own type along, whether or not one was picked.
        txtsubname.onPick([this] { txttypename.setValue({txttypename.value(), txtsubname.partner()}); });
    }

private:
    void process() override {
        // The type is remembered only when list succeeds, so the sheet printed after Save bears
        // the type of those rows and not of a later pick.
        if (list("Institute Code", txtinscode.value(), txtsubname.value(), txttypename.partner()))
            listedType_ = txttypename.value();
    }

    report::Report evaluationSheet(const List<tbhalltk>& lines) const override {
        return reports::qvhoevep(office, listedType_, lines);
    }

    QString listedType_;
    CodeBox txtinscode;
    PickerBox txttypename{this, "txttypename", "Course Type", Picker::qvtypu2};
    PickerBox txtsubname{this, "txtsubname", "Subject", Picker::qvsubpu2, [this] {
                             return PickerScope{txtcoucode.value(), txttypename.partner()};
                         }};
    Button cmdclear{this, "cmdclear", "&Clear", [this] { clear(); }};
};

} // namespace

void openTheoryMarksEntry(MainWindow& window, const QString& discode) {
    window.open<qvhoevet>(discode);
}

void openOtherMarksEntry(MainWindow& window, const QString& discode) {
    window.open<qvhoevep>(discode);
}

} // namespace zemra::examination
