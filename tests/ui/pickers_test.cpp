/*
 * Checks the lists that pop up from a picker box: which rows each one offers for a given scope and
 * in what order, and which keys work once the list has the focus. A small form with a single
 * picker box stands in for the real screens. The rows are compared with what the office's tables
 * were given.
 */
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
    // Scope A1 alone brings Z and also X, whose code A12 begins with A1, but not Y, which has 02;
    // A1 with 02 brings Y alone.
    office.add(office.tables.coumst2, {{"A1", "Z", "01"}, {"A1", "Y", "02"}, {"A12", "X", "01"}, {"B1", "W", "01"}});
    // Added in reverse, so the order C1, C2 must come from the list. Scope 1 must not bring the
    // center of district 10.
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
        // Tab in the empty box brings up the list.
        clerk.keys("\t");
        EXPECT_EQ(clerk.caption(), "Pop Up  (" + each.kind + ") ");
        EXPECT_EQ(clerk.rows("GrdPopUp"), each.rows);
    }
}

// Typed as a new user would: "Ju" and Enter put the list on June, and a further letter, which the search box no longer
// takes, must not move the list to September.
TEST(Pickers, OnceTheListHasTheKeyboardOnlyItsArrowsPageKeysAndEnterDoAnything) {
    TestOffice office;
    Clerk clerk(office);
    clerk.open([](MainWindow& window) { window.open<OnePicker>(Picker::qvmotpu, PickerScope()); });
    clerk.keys("Ju\r");
    EXPECT_EQ(clerk.focus(), "GrdPopUp");
    // Rows count from 0, so June is row 5.
    EXPECT_EQ(clerk.currentCell("GrdPopUp"), std::pair(5, 0));

    // None of these keys may move the list, change the search text or close the window, though
    // lists commonly react to several of them.
    clerk.keys("s 9\b");
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Space, Qt::ControlModifier},
                                                                {Qt::Key_A, Qt::ControlModifier},
                                                                {Qt::Key_Home, Qt::ControlModifier},
                                                                {Qt::Key_End, Qt::ControlModifier},
                                                                {Qt::Key_Delete, {}},
                                                                {Qt::Key_Escape, {}}})
        clerk.key(key, modifiers);
    EXPECT_EQ(clerk.form(), "qvmotpu");
    EXPECT_EQ(clerk.focus(), "GrdPopUp");
    EXPECT_EQ(clerk.currentCell("GrdPopUp"), std::pair(5, 0));
    EXPECT_EQ(clerk.text("TxtPopUp1"), "Ju");
    clerk.keys("\r");
    EXPECT_EQ(clerk.text("box"), "June");

    clerk.keys("j\r");
    // Page Down reaches December, row 11, and two steps up give row 9, October.
    clerk.key(Qt::Key_PageDown);
    clerk.key(Qt::Key_Up);
    clerk.key(Qt::Key_Up);
    clerk.keys("\r");
    EXPECT_EQ(clerk.text("box"), "October");
}

} // namespace
} // namespace zemra::test
