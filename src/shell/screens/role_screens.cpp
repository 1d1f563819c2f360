/*
 * Opens the main screen of the role that has logged in. The head office has a form of its own with
 * a running clock; region and district share OfficeScreen and differ in name, caption, kind of
 * code and menu; an institute adds a grid of its courses. The same code fills the box at the top
 * and is bound into the menu's entries, so both must come from one login.
 */
#include "shell/screens/role_screens.h"

#include "shell/screens/menus.h"
#include "ui/code_box.h"
#include "ui/grid.h"

#include <QTimer>

namespace zemra::shell {
namespace {

using namespace ui;

class qvmainsc : public MenuForm {
public:
    explicit qvmainsc(MainWindow& window) : MenuForm(window, "qvmainsc", "Main Menu") {
        setWindowTitle((' ' + office.compname).repeated(4));
        exitButton.setText("E&xit ");
        banner(office.compname, "collage.jpg").row({txt2, txt1});
        addSections(headOfficeMenu());
        connect(&Timer1, &QTimer::timeout, this, &qvmainsc::showTime);
        Timer1.start(1000);
    }

    // The base class goes first, because clearing empties the boxes that are filled here. Calling
    // showTime() directly saves waiting up to a second for the timer's next tick.
    void clear() override {
        MenuForm::clear();
        txt2.setValue(office.compname);
        showTime();
    }

private:
    void showTime() { txt1.setValue(office.now().toString("dd/MM/yyyy HH:mm:ss")); }

    LockedBox txt2{this, "txt2", "Board", 12};
    LockedBox txt1{this, "txt1", "Date And Time", 16};
    QTimer Timer1;
};

// The screen of a region, a district or an institute: its code and name over its menu.
class OfficeScreen : public MenuForm {
public:
    OfficeScreen(MainWindow& window, const QString& name, const QString& caption, const CodeKind& kind,
                 const QString& code, const Menu& menu)
        : MenuForm(window, name, caption), codeBox(this, kind.locked()) {
        banner(office.compname, "openbook.jpg").row({codeBox});
        codeBox.kept = true;
        codeBox.setValue(code);
        addSections(menu);
    }

private:
    CodeBox codeBox;
};

class qvmainin : public OfficeScreen {
public:
    qvmainin(MainWindow& window, const QString& inscode)
        : OfficeScreen(window, "qvmainin", "Institute Enrollment Main",
                       instituteCode().named("txtinscode1").labelled("Institute Code"), inscode,
                       instituteMenu(inscode)) {
        // The column's lambda keeps its own copy of this index, since it is still needed after the
        // constructor has returned.
        const Index courses(tables.coumst.all(), &tbcourse::coucode);
        fill(Grid11);
        Grid11.columns({{" Institute Code ", &tbintcou::inscode},
                        {" Course Code ", &tbintcou::coucode},
                        {" Course Name ", [courses](const tbintcou& row) { return courses(row.coucode).couname; }},
                        {" Intake ", &tbintcou::intake}});
        Grid11.setRows(tables.intcoump.where([&](const tbintcou& row) { return row.inscode == inscode; }));
    }

private:
    ListGrid<tbintcou> Grid11{this, "Grid11"};
};

} // namespace

void openRoleScreen(MainWindow& window, const Login& login) {
    const QString& code = login.code;
    // There is no default: a role without a case would open nothing, and the caller would carry on
    // as if the screen had been left.
    switch (login.role) {
    case Role::HeadOffice:
        window.open<qvmainsc>();
        break;
    case Role::Region:
        window.open<OfficeScreen>("qvmainrg", "Region Menu", regionCode(), code, regionMenu(code));
        break;
    case Role::District:
        window.open<OfficeScreen>("qvmaindi", "District Menu", districtCode(), code, districtMenu(code));
        break;
    case Role::Institute:
        window.open<qvmainin>(code);
        break;
    }
}

} // namespace zemra::shell
