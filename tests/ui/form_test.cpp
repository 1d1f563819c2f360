/*
 * Tries the rules of the form controls on one form that holds them side by side. The fixture adds
 * one district and opens a fresh Sampler for each test, and the Clerk then types, clicks and reads
 * as a user would. Where a test must reach a control directly, or send several events before the
 * program's turn ends, it goes through onGui.
 */
#include "support/clerk.h"
#include "support/gui_thread.h"
#include "ui/code_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/pickers.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace zemra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

struct Mark {
    QString seat;
    int marks = 0;
    QString remark;
};

// One of every kind of control.
class Sampler : public Form {
public:
    explicit Sampler(MainWindow& window) : Form(window, "sampler", "Sampler") {
        panel("Boxes").row({code, year}).row({name, regional}).row({date, amount}).row({month, sex});
        fill(grid);
        addButtons({save, fail});
        addExit(leave);
        name.afterLeave([this] { ++timesLeft; });
        grid.columns({{" Seat ", &Mark::seat}, {" Marks ", &Mark::marks}, {" Remark ", &Mark::remark}});
        // Three digits can be typed, so 101 gets into the cell and is refused only when it is to
        // be stored; the throw comes before the line is changed.
        grid.typed(1, digits(3), [](Mark& line, const QString& text) {
            if (text.toInt() > 100)
                throw Refusal("Too many");
            line.marks = text.toInt();
            return true;
        });
        const auto storeRemark = [](Mark& line, const QString& text) {
            line.remark = text;
            return true;
        };
        // Enter in the marks column passes this column by and goes down; Tab is the way into it.
        grid.typed(2, capitals(2), storeRemark, Grid::TabOnly);
    }

    void clear() override {
        // The form's own clearing comes first, and the three lines are put in after it.
        Form::clear();
        grid.setLines({{"A"}, {"B"}, {"C"}});
    }

    int timesLeft = 0;
    CodeBox code{this, districtCode()};
    YearBox year{this, "year", "Year"};
    Box name{this, "name", "Name", capitals(5)};
    Box regional{this, "regional", "Regional", asTyped(5)};
    DateBox date{this, "date", "Date"};
    AmountBox amount{this, "amount", "Amount"};
    MonthBox month{this, "month", "Month"};
    Options sex{this, "sex", "Sex", {{"opm", "Male", "M"}, {"opf", "Female", "F"}}};
    WorkGrid<Mark> grid{this, "grid"};
    // Shows the first line's marks as stored at that moment, which tells whether a cell still
    // being typed in was stored before the action ran.
    Button save{this, "save", "&Save", [this] { inform("Saved " + QString::number(grid.lines()[0].marks)); }};
    Button fail{this, "fail", "Fail", [] { throw dbf::Error("The disk is full"); }};
    Button leave{this, "leave", "E&xit"};
};

class Forms : public testing::Test {
protected:
    void SetUp() override {
        office.add(office.tables.dismst, {{"01", "07", "NORTH"}});
        clerk.open([](MainWindow& window) { window.open<Sampler>(); });
    }

    // Valid only while a Sampler is the current form, since the cast checks nothing.
    Sampler& sampler() const { return static_cast<Sampler&>(*clerk.window().currentForm()); }

    void paste(const QString& box, const QString& text) {
        // The clipboard belongs to the program's thread, so it is filled there; the empty type
        // call then goes to the box before Ctrl+V.
        onGui([&] { QApplication::clipboard()->setText(text); });
        clerk.type(box, {});
        clerk.key(Qt::Key_V, Qt::ControlModifier);
    }

    // Must stand before the clerk, which is built on it and has to go first.
    TestOffice office;
    Clerk clerk{office};
};

