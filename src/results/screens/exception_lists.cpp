#include "results/reports/layouts.h"
#include "results/screens/screens.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::results {
namespace {

using namespace ui;

struct Variant {
    const char* name;
    const char* caption;
    ExceptionList list;
    decltype(&reports::qvheldr) layout;
};

constexpr Variant qvheldr{"qvheldr", "HR - Statwise With Held Result", withheldPapers, reports::qvheldr};
constexpr Variant qvtermw{"qvtermw", "HR - Student Fail In Term Work", failedTermWork, reports::qvtermw};

class ExceptionListForm : public ListForm<ListedPaper> {
public:
    ExceptionListForm(MainWindow& window, const Variant& variant) : ListForm(window, variant.name, variant.caption) {
        filters.row({txtexcmonth, txtadyear}).row({txtcoucode, opalsl});
        Grid12.columns({{" Institute Code ", &ListedPaper::inscode},
                        {" Institute Name ", &ListedPaper::insname},
                        {" Course Code ", &ListedPaper::coucode},
                        {" Course Name ", &ListedPaper::couname},
                        {" District Code ", &ListedPaper::discode},
                        {" District Name ", &ListedPaper::disname},
                        {" Seat No ", &ListedPaper::seatno},
                        {" Enrolment No ", &ListedPaper::enno},
                        {" Subject ", &ListedPaper::subname}});

        opalsl.kept = true;
        opalsl.onChoice([this] {
            txtcoucode.setValue(QString());
            if (takesAll())
                cmdproc.focus();
            else
                txtcoucode.focus();
        });
        offer(cmdproc, [this, variant] { process(variant.list); });
        onPreview([this, variant](const Rows& papers) { return variant.layout(office, processed_, papers); });
    }

    void clear() override {
        ListForm::clear();
        txtcoucode.focus();
    }

private:
    bool takesAll() const { return opalsl.value() == "All"; }

    void process(const ExceptionList& list) {
        Grid12.setRows({});
        processed_ = {txtexcmonth.value(), txtadyear.value()};
        if (!takesAll() && txtcoucode.isEmpty())
            return inform("Course Code Should Not Be Empty ....... ", "Instruction");
        Grid12.setRows(busy(list.progressText, [&](const Progress& progress) {
            return listedPapers(tables, list, processed_, takesAll() ? QString() : txtcoucode.value(), progress);
        }));
        showProcessed(true);
    }

    Selection processed_;
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Year"};
    CodeBox txtcoucode{this, courseCode().labelled("Course")};
    Options opalsl{this, "opalsl", {}, {{"opsl", "Selected", "Selected"}, {"opal", "All", "All"}}};
};

} // namespace

void openWithheldList(MainWindow& window) {
    window.open<ExceptionListForm>(qvheldr);
}

void openTermWorkList(MainWindow& window) {
    window.open<ExceptionListForm>(qvtermw);
}

} // namespace zemra::results
