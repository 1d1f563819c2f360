#include "support/clerk.h"
#include "ui/form.h"
#include "ui/pickers.h"

namespace zemra::test {
namespace {

using namespace ui;

class OnePicker : public Form {
public:
    OnePicker(MainWindow& window, Picker picker, const PickerScope& scope)
        : Form(window, "picker", "Picker"), box(this, "box", "Box", picker, [scope] { return scope; }) {
        panel().row({box});
    }

    PickerBox box;
};

TEST(Pickers, EachListsItsOwnRowsInItsOwnOrder) {
    TestOffice office;
    office.add(office.tables.coumst2, {{"A1", "Z", "01"}, {"A1", "Y", "02"}, {"A12", "X", "01"}, {"B1", "W", "01"}});
    office.add(office.tables.excent, {{.discode = "10", .excecode = "C2", .excename = "TEN"},
                                      {.discode = "1", .excecode = "C1", .excename = "ONE"}});
    struct Case {
        Picker picker;
        PickerScope scope;
        QString kind;
        Lines rows;
    };
    const std::vector<Case> cases{
        {Picker::qvdupu, {}, "Duration", {"1 YEAR|12", "1.5 YEAR|18", "2 YEAR|24", "6 MONTH|6"}},
        {Picker::qvtypu2, {}, "Course Type", {"CON.EVL.", "KDPH", "ORAL", "PRACTICAL", "TERM WORK"}},
        {Picker::qvsubpu, {}, "Subject", {"W", "X", "Y", "Z"}},
        {Picker::qvsubpu1, {"A1"}, "Subject", {"X", "Z"}},
        {Picker::qvsubpu2, {"A1", "02"}, "Subject", {"Y"}},
        {Picker::qvminpu, {}, "Category", {"CHRISTIAN", "JAIN", "MUSLIM", "OTHER", "PARSI", "SIKH"}},
        {Picker::qvexcpu, {}, "Exam Center", {"C1|ONE", "C2|TEN"}},
        {Picker::qvexcpu, {"1"}, "Exam Center", {"C1|ONE"}},
        {Picker::qvexcpu, {"99"}, "Exam Center", {}}};
    for (const Case& each : cases) {
        Clerk clerk(office);
        clerk.open([&](MainWindow& window) { window.open<OnePicker>(each.picker, each.scope); });
        clerk.keys("\t");
        EXPECT_EQ(clerk.caption(), "Pop Up  (" + each.kind + ") ");
        EXPECT_EQ(clerk.rows("GrdPopUp"), each.rows);
    }
}

} // namespace
} // namespace zemra::test