TEST_F(Forms, ARefusalKeepsTheFocusAndSwallowsThePressHoweverTheBoxIsLeft) {
    const std::vector<std::function<void()>> ways{
        [&] { clerk.keys("\r"); },           [&] { clerk.keys("\t"); },
        [&] { clerk.key(Qt::Key_Backtab); }, [&] { clerk.press("name"); },
        [&] { clerk.press("opf"); },         [&] { clerk.click("grid", 1, 1); },
        [&] { clerk.press("Save"); },        [&] { clerk.key(Qt::Key_S, Qt::AltModifier); },
        [&] { clerk.press("Exit"); }};
    // No round picks the box again: each refusal has left the focus in the code box and emptied
    // it, ready for the next 99.
    for (const auto& leave : ways) {
        clerk.keys("99");
        leave();
        clerk.expectMessage("Information", "District Code Not Found ..... ");
        EXPECT_EQ(clerk.focus(), "txtdiscode");
        EXPECT_EQ(clerk.text("txtdiscode"), "");
    }
    // The press on "opf" was swallowed with the others, so the first option still holds.
    EXPECT_EQ(sampler().sex.value(), "M");

    clerk.keys("07\r");
    EXPECT_EQ(clerk.text("txtdisname"), "NORTH");
    // Three digits are no year; the refused box goes back to 2026 and is not emptied as a code box
    // is.
    clerk.keys("999\r");
    clerk.expectMessage("Information", "Invalid Input ..... Enter 4 Digit ...... ");
    EXPECT_EQ(clerk.text("year"), "2026");
}

TEST_F(Forms, ABoxIsLeftOnceAndNotByAMessageOrAnotherWindow) {
    clerk.type("name", "ab");
    // This message comes from outside the form while "name" is being typed in; it must not count
    // as leaving the box.
    onGui([&] { inform(&clerk.window(), "Meanwhile"); });
    clerk.expectMessage("Information", "Meanwhile");
    EXPECT_EQ(clerk.focus(), "name");
    EXPECT_EQ(sampler().timesLeft, 0);

    clerk.press("Fail");
    clerk.expectMessage("Error", "The disk is full");
    // The press on Fail did leave the box, once; the error message that followed adds no second
    // time.
    EXPECT_EQ(sampler().timesLeft, 1);
    EXPECT_EQ(clerk.text("name"), "AB");
}

TEST_F(Forms, KeysTypedAheadOfAClosingFormGoToTheNextAndASecondClickGoesNowhere) {
    // Two more on top of the fixture's own make three forms.
    for (int depth = 0; depth < 2; ++depth)
        clerk.open([](MainWindow& window) { window.open<Sampler>(); });
    // The form is looked up before the action starts, so the later events still go to the form
    // that is closing. The first Alt+X closes it and the click on its Save button does nothing.
    // The second Alt+X passes to the form below and closes that, and 07 with Enter lands in the
    // last one, which the Exit press then closes.
    onGui([&closing = sampler()] {
        QTest::keyClick(&closing.code, 'x', Qt::AltModifier);
        QTest::mouseClick(&closing.save, Qt::LeftButton);
        QTest::keyClick(closing.focusWidget(), 'x', Qt::AltModifier);
        QTest::keyClicks(closing.focusWidget(), "07\r");
    });
    EXPECT_EQ(clerk.texts({"txtdiscode", "txtdisname"}), "07|NORTH");
    clerk.press("Exit");
    EXPECT_EQ(clerk.form(), "");
}

TEST_F(Forms, TypedAndPastedTextMeetTheSameRules) {
    // Signs that do not belong are dropped before the length counts: "2x0 2 77" leaves 20277, of
    // which four digits fit, 2027. The amount loses its comma and its third decimal.
    const std::vector<std::array<QString, 3>> cases{
        {"name", "abcdefg", "ABCDE"},       {"regional", "Abcdefg", "Abcde"},      {"regional", "कमलनयन", "कमलन"},
        {"year", "2x0 2 77", "2027"},       {"date", "01022003", "01/02/2003"},    {"date", "1/2/2003", "1/2/2003"},
        {"amount", "1,500.505", "1500.50"}, {"amount", "12345678901", "123456789"}};
    for (const auto& [box, given, taken] : cases) {
        clerk.type(box, given);
        EXPECT_EQ(clerk.text(box), taken);
        paste(box, given);
        EXPECT_EQ(clerk.text(box), taken);
    }
}

