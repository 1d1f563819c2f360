#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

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

class ExceptionListForm : public ExaminationForm<ListedPaper> {
public:
    ExceptionListForm(MainWindow& window, const Variant& variant)
        : ExaminationForm(window, variant.name, variant.caption) {
        filters.rows({opalsl, txtcoucode}).row({txtexcmonth, txtadyear});
        Grid12.columns({{" Institute Code ", &ListedPaper::inscode},
                        {" Institute Name ", &ListedPaper::insname},
                        {" Course Code ", &ListedPaper::coucode},
                        {" Course Name ", &ListedPaper::couname},
                        {" District Code ", &ListedPaper::discode},
                        {" District Name ", &ListedPaper::disname},
                        {" Seat No ", &ListedPaper::seatno},
                        {" Enrolment No ", &ListedPaper::enno},
                        {" Subject ", &ListedPaper::subname}});

        offer(cmdproc, [this, variant] { process(variant.list); });
        onPreview([this, variant](const Rows& papers) { return variant.layout(office, processed_, papers); });
    }

    void clear() override {
        ListForm::clear();
        txtcoucode.focus();
    }

private:
    void process(const ExceptionList& list) {
        Grid12.setRows({});
        processed_ = examination();
        if (!opalsl.takesAll() && txtcoucode.isEmpty())
            return inform("Course Code Should Not Be Empty ....... ", "Instruction");
        Grid12.setRows(busy(list.progressText, [&](const Progress& progress) {
            return listedPapers(tables, list, processed_, opalsl.takesAll() ? QString() : txtcoucode.value(), progress);
        }));
        showProcessed(true);
    }

    Selection processed_;
    CodeBox txtcoucode{this, courseCode().labelled("Course")};
    SelectedOrAll opalsl{this, {&txtcoucode}, cmdproc};
};

} // namespace

void openWithheldList(MainWindow& window) {
    window.open<ExceptionListForm>(qvheldr);
}

void openTermWorkList(MainWindow& window) {
    window.open<ExceptionListForm>(qvtermw);
}

} // namespace zemra::results
