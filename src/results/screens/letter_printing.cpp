/*
 * Lists and previews forwarding letters for institutes, districts or regions, with one form class
 * fed by three Variants. Process demands a code unless "All" is chosen, has letterLines() find the
 * lines for the month and year in the boxes, and then marks the form as processed. The preview
 * passes the grid's lines to the variant's layout.
 */
#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

namespace zemra::results {
namespace {

using namespace ui;

struct Variant {
    const char* name;
    Addressee addressee;
    const char* noun;
    const char* lineNoun;
    CodeKind (*code)();
    decltype(&reports::qvflinsr) layout;
};

constexpr Variant qvflins{"qvflins", Addressee::Institute, "Institute", "Course", instituteCode, reports::qvflinsr};
constexpr Variant qvfldis{"qvfldis",   Addressee::District, "District",
                          "Institute", districtOfResults,   reports::qvfldisr};
constexpr Variant qvflreg{"qvflreg", Addressee::Region, "Region", "District", regionCode, reports::qvflregr};

Columns<LetterLine> columnsOf(const Variant& variant) {
    const auto heading = [](const char* noun, const char* what) { return QString(" %1 %2 ").arg(noun, what); };
    // Wraps a Headcount member so that a column can read it through line.students; std::invoke
    // applies the member pointer to that inner object.
    const auto count = [](auto member) {
        return [member](const LetterLine& line) { return std::invoke(member, line.students); };
    };
    // The rotation below counts on the addressee's code and name at places 0 and 1 and those of
    // the line at 2 and 3. In the district's list it makes the order 2, 3, 0, 1, while the counts
    // from place 4 on stay put.
    Columns<LetterLine> columns{{heading(variant.noun, "Code"), &LetterLine::addresseeCode},
                                {heading(variant.noun, "Name"), &LetterLine::addresseeName},
                                {heading(variant.lineNoun, "Code"), &LetterLine::code},
                                {heading(variant.lineNoun, "Name"), &LetterLine::name},
                                {" Student Appeared ", count(&Headcount::appeared)},
                                {" Student Passed ", count(&Headcount::passed)},
                                {" No Of Marksheet ", count(&Headcount::markSheets)},
                                {" No Of Certificate ", count(&Headcount::certificates)},
                                {" With Held ", count(&Headcount::withheld)}};
    // The district's list names the institute first.
    if (variant.addressee == Addressee::District)
        std::rotate(columns.begin(), columns.begin() + 2, columns.begin() + 4);
    return columns;
}

class ForwardingLetters : public ExaminationForm<LetterLine> {
public:
    ForwardingLetters(MainWindow& window, const Variant& variant)
        : ExaminationForm(window, variant.name, QString("HR - Forwarding Letter %1 Wise").arg(variant.noun)),
          variant_(variant), code_(this, variant.code()) {
        filters.rows({opalsl, code_}).row({txtexcmonth, txtadyear});
        Grid12.columns(columnsOf(variant));

        offer(cmdproc, [this] { process(); });
        onPreview([this](const Rows& lines) { return variant_.layout(office, lines); });
    }

    void clear() override {
        ListForm::clear();
        code_.focus();
    }

private:
    void process() {
        // Emptied before the check, so that a refusal for want of a code does not leave the lines
        // of an earlier run in view.
        Grid12.setRows({});
        if (!opalsl.takesAll() && code_.isEmpty())
            return inform(QString("%1 Code Should Not Be Empty ....... ").arg(variant_.noun), "Instruction");
        // An empty code stands for all, even if the box still holds something under "All".
        const QString code = opalsl.takesAll() ? QString() : code_.value();
        Grid12.setRows(busy(QString("Forwarding Letter %1 :- ").arg(variant_.noun), [&](const Progress& progress) {
            return letterLines(tables, variant_.addressee, examination(), code, progress);
        }));
        showProcessed(true);
    }

    Variant variant_;
    CodeBox code_;
    // Declared after code_, whose address it takes, so that it is also destroyed before the box
    // its handler points to.
    SelectedOrAll opalsl{this, {&code_}, cmdproc};
};

} // namespace

void openInstituteLetters(MainWindow& window) {
    window.open<ForwardingLetters>(qvflins);
}

void openDistrictLetters(MainWindow& window) {
    window.open<ForwardingLetters>(qvfldis);
}

void openRegionLetters(MainWindow& window) {
    window.open<ForwardingLetters>(qvflreg);
}

} // namespace zemra::results
