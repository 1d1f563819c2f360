/*
 * Plans the question paper packets of a district, one line to a course. Leaving the district box
 * builds a fresh plan in Grid12, where the packet counts can be typed over, and opening a row of
 * Grid11 brings back a stored one. Saving joins the header in the boxes to the grid's lines and
 * stores them under the district code.
 */
#include "offices/reports/layouts.h"
#include "offices/screens/district_entry_form.h"
#include "offices/screens/screens.h"

namespace zemra::offices {
namespace {

using namespace ui;

constexpr auto caption = "District Level - Questionaire Packets";

class qvdlqupk : public DistrictEntryForm {
public:
    explicit qvdlqupk(MainWindow& window) : DistrictEntryForm(window, "qvdlqupk", caption) {
        keyBoxes({txtdiscode});
        txtdiscode.afterLeave([this] { buildLines(); });

        panel("Packets By Size", 3).add(Grid12, 1);
        Grid12.columns({report::Column<PacketLine>::serial(" Sr.No "),
                        {" Course Code ", &PacketLine::coucode},
                        {" Course Name ", &PacketLine::couname},
                        {" No. Student ", &PacketLine::students},
                        {"   5 ", &PacketLine::pk5},
                        {"  10 ", &PacketLine::pk10},
                        {"  25 ", &PacketLine::pk20},
                        {"  50 ", &PacketLine::pk50},
                        {" 100 ", &PacketLine::pk100}});
        // Grid columns are numbered from 0, the serial number being 0. Course code, name and
        // students take 1 to 3, so the packet counts are 4 to 8; a column added before them shifts
        // these numbers.
        typeCount(4, &PacketLine::pk5);
        typeCount(5, &PacketLine::pk10);
        typeCount(6, &PacketLine::pk20);
        typeCount(7, &PacketLine::pk50);
        typeCount(8, &PacketLine::pk100);

        fill(Grid11, 2);
        Grid11.columns({{" District Code ", &tbqupack::discode}, {" Course Code ", &tbqupack::coucode}});
        // A row of this list is one course of a plan, so a district can appear several times.
        // Opening one of its rows loads the whole plan.
        Grid11.onOpen([this](const tbqupack& listed) { load(listed.discode.str()); });
    }

    void clear() override {
        DistrictEntryForm::clear();
        Grid11.setRows(tables.qupack.all().orderedBy(&tbqupack::discode));
    }

private:
    // Here packets is a pointer to the member that the column edits. The typed text is turned into
    // a number by packetCount and is always accepted.
    void typeCount(int column, auto packets) {
        Grid12.typed(column, signedDigits(4), [packets](PacketLine& line, const QString& typed) {
            line.*packets = packetCount(typed);
            return true;
        });
    }

    void buildLines() {
        if (txtdiscode.isEmpty())
            return;
        // An empty grid is filled without a question. Otherwise the typed counts would be lost, so
        // the lines are replaced only on a yes.
        if (Grid12.lines().empty() || ask("Do You Want To Re-Enter Questionaire Packets ", "Choice"))
            Grid12.setLines(freshPlan(tables, headerInBoxes<PlanHeader>()).copies());
    }

    void load(const QString& discode) {
        const List<PacketLine> plan = storedPlan(tables, discode);
        if (plan.empty())
            return clear();
        // The header is read from the first line, hence the test for an empty plan before it.
        showHeader(plan.front());
        Grid12.setLines(plan.copies());
        loaded(txtexcmonth);
    }

    bool save() override {
        if (!headerFilledIn())
            return false;
        // The header is taken from the boxes again, so a month or year changed after the lines
        // were built is the one saved.
        const List<tbqupack> rows = underHeader(headerInBoxes<PlanHeader>(), Grid12.lines());
        savePlan(office, txtdiscode.value(), rows, entry());
        offerPrint("Print Questionaire Packets ",
                   [&] { return reports::qvdlqupr(office, caption, packetLines(tables, rows, txtdiscode.value())); });
        return true;
    }

    void remove() override { deletePlan(office, txtdiscode.value()); }

    WorkGrid<PacketLine> Grid12{this, "Grid12"};
    ListGrid<tbqupack> Grid11{this, "Grid11"};
};

} // namespace

void openPacketPlan(MainWindow& window) {
    window.open<qvdlqupk>();
}

} // namespace zemra::offices
