/*
 * Holds the parts of the shared result screens that need no template: the choice between one code
 * and all, and the grid columns for a paper.
 */
#include "results/screens/examination_form.h"

namespace zemra::results {

using namespace ui;

SelectedOrAll::SelectedOrAll(Form* owner, std::vector<CodeBox*> codes, Button& process)
    : Options(owner, "opalsl", {}, {{"opsl", "Selected", "Selected"}, {"opal", "All", "All"}}) {
    kept = true;
    // The handler keeps the box pointers and a reference to the button, so they must outlive these
    // options. There must be at least one box, as "Selected" takes the front one.
    onChoice([this, codes = std::move(codes), &process] {
        for (CodeBox* code : codes)
            code->setValue(QString());
        if (takesAll())
            process.focus();
        else
            codes.front()->focus();
    });
}

Columns<tbresult> paperColumns() {
    return {{" Enrolment No ", &tbresult::enno},           {" Seat No ", &tbresult::seatno},
            {" Institute Code ", &tbresult::inscode},      {" Course Code ", &tbresult::coucode},
            {" Course Name ", &tbresult::couname},         {" Subject ", &tbresult::subname},
            {" Student Surname ", &tbresult::apsname},     {" Student First Name ", &tbresult::apfname},
            {" Student Father Name ", &tbresult::apfhname}};
}

} // namespace zemra::results
