#include "examination/screens/screens.h"
#include "examination/student_counts.h"
#include "offices/reports/layouts.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;
using offices::PacketLine;

class qvhoqupi : public ListForm<PacketLine> {
public:
    explicit qvhoqupi(MainWindow& window) : ListForm(window, "qvhoqupi", "HO - Question Paper Indent") {
        filters.row({txtdiscode}).row({txtexcmonth, txtadyear});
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
                return questionPaperIndent(tables, txtdiscode.value(), {txtadyear.value(), txtexcmonth.number()});
            },
            [this] {
                return filledInOrCleared(txtdiscode, "District Code Should Not Be Empty ....... ", "Instruction");
            });
        onPreview([this](const Rows& lines) { return offices::reports::qvdlqupr(office, windowTitle(), lines); });
    }

private:
    CodeBox txtdiscode{this, districtCode().upTo(3).saying("District Code Not Found .....")};
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Year"};
};

} // namespace

void openQuestionPaperIndent(MainWindow& window) {
    window.open<qvhoqupi>();
}

} // namespace zemra::examination
