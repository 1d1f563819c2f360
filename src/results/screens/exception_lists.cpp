/*
 * Runs two screens, for withheld results and for failed term work, from one form class. A Variant
 * supplies what differs: the names, the list to draw up and the report layout.
 * OneOrAllForm::onProcess() checks the course code and builds the selection, listedPapers() finds
 * the rows, and the preview lays them out.
 */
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
    // The type is taken from one layout, so the other must have the same signature.
    decltype(&reports::qvheldr) layout;
};

constexpr Variant qvheldr{"qvheldr", "HR - Statwise With Held Result", withheldPapers, reports::qvheldr};
constexpr Variant qvtermw{"qvtermw", "HR - Student Fail In Term Work", failedTermWork, reports::qvtermw};

class ExceptionListForm : public OneOrAllForm<ListedPaper> {
public:
    ExceptionListForm(MainWindow& window, const Variant& variant)
        : OneOrAllForm(window, variant.name, variant.caption, courseCode().labelled("Course")) {
        Grid12.columns({{" Institute Code ", &ListedPaper::inscode},
                        {" Institute Name ", &ListedPaper::insname},
                        {" Course Code ", &ListedPaper::coucode},
                        {" Course Name ", &ListedPaper::couname},
                        {" District Code ", &ListedPaper::discode},
                        {" District Name ", &ListedPaper::disname},
                        {" Seat No ", &ListedPaper::seatno},
                        {" Enrolment No ", &ListedPaper::enno},
                        {" Subject ", &ListedPaper::subname}});

        // Under "All" coucode stays empty and the list is not narrowed to a course; otherwise the
        // code is demanded first. The variant is captured by value, because the handlers outlive
        // the constructor's reference to it.
        onProcess(&Selection::coucode, "Course", variant.list.progressText,
                  [this, variant](const Selection& selection, const Progress& progress) {
                      return listedPapers(tables, variant.list, selection, progress);
                  });
        onPreview([this, variant](const Rows& papers) { return variant.layout(office, processed, papers); });
    }
};

} // namespace

void openWithheldList(MainWindow& window) {
    window.open<ExceptionListForm>(qvheldr);
}

void openTermWorkList(MainWindow& window) {
    window.open<ExceptionListForm>(qvtermw);
}

} // namespace zemra::results
