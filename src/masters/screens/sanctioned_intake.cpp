/*
 * Edits the courses sanctioned to an institute, with the intake of each, as one set of lines.
 * clear() lists every sanctioned intake in Grid11, and opening a row there makes load() gather all
 * courses of that institute. Single lines travel between the list and the boxes through showLine()
 * and lineInBoxes(). save() then hands over the whole set at once, with the institute taken from
 * its own boxes.
 */
#include "masters/masters.h"
#include "masters/reports/layouts.h"
#include "masters/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

// A stored intake row with what the grid needs beside it. load() and lineInBoxes() both leave srno
// at 0 when they build a line.
struct CourseLine : tbintcou {
    Text<"couname", 60> couname;
    int srno = 0;
};

class qvaddicm : public LinesForm<CourseLine> {
public:
    explicit qvaddicm(MainWindow& window) : LinesForm(window, "qvaddicm", "Insitute Sanctioned Intake", "&Add Course") {
        panel().rows({institute.txtinscode, institute.txttalcode, institute.txtdiscode, institute.txtregcode});
        keyBoxes({institute.txtinscode});
        // The names line up under the institute's.
        for (CodeBox* code : {&institute.txttalcode, &institute.txtdiscode, &institute.txtregcode})
            code->setShownLength(decltype(tbintcou::inscode)::width);

        placeLines("Courses", {txtcoucode, txtintake}, {cmddelLine});
        cmddelLine.skipped = true;
        Grid12.columns({{" Sr.No ", &CourseLine::srno},
                        {" Course Code ", &CourseLine::coucode},
                        {" Course Name ", &CourseLine::couname},
                        {" Intake ", &CourseLine::intake}});

        fill(Grid11, 2);
        Grid11.columns({{" Institute Code ", &Intake::inscode},
                        {" Institute Name ", &Intake::insname},
                        {" Course Code ", &Intake::coucode},
                        {" Intake ", &Intake::intake}});
        Grid11.onOpen([this](const Intake& row) { load(row.inscode.str()); });
        addButtons({Cmb11});
    }

    void clear() override {
        LinesForm::clear();
        Grid11.setRows(byInstitute());
    }

private:
    List<Intake> byInstitute() const { return sanctionedIntake(tables).orderedBy(&Intake::inscode); }

    // Takes only the code from the opened row and reads the tables again, since a row is one
    // course while the form edits them all. If three rows share the institute's code, opening one
    // of them loads three lines.
    void load(const QString& inscode) {
        std::vector<CourseLine> courses;
        for (const Intake& row : sanctionedIntake(tables))
            if (row.inscode == inscode)
                courses.push_back({row, row.couname});
        // The grid can be older than the tables. If the institute has no rows left, the form is
        // cleared, and courses.front() below is never called on an empty vector.
        if (courses.empty())
            return clear();
        setLines(courses);
        institute.setValue(courses.front());
        loaded(txtcoucode);
    }

    // The line carries a course, its intake and its name but no institute: save() passes the
    // institute separately, once for all lines.
    std::optional<CourseLine> lineInBoxes() override {
        return CourseLine{{.coucode = txtcoucode.value(), .intake = txtintake.value()}, txtcoucode.name.value()};
    }

    void showLine(const CourseLine& line) override {
        txtcoucode.setValue(line.coucode);
        txtintake.setValue(line.intake);
    }

    // The delete button is unlocked here and locked again by couclear(), so it follows whether a
    // line is open for editing.
    void openLine(const CourseLine& line) override {
        LinesForm::openLine(line);
        cmddelLine.lock(false);
    }

    void couclear() override {
        LinesForm::couclear();
        cmddelLine.lock();
    }

    void deleteLine() {
        if (editsStoredLine())
            return removeLine();
        inform("Invalid Selection ..... ");
        couclear();
    }

    bool save() override {
        if (!filledIn({{institute.txtinscode, "Institute Code Should Not Be Empty ..... "}}, &institute.txtinscode))
            return false;
        saveIntake(office, institute.as<tbintcou>(), {lines().begin(), lines().end()}, entry());
        return true;
    }

    void remove() override { deleteIntake(office, institute.txtinscode.value()); }

    void showReport() {
        // The report is built from the tables for all institutes, in code order, whatever the form
        // has loaded. Lines not yet saved are therefore not in it.
        preview(busy("Preparing The Report .... ", [this] { return reports::qvrpincomp(office, byInstitute()); }));
        clear();
    }

    InstituteBoxes institute{this};
    CodeBox txtcoucode{this, courseCode()};
    NumberBox txtintake{this, "txtintake", "Intake", 3};
    Button cmddelLine{this, "cmddel", "De&lete Course", [this] { deleteLine(); }};
    Button Cmb11{this, "Cmb11", "&Report", [this] { showReport(); }};
    ListGrid<Intake> Grid11{this, "Grid11"};
};

} // namespace

void openSanctionedIntake(MainWindow& window) {
    window.open<qvaddicm>();
}

} // namespace zemra::masters
