/*
 * Two list screens narrow an exam's papers by centre and send what the grid holds to a printed
 * report. A shared base adds the centre box and its name to a district-scoped form; each screen
 * then sets its own filters, its query for Process and its layout for Preview. The attendance
 * screen hands the district to its query, while the centre-wise one applies it to the rows just
 * before printing.
 */
#include "examination/reports/layouts.h"
#include "examination/screens/screens.h"
#include "offices/screens/scope_list_form.h"

namespace zemra::examination {
namespace {

using namespace ui;

template <class Row>
class CentreListForm : public offices::ScopeListForm<Row> {
protected:
    // A screen may pass the scope that limits which centres are offered; left out, the picker gets
    // an empty function.
    CentreListForm(MainWindow& window, const QString& name, const QString& caption,
                   std::function<PickerScope()> centresOffered = {})
        : offices::ScopeListForm<Row>(window, name, caption, offices::Level::District),
          txtexcecode(this, "txtexcecode", "Center Code", Picker::qvexcpu, std::move(centresOffered)) {
        this->cmdclear.setObjectName("Cmb11");
        this->filters.row({txtexcecode, txtexcename});
        txtexcecode.onPick([this] { txtexcename.setValue(txtexcecode.partner()); });
    }

    PickerBox txtexcecode;
    LockedBox txtexcename{this, "txtexcename", "Name", 40};
};

class qvhoatli : public CentreListForm<tbhalltk> {
public:
    explicit qvhoatli(MainWindow& window) : CentreListForm(window, "qvhoatli", "HO - Attendence List") {
        filters.row({txtexcmonth, txtadyear}).row({opthot});
        opthot.onChoice([this] { cmdproc.focus(); });
        Grid12.columns({{" Enroll No. ", &tbhalltk::enno},
                        {" Seat No. ", &tbhalltk::seatno},
                        {" Institute ", &tbhalltk::inscode},
                        {" Student Surname ", &tbhalltk::apsname},
                        {" First Name ", &tbhalltk::apfname},
                        {" Father Name ", &tbhalltk::apfhname}});

        // The option's value is compared with "1", so Theory gives true and the other choice, "2",
        // gives false.
        onProcess([this] {
            return attendance(tables, {opthot.value() == "1", txtadyear.value(), txtexcmonth.value(),
                                       txtexcecode.value(), codeBox.value()});
        });
        onPreview([this](const Rows& papers) { return reports::qvhoatrt(office, papers); });
        offerClear();
    }

private:
    Options opthot{this, "opthot", "Papers", {{"Option1", "Theory", "1"}, {"Option2", "Other Then Theory", "2"}}};
};

// The grid shows every district; the code narrows only the centres offered and what is printed.
class qvhoexli : public CentreListForm<CentreLine> {
public:
    // The lambda is made before the base and its codeBox exist. It only stores `this` and reads
    // the box when called, which must be after construction, so it also follows a later change of
    // district.
    explicit qvhoexli(MainWindow& window)
        : CentreListForm(window, "qvhoexli", "HO - Exam Center Wise List",
                         [this] { return PickerScope{codeBox.value()}; }) {
        filters.row({txtcoucode}).row({txtexcmonth, txtadyear});
        txtcoucode.kept = true;
        Grid12.columns({{" Sr. No. ", &CentreLine::srno},
                        {" Institute Code ", &CentreLine::inscode},
                        {" Institute Name ", &CentreLine::insname},
                        {" Course Code ", &CentreLine::coucode},
                        {" Course Name ", &CentreLine::couname},
                        {" Seat No ", &CentreLine::seatno}});

        // The month goes in as a number here, where the attendance query takes its text.
        onProcess([this] {
            return centreLines(tables, txtexcecode.value(), txtcoucode.value().trimmed(),
                               {txtadyear.value(), txtexcmonth.number()});
        });
        onPreview([this](const Rows& lines) { return reports::qvhoexrt(office, forPrinting(lines, codeBox.value())); });
        offerClear();
    }

private:
    CodeBox txtcoucode{this, courseCode()};
};

} // namespace

void openAttendanceList(MainWindow& window) {
    window.open<qvhoatli>();
}

void openCentreWiseList(MainWindow& window) {
    window.open<qvhoexli>();
}

} // namespace zemra::examination
