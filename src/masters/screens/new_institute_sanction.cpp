/*
 * Lets the head office mark which proposed courses of a district are sanctioned. process() loads
 * the list and unlocks Save; flags typed in the grid change its lines, and only Save passes them
 * to saveSanctions. Preview and Excel work from those same lines, so they show flags that have not
 * been saved yet.
 */
#include "masters/reports/layouts.h"
#include "masters/screens/district_filter.h"
#include "masters/screens/screens.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::masters {
namespace {

using namespace ui;

// Shared by the preview and the sheet, so that both carry one title.
constexpr auto mtital1 = "New Institute Course Senctioned List ";

class qvnewicm : public Form {
public:
    explicit qvnewicm(MainWindow& window) : Form(window, "qvnewicm", "District Wise Sanctioned Institute") {
        panel().row({txtdiscode}).corner(txtdate);

        fill(Grid12);
        Grid12.kept = true; // the list last processed can still be printed after a clear
        Grid12.columns({{" Institute Code ", &ProposedCourse::inscode},
                        {" Institute Name ", &ProposedCourse::insname},
                        {" Course Code ", &ProposedCourse::coucode},
                        {" Course Name ", &ProposedCourse::couname},
                        {" Sectioned Y/N ", &ProposedCourse::secyn}});
        // Columns count from 0, so 4 is the fifth, the Y/N flag; it must follow if the columns are
        // rearranged. The flag typed goes straight into the grid's line.
        Grid12.typed(4, capitals(1), [](ProposedCourse& course, const QString& flag) {
            course.secyn = flag;
            return true;
        });

        addButtons({cmdproc, cmdsave, cmdclear, cmdprev, cmdexcel});
        addExit(cmdexit);
    }

    // Hides the list without emptying it. Save is locked with it, so flags that are out of sight
    // cannot be stored.
    void clear() override {
        Form::clear();
        Grid12.hide();
        cmdsave.lock();
    }

private:
    // Without a district the form is cleared, which also hides a list shown earlier and locks Save
    // again.
    void process() {
        if (!filledIn({{txtdiscode, "District Code \nShould Not Be Empty ....... "}}, nullptr, "Instruction"))
            return clear();
        Grid12.setLines(proposedCourses(tables, txtdiscode.value()).copies());
        Grid12.show();
        Grid12.focus();
        // Unlocked only here, once there are lines to save.
        cmdsave.lock(false);
    }

    // The list is taken from the grid before clear() hides it. Preview, by contrast, leaves the
    // form as it is.
    void exportList() {
        excel(Spreadsheet({}, mtital1, List(Grid12.lines()),
                          {{"Institute Code", &ProposedCourse::inscode},
                           {"Institute Name", &ProposedCourse::insname},
                           {"Course Code", &ProposedCourse::coucode},
                           {"Course Name", &ProposedCourse::couname},
                           {"Sectioned Y/N ", &ProposedCourse::secyn}}));
        clear();
    }

    CodeBox txtdiscode{this, districtFilter()};
    AsOnBox txtdate{this};
    WorkGrid<ProposedCourse> Grid12{this, "Grid12"};
    Button cmdproc{this, "cmdproc", "&Process", [this] { process(); }};
    Button cmdsave{this, "cmdsave", "&Save", [this] { saveSanctions(office, Grid12.lines()); }};
    Button cmdclear{this, "cmdclear", "&Clear", [this] { clear(); }};
    Button cmdprev{this, "cmdprev", "&Preview",
                   [this] { preview(reports::qvnewicm(office, mtital1, Grid12.lines())); }};
    Button cmdexcel{this, "cmdexcel", "&Excel", [this] { exportList(); }};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

} // namespace

void openNewInstituteSanction(MainWindow& window) {
    window.open<qvnewicm>();
}

} // namespace zemra::masters
