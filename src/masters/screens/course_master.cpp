/*
 * Keeps a course and its subject papers on one form. Grid11 lists the stored courses, and opening
 * one sends it through load(), which fills the head boxes and the paper lines. lineInBoxes() and
 * showLine() carry a single paper from the boxes to a line and back. save() hands the course and
 * all its lines to saveCourse together, and remove() deletes by course code.
 */
#include "masters/masters.h"
#include "masters/screens/screens.h"
#include "ui/entry_form.h"
#include "ui/pickers.h"

namespace zemra::masters {
namespace {

using namespace ui;

// A stored paper with what only the grid needs besides. The underscore is there because typename
// is a C++ keyword. Neither load() nor lineInBoxes() sets srno, so both hand over lines numbered
// 0.
struct PaperLine : tbcourse2 {
    Text<"typename", 10> typename_;
    int srno = 0;
};

class qvaddcou : public LinesForm<PaperLine> {
public:
    explicit qvaddcou(MainWindow& window) : LinesForm(window, "qvaddcou", "Course Master", "&Add Subject") {
        panel().rows({txtcoucode, txtcouname, Popdu1});
        keyBoxes({txtcoucode});
        mustBeNew(txtcoucode, tables.coumst, &tbcourse::coucode, courseAlreadyDefined);

        placeLines("Subjects", {txtsubname, Popty1, txtmaxmarks, txtminmarks});
        Grid12.columns({{" Sr.No ", &PaperLine::srno},
                        {" Subject ", &PaperLine::subname},
                        {" Type Name ", &PaperLine::typename_},
                        {" Max Marks ", &PaperLine::maxmarks},
                        {" Min Marks ", &PaperLine::minmarks}});

        fill(Grid11, 2);
        Grid11.columns({{" Course Code ", &tbcourse::coucode},
                        {" Course Name ", &tbcourse::couname},
                        {" Duration ", &tbcourse::durname}});
        Grid11.onOpen([this](const tbcourse& course) { load(course); });
    }

    void clear() override {
        LinesForm::clear();
        Grid11.setRows(tables.coumst.all().orderedBy(&tbcourse::coucode));
    }

private:
    // Gathers the papers by walking the whole paper table, with the types indexed beforehand so
    // that each paper's type name is a lookup and not another search. loaded() comes last, when
    // every box holds the opened course.
    void load(const tbcourse& course) {
        const Index types(tables.typmst.all(), &tbtype::typecode);
        std::vector<PaperLine> papers;
        for (const tbcourse2& paper : tables.coumst2.rows())
            if (paper.coucode == course.coucode)
                papers.push_back({paper, types(paper.typecode).typename_});
        setLines(papers);
        txtcoucode.setValue(course.coucode);
        txtcouname.setValue(course.couname);
        // The picker takes a name and its partner as text: a duration of 12 months goes in with
        // "12", and save() reads the pair back through value() and number().
        Popdu1.setValue({course.durname.str(), QString::number(course.durmonth)});
        loaded(txtcouname);
    }

    // A line typed here has no coucode, while one from load() keeps its own; the code that counts
    // reaches saveCourse in the course itself.
    std::optional<PaperLine> lineInBoxes() override {
        return PaperLine{{.subname = txtsubname.value(),
                          .typecode = Popty1.partner(),
                          .maxmarks = txtmaxmarks.value(),
                          .minmarks = txtminmarks.value()},
                         Popty1.value()};
    }

    // The type's code must be set along with its name, because lineInBoxes() takes typecode from
    // the picker's partner.
    void showLine(const PaperLine& line) override {
        txtsubname.setValue(line.subname);
        Popty1.setValue({line.typename_.str(), line.typecode.str()});
        txtmaxmarks.setValue(line.maxmarks);
        txtminmarks.setValue(line.minmarks);
    }

    bool save() override {
        if (!filledIn({{txtcoucode, "Course Code Should Not Be Empty ..... "},
                       {txtcouname, "Course Name Should Not Be Empty ..... "}},
                      &txtcoucode))
            return false;
        saveCourse(office, {txtcoucode.value(), txtcouname.value(), Popdu1.value(), Popdu1.number()},
                   {lines().begin(), lines().end()}, entry());
        return true;
    }

    void remove() override { deleteCourse(office, txtcoucode.value()); }

    Box txtcoucode{this, "txtcoucode", "Course Code", capitals(6)};
    Box txtcouname{this, "txtcouname", "Course Name", capitals(60)};
    PickerBox Popdu1{this, "Popdu1", "Duration", Picker::qvdupu};
    Box txtsubname{this, "txtsubname", "Subject", capitals(65)};
    PickerBox Popty1{this, "Popty1", "Type Name", Picker::qvtypu};
    NumberBox txtmaxmarks{this, "txtmaxmarks", "Max Marks", 3};
    NumberBox txtminmarks{this, "txtminmarks", "Min Marks", 3};
    ListGrid<tbcourse> Grid11{this, "Grid11"};
};

} // namespace

void openCourseMaster(MainWindow& window) {
    window.open<qvaddcou>();
}

} // namespace zemra::masters