// Typed, a letter is built a key at a time, and the signs after one that does not fit go with it; pasted, such a
// letter is left out whole.
TEST_F(Forms, ABoxKeepsOnlyWholeLetters) {
    // Four Devanagari signs fill this box of 5. In the first case क is the fourth and the vowel
    // sign after it no longer fits: typing has already placed क and keeps it, while pasting weighs
    // कि as one letter and drops it whole.
    const std::vector<std::array<QString, 3>> cases{
        // given, typed, pasted; a letter of another script takes more room
        {"कमलकि", "कमलक", "कमल"}, {"कमलक्ष", "कमलक", "कमल"}, {"ककक्\u200Dष", "ककक्", "कक"},
        {"कमलനा", "कमल", "कमल"},  {"कमलन", "कमलन", "कमलन"},
    };
    for (const auto& [given, typed, pasted] : cases) {
        clerk.type("regional", given);
        EXPECT_EQ(clerk.text("regional"), typed) << given.toStdString();
        // Emptied first, so that a paste that wrote nothing could not pass on what was typed.
        clerk.type("regional", "\b");
        paste("regional", given);
        EXPECT_EQ(clerk.text("regional"), pasted) << given.toStdString();
    }
}

TEST_F(Forms, ALoadedValueIsNeverCutAndAnImpossibleDateIsRefused) {
    // The limit of five and the capitals apply to typing; a value set by the program stays as it
    // is, even when the box is left with Enter.
    onGui([&] { sampler().name.setValue(QString("longer than five")); });
    clerk.type("name", "\r");
    EXPECT_EQ(clerk.text("name"), "longer than five");

    // In turn: a day that February lacks, no year, and a year of two digits.
    for (const QString date : {"31022026", "0102", "010226"}) {
        clerk.type("date", date + '\r');
        clerk.expectMessage("Information", "Invalid Date ..... ");
    }
    // An empty date is allowed, so Enter moves on to the next box.
    clerk.type("date", "\b\r");
    EXPECT_EQ(clerk.focus(), "amount");
}

TEST_F(Forms, APickerWritesItsRowAndMovesOnOrWritesNothing) {
    clerk.type("month", "mA\r\r");
    EXPECT_EQ(clerk.caption(), "Pop Up  (Month) ");
    // Escape does not close the list; closing its window does, and then the box stays empty and
    // keeps the focus.
    clerk.key(Qt::Key_Escape);
    EXPECT_EQ(clerk.form(), "qvmotpu");
    clerk.closeDialog();
    EXPECT_EQ(clerk.focus(), "month");
    EXPECT_EQ(clerk.text("month"), "");

    clerk.pick("month", "jul");
    EXPECT_EQ(clerk.text("month"), "July");
    EXPECT_EQ(sampler().month.number(), 7);
    EXPECT_EQ(clerk.focus(), "opm");
    clerk.key(Qt::Key_Right);
    EXPECT_EQ(sampler().sex.value(), "F");
}

TEST_F(Forms, KeysTypedAheadOfAPickerReachItAndThenTheNextBox) {
    clerk.press("month");
    onGui([month = &sampler().month] {
        // Each key is queued by itself. Sent directly, the key that opens the picker would not
        // return until the picker closed, and the rest would come too late for it. In order, "Jul"
        // searches, one Enter goes to the list, one picks, one passes the options, and 42 goes
        // into the grid.
        for (const char letter : std::string_view("Jul\r\r\r42\r"))
            QMetaObject::invokeMethod(
                month, [=] { QTest::keyClick(month, letter); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(clerk.text("month"), "July");
    EXPECT_EQ(clerk.rows("grid").front(), "A|42|");
}

TEST_F(Forms, ATypedGridRunsDownItsColumnAndValidatesEachCell) {
    clerk.type("month", "\r\r");
    // 10 and Enter go down to the second line, 20 and Tab across to its remark, "ab" and Enter to
    // the marks of the third line, where 101 is refused.
    clerk.keys("10\r20\tab\r101\r");
    clerk.expectMessage("Information", "Too many");
    EXPECT_EQ(clerk.currentCell("grid"), std::pair(2, 1));
    // While the refused cell is open, neither a button nor another cell can be reached.
    clerk.press("Save");
    clerk.expectMessage("Information", "Too many");
    clerk.click("grid", 0, 1);
    clerk.expectMessage("Information", "Too many");
    clerk.keys("30\r");
    // Enter on the last line leaves the grid for the next control.
    EXPECT_EQ(clerk.focus(), "save");
    EXPECT_THAT(clerk.rows("grid"), ElementsAre("A|10|", "B|20|AB", "C|30|"));

    clerk.click("grid", 0, 1);
    // No Enter follows 55; the shortcut itself must store the cell before Save reads it.
    clerk.keys("55");
    clerk.key(Qt::Key_S, Qt::AltModifier);
    clerk.expectMessage("Information", "Saved 55");
}

} // namespace
} // namespace zemra::test
