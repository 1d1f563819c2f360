/*
 * Edits the examination papers of one date at a time. Opening a row of Grid11 calls load(), which
 * fetches the papers of that date, fills the day's boxes from the first and hands the list to
 * LinesForm. lineInBoxes() and showLine() turn the line boxes into a Sitting and back. save() and
 * remove() pass the day on to saveExamDay() and deleteExamDay(), which do the storing.
 */
#include "enrolment/time_table.h"

#include "enrolment/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"
#include "ui/pickers.h"

namespace zemra::enrolment {
namespace {

using namespace ui;

class qvextmtb : public LinesForm<Sitting> {
public:
    explicit qvextmtb(MainWindow& window) : LinesForm(window, "qvextmtb", "Time Table", "&Add Time") {
        panel().row({txtexyear, txtexcmonth, txtexdate});
        // The date alone is the key, as load() and remove() go by nothing else.
        keyBoxes({txtexdate});

        txtextime.setShownLength(17);
        txtcoucode.name.setShownLength(31);
        txtsubname.setShownLength(34);
        placeLines("Papers Of The Day", {txtextime, txtcoucode, txtsubname});
        Grid12.columns({{" Sr.No ", &Sitting::srno},
                        {" Time ", &Sitting::extime},
                        {" Course Code ", &Sitting::coucode},
                        {" Course Name ", &Sitting::couname},
                        {" Subject ", &Sitting::subname}});

        fill(Grid11, 2);
        Grid11.columns({{" Exam Date ", &tbextmst::exdate},
                        {" Exam Year ", &tbextmst::exyear},
                        {" Exam Month ", &tbextmst::excmonth},
                        {" Subject ", &tbextmst::subname}});
        Grid11.onOpen([this](const tbextmst& paper) { load(paper.exdate.value()); });
    }

    void clear() override {
        LinesForm::clear();
        Grid11.setRows(tables.extmst.all().orderedBy(&tbextmst::exdate));
    }

private:
    void load(QDate exdate) {
        const std::vector<Sitting> papers = sittingsOn(tables, exdate);
        // A date without papers empties the form, so that no lines of the day shown before stay
        // under it.
        if (papers.empty())
            return clear();
        // The first paper speaks for the whole day: save() writes the year and month in these
        // boxes to each line.
        txtexyear.setValue(papers.front().exyear);
        txtexcmonth.setValue({papers.front().excmonth.str(), QString::number(papers.front().exmonth)});
        txtexdate.setValue(exdate);
        setLines(papers);
        loaded(txtexyear);
    }

    std::optional<Sitting> lineInBoxes() override {
        // A stored line that is being edited is itself in lines() and would be refused for its own
        // subject.
        if (!editsStoredLine() && hasSubject(lines(), txtsubname.value())) {
            inform("Subject Already Selected ..... ");
            txtsubname.focus();
            return std::nullopt;
        }
        // Date, year and month stay blank in the line, because saveExamDay() takes them from the
        // day and not from its papers.
        return Sitting{{.coucode = txtcoucode.value(),
                        .subname = txtsubname.value(),
                        .typecode = txtsubname.partner(),
                        .extime = txtextime.value()},
                       txtcoucode.name.value()};
    }

    void showLine(const Sitting& line) override {
        txtextime.setValue(line.extime);
        txtcoucode.setValue(line.coucode);
        txtsubname.setValue({line.subname.str(), line.typecode.str()});
    }

    bool save() override {
        if (!filledIn({{txtexyear, "Exam Year Should Not Be Empty ..... "}}, &txtexyear))
            return false;
        // The day is filled by position, so the values must follow the field order of tbextmst:
        // year, month number, month name, date.
        saveExamDay(office, {txtexyear.value(), txtexcmonth.number(), txtexcmonth.value(), txtexdate.value()}, lines(),
                    entry());
        return true;
    }

    void remove() override { deleteExamDay(office, txtexdate.value()); }

    NumberBox txtexyear{this, "txtexyear", "Exam Year", 4};
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    DateBox txtexdate{this, "txtexdate", "Exam Date", DateBox::Today};
    Box txtextime{this, "txtextime", "Time", capitals(25)};
    CodeBox txtcoucode{this, courseCode()};
    // The scope is a function, so it gives the course as it stands when called, not as it was when
    // the form was built.
    PickerBox txtsubname{this, "txtsubname", "Subject", Picker::qvsubpu,
                         [this] { return PickerScope{txtcoucode.value()}; }};
    ListGrid<tbextmst> Grid11{this, "Grid11"};
};

} // namespace

void openTimeTable(MainWindow& window) {
    window.open<qvextmtb>();
}

} // namespace zemra::enrolment
