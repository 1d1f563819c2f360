/*
 * Draws up forwarding letters to institutes, districts or regions, one form class serving all
 * three. The Variant chosen at opening decides the addressee, the code box, the member of
 * Selection that the code narrows and the report layout. Process goes through
 * OneOrAllForm::onProcess() to letterLines(), and the preview hands the grid's lines to the
 * layout.
 */
#include "masters/screens/district_filter.h"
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
    // A function and not a CodeKind, so that each window makes its own when it opens.
    CodeKind (*code)();
    QString Selection::*narrowed;
    decltype(&reports::qvflinsr) layout;
};

// Of the three, only the region's box keeps the name shown when a code is refused.
CodeKind regionKeepingName() {
    return regionCode().keepingName();
}

constexpr Variant qvflins{"qvflins",     Addressee::Institute, "Institute",      "Course",
                          instituteCode, &Selection::inscode,  reports::qvflinsr};
constexpr Variant qvfldis{"qvfldis",           Addressee::District, "District", "Institute", masters::districtFilter,
                          &Selection::discode, reports::qvfldisr};
constexpr Variant qvflreg{"qvflreg",         Addressee::Region,   "Region",         "District",
                          regionKeepingName, &Selection::regcode, reports::qvflregr};

Columns<LetterLine> columnsOf(const Variant& variant) {
    // For "Institute" and "Code" this gives " Institute Code ".
    const auto heading = [](const char* noun, const char* what) { return QString(" %1 %2 ").arg(noun, what); };
    // The counts lie one level down, in line.students, where a plain member pointer of LetterLine
    // cannot reach, so each count column gets a function that applies the Headcount member there.
    const auto count = [](auto member) {
        return [member](const LetterLine& line) { return std::invoke(member, line.students); };
    };
    // The first four columns must stay code, name, code, name, because the rotation below swaps
    // them as pairs. For the district, District Code, District Name, Institute Code, Institute
    // Name become Institute Code, Institute Name, District Code, District Name, and the counts
    // from the fifth column on do not move.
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

class LetterForm : public OneOrAllForm<LetterLine> {
public:
    LetterForm(MainWindow& window, const Variant& variant)
        : OneOrAllForm(window, variant.name, QString("HR - Forwarding Letter %1 Wise").arg(variant.noun),
                       variant.code()) {
        Grid12.columns(columnsOf(variant));

        onProcess(variant.narrowed, variant.noun, QString("Forwarding Letter %1 :- ").arg(variant.noun),
                  [this, variant](const Selection& selection, const Progress& progress) {
                      return letterLines(tables, variant.addressee, selection, progress);
                  });
        onPreview([this, variant](const Rows& lines) { return variant.layout(office, lines); });
    }
};

} // namespace

void openInstituteLetters(MainWindow& window) {
    window.open<LetterForm>(qvflins);
}

void openDistrictLetters(MainWindow& window) {
    window.open<LetterForm>(qvfldis);
}

void openRegionLetters(MainWindow& window) {
    window.open<LetterForm>(qvflreg);
}

} // namespace zemra::results
