/*
 * Enters examination centres, together with the institutes and courses assigned to them. The boxes
 * hold the header and one line at a time; Add moves that line to Grid12, and saving writes the
 * header and the grid's lines together. Opening a centre in Grid11 reads it back from the tables
 * into the same boxes and grid. The course box is checked against the institute last left, and Add
 * checks the pair again.
 */
#include "offices/reports/layouts.h"
#include "offices/screens/district_entry_form.h"
#include "offices/screens/screens.h"

namespace zemra::offices {
namespace {

using namespace ui;

constexpr auto notSanctioned = "Course Code Is Not Sanctioned For This Institute ..... ";

class qvdlexce : public DistrictEntryForm {
public:
    explicit qvdlexce(MainWindow& window)
        : DistrictEntryForm(window, "qvdlexce", "District Level - Exam Center Selection") {
        header.row({txtexcecode, txtexcename});
        // The centre code is the key here, where the packet plan uses the district.
        keyBoxes({txtexcecode});
        txtexcecode.onLeave([this] { return codeIsFree(); });
        txtexcename.onLeave([this] { return codeIsFree(); });

        panel("Institutes And Courses", 3).rows({txtinscode, txtcoucode}).strip({cmdadd}).add(Grid12, 1);
        // Leaving the institute box empty keeps the institute remembered before, which the course
        // box goes on checking against.
        txtinscode.afterLeave([this] {
            if (!txtinscode.isEmpty())
                lastInstitute_ = txtinscode.value();
        });
        Grid12.columns({report::Column<Assignment>::serial(" Sr.No "),
                        {" Institute Code ", &Assignment::inscode},
                        {" Institute Name ", &Assignment::insname},
                        {" Course Code ", &Assignment::coucode},
                        {" Course Name ", &Assignment::couname}});

        fill(Grid11, 2);
        Grid11.columns({{" Exam Center Code ", &tbexcent::excecode},
                        {" Name ", &tbexcent::excename},
                        {" District Code ", &tbexcent::discode}});
        Grid11.onOpen([this](const tbexcent& listed) { load(listed.excecode.str()); });
    }

    // The list is read from the tables again, so it shows the centres as they are now stored.
    void clear() override {
        DistrictEntryForm::clear();
        Grid11.setRows(tables.excent.all().orderedBy(&tbexcent::excecode));
    }

private:
    // True for an empty code, an unknown one, or a loaded centre, whose own code is naturally in
    // the table. Otherwise the code is blanked after the message.
    bool codeIsFree() {
        if (entry() == Entry::Loaded || txtexcecode.isEmpty()
            || !tables.excent.find(&tbexcent::excecode, txtexcecode.value()))
            return true;
        inform(centreAlreadyExists);
        txtexcecode.setText({});
        return false;
    }

    // Looks the centre up afresh by its code. If it is no longer there, the form stays as it was.
    void load(const QString& excecode) {
        const auto centre = tables.excent.find(&tbexcent::excecode, excecode);
        if (!centre)
            return;
        Grid12.setLines(assignmentsOf(tables, excecode).copies());
        showHeader(*centre);
        txtexcecode.setValue(centre->excecode);
        txtexcename.setValue(centre->excename);
        clearLineBoxes();
        loaded(txtinscode);
    }

    void clearLineBoxes() {
        txtinscode.setValue(QString());
        txtcoucode.setValue(QString());
        txtinscode.focus();
    }

    void addLine() {
        // The line is taken before the boxes are emptied, with the names the code boxes show
        // beside their codes.
        const Assignment line{
            {txtinscode.value(), txtcoucode.value()}, txtinscode.name.value(), txtcoucode.name.value()};
        // The institute may have been changed since the course was accepted.
        if (!txtinscode.isEmpty() && !txtcoucode.isEmpty()
            && !sanctionedCourse(tables, txtinscode.value(), txtcoucode.value())) {
            inform(notSanctioned);
            // Only the course is emptied; the institute stays, so that another of its courses can
            // be typed at once.
            txtcoucode.setValue(QString());
            txtcoucode.focus();
            return;
        }
        // Works on a copy of the lines. The grid is replaced only if addOnce has put the line in;
        // a repeated pair leaves it untouched.
        if (std::vector<Assignment> lines = Grid12.lines(); addOnce(lines, line)) {
            Grid12.setLines(std::move(lines));
            Grid12.scrollToBottom();
        } else {
            inform("Institute & Course Already Added In Center ..... ");
        }
        clearLineBoxes();
    }

    bool save() override {
        // The code is put ahead of the month and district in the list of boxes, and the last of
        // the list is named first. With all three empty, the messages therefore ask for the
        // district, then the month, then the code.
        if (!headerFilledIn({{txtexcecode, "Exam Center Code Should Not Be Empty ..... "}}))
            return false;
        auto centre = headerInBoxes<tbexcent>();
        // headerInBoxes fills only the leading fields that come from the shared boxes, so the code
        // and name are added here.
        centre.excecode = txtexcecode.value();
        centre.excename = txtexcename.value();
        saveCentre(office, centre, {Grid12.lines().begin(), Grid12.lines().end()}, entry());
        // The layout runs only if the print is accepted. It reads the assignments from the tables,
        // so it has to come after saveCentre.
        offerPrint("Print Exam Center Selection ",
                   [&] { return reports::qvdlexce(office, centre, assignmentsOf(tables, txtexcecode.value())); });
        return true;
    }

    void remove() override { deleteCentre(office, txtexcecode.value()); }

    QString lastInstitute_;
    Box txtexcecode{this, "txtexcecode", "Exam Center Code", capitals(10)};
    Box txtexcename{this, "txtexcename", "Name", capitals(40)};
    CodeBox txtinscode{this, instituteCode()};
    // Checks against lastInstitute_ rather than the institute box, which is why addLine has to
    // test the pair once more.
    CodeBox txtcoucode{this, courseCode().saying(notSanctioned).among([this](const Tables&, const QString& coucode) {
                           return sanctionedCourse(tables, lastInstitute_, coucode);
                       })};
    Button cmdadd{this, "cmdadd", "&Add Institute", [this] { addLine(); }};
    WorkGrid<Assignment> Grid12{this, "Grid12"};
    ListGrid<tbexcent> Grid11{this, "Grid11"};
};

} // namespace

void openExamCentres(MainWindow& window) {
    window.open<qvdlexce>();
}

} // namespace zemra::offices
