#include "examination/marks_exchange.h"
#include "support/clerk.h"
#include "ui/form.h"
#include "ui/pickers.h"

#include <set>

namespace zemra::test {
namespace {

const QString screens =
    "qvaddcou qvaddddi qvadddis qvaddena qvaddene qvaddenn qvaddenr qvaddicm qvaddins qvaddreg qvaddrex "
    "qvaddtal qvcerti qvdcirp qvdcsint qvdcsrp qvdiexpm qvdiexpo qvdlcodw qvdlddal qvdlddiw qvdlexce "
    "qvdlqupk qvdrmenu qvdscurg qvdsirp qvenmenu qvenreg qvepdata qvexpmrk qvextmtb qvfldis qvflins qvflreg "
    "qvgazett qvheldr qvhoatli qvhodist qvhoevep qvhoevet qvhoevpr qvhoevsh qvhoexli qvhogeen qvhoglin "
    "qvhoglmk qvhoimpo qvhomenu qvhoqupi qvhosege qvhrmenu qvhtkreg qvimpint qvimpocd qvimpomk qvintint "
    "qvipdata qvmaindi qvmainin qvmainrg qvmainsc qvmamenu qvmarksh qvmenu qvnewicm qvrerepo qvrespro "
    "qvreval qvrgcodw qvrgddal qvrgdddw qvroexpo qvroimpo qvslexal qvstreg qvtermw qvupload ";
const QString pickers =
    "qvcatpu qvdupu qvedqpu qvexcpu qvhadpu qvminpu qvmotpu qvmotpu2 qvsubpu qvsubpu1 qvsubpu2 qvtypu qvtypu2";

// Notes the form in front and whatever can be opened from it, and comes back to it.
void explore(Clerk& clerk, std::set<QString>& reached) {
    const QString name = clerk.form();
    reached.insert(name);
    if (clerk.focus() == "txtexyear") // it cannot be left while it is 0
        clerk.keys("2026");
    for (QWidget* control : clerk.window().currentForm()->findChildren<QWidget*>()) {
        if (control->property("menuEntry").toBool() || control->objectName() == "cmdred") {
            clerk.press(control->objectName());
            ASSERT_NE(clerk.form(), name) << control->objectName().toStdString() << " opens nothing";
            explore(clerk, reached);
            clerk.press(clerk.form() == "qvaddrex" ? "Back" : "Exit");
        } else if (dynamic_cast<ui::PickerBox*>(control) && control->isEnabled()) {
            clerk.type(control->objectName(), "a");
            reached.insert(clerk.form());
            clerk.closeDialog();
        }
        ASSERT_EQ(clerk.form(), name);
    }
}

// The clerk ends the test at a button that is locked, at any message, and at a form too large for the window.
TEST(Menus, LeadToEveryScreenAndPicker) {
    TestOffice office(sample::Stage::Revalued);
    examination::sendMarksFile(office, "01");
    const Settings& settings = office.settings;
    Clerk clerk(office);
    std::set<QString> reached;
    for (const auto& [entryCode, officeCode] : {std::pair{settings.headOfficeCode, ""},
                                                {settings.regionCode, "01"},
                                                {settings.districtCode, "01"},
                                                {settings.instituteCode, "010001"}}) {
        clerk.logIn(entryCode, officeCode);
        explore(clerk, reached);
        clerk.press("Exit");
        reached.insert(clerk.form());
    }
    EXPECT_THAT(reached, testing::UnorderedElementsAreArray((screens + pickers).split(' ')));
}

} // namespace
} // namespace zemra::test
