/*
 * Lists, for one district and one period, the packets of question papers for each course beside
 * the number of students. The form only gathers the filters and shows the result:
 * questionPaperIndent computes the lines, the grid holds them, and the preview lays out those same
 * lines.
 */
#include "examination/screens/screens.h"
#include "examination/student_counts.h"
#include "offices/reports/layouts.h"
#include "offices/screens/scope_list_form.h"

namespace zemra::examination {
namespace {

using namespace ui;
using offices::PacketLine;

class qvhoqupi : public offices::ScopeListForm<PacketLine> {
public:
    explicit qvhoqupi(MainWindow& window)
        : ScopeListForm(window, "qvhoqupi", "HO - Question Paper Indent", offices::Level::District) {
        filters.row({txtexcmonth, txtadyear});
        Grid12.columns({report::Column<PacketLine>::serial(" Sr.No "),
                        {" Course Code ", &PacketLine::coucode},
                        {" Course Name ", &PacketLine::couname},
                        {"   5 ", &PacketLine::pk5},
                        {"  10 ", &PacketLine::pk10},
                        {"  25 ", &PacketLine::pk20},
                        {"  50 ", &PacketLine::pk50},
                        {" 100 ", &PacketLine::pk100},
                        {" Total Student ", &PacketLine::students}});

        onProcess(
            [this] {
                // The period takes the year first, though the month box stands first on the
                // screen; swapping the two would select the wrong rows.
                return questionPaperIndent(tables, codeBox.value(), {txtadyear.value(), txtexcmonth.number()});
            },
            [this] { return codeGiven("....... ", "Instruction"); });
        onPreview([this](const Rows& lines) { return offices::reports::qvdlqupr(office, windowTitle(), lines); });
    }
};

} // namespace

void openQuestionPaperIndent(MainWindow& window) {
    window.open<qvhoqupi>();
}

} // namespace zemra::examination
