/*
 * Offers the theory and other-type evaluation sheets on a form whose district comes from the
 * shared scope box. Process turns the boxes into rows for the grid, and Preview hands these rows
 * to the blank-sheet layouts. On the screen for other types, the name remembered by Process ties
 * the two steps together: the rows were chosen by the type's code, but the heading needs its name.
 */
#include "examination/evaluation_sheets.h"
#include "examination/reports/layouts.h"
#include "examination/screens/screens.h"
#include "offices/screens/scope_list_form.h"

namespace zemra::examination {
namespace {

using namespace ui;

class EvaluationSheetForm : public offices::ScopeListForm<tbhalltk> {
protected:
    EvaluationSheetForm(MainWindow& window, const QString& name, const QString& caption)
        : ScopeListForm(window, name, caption, offices::Level::District) {
        Grid12.columns({{" Subject ", &tbhalltk::subname}, {" Seat No ", &tbhalltk::seatno}});
    }
};

class qvhoevsh : public EvaluationSheetForm {
public:
    explicit qvhoevsh(MainWindow& window) : EvaluationSheetForm(window, "qvhoevsh", "HO - Evalution Sheet (Theory)") {
        filters.row({txtexcmonth, txtadyear});
        onProcess([this] { return theoryToEvaluate(tables, codeBox.value(), txtexcmonth.value(), txtadyear.value()); });
        onPreview([this](const Rows& rows) { return reports::qvhoevsh(office, rows); });
    }
};

class qvhoevpr : public EvaluationSheetForm {
public:
    explicit qvhoevpr(MainWindow& window)
        : EvaluationSheetForm(window, "qvhoevpr", "HO - Evaluation Sheet (Other Then Theory)") {
        filters.row({txtexcmonth, txtexmonth, txtadyear}).row({txttypename, txttypecode});
        txtexmonth.skipped = true; // nothing reads it
        txtexmonth.setAccessibleName("Exam Month Number");
        txttypecode.setAccessibleName("Course Type Code");
        txtexcmonth.onPick([this] { txtexmonth.setValue(txtexcmonth.number()); });
        // The partner of the picked name is its code; the locked box holds it until the query
        // needs it.
        txttypename.onPick([this] { txttypecode.setValue(txttypename.partner()); });

        onProcess([this] { return process(); }, [this] { return hasDistrictAndExam(); });
        onPreview([this](const Rows& rows) { return reports::qvhoevpr(office, listedType_, rows); });
        offerClear();
        cmdclear.setObjectName("Cmb11");
    }

private:
    bool hasDistrictAndExam() {
        const auto given = [this](const Box& box) {
            return filledInOrCleared(box, "District Code,Exam Month & Year \nShould Not Be Empty ....... ",
                                     "Instruction");
        };
        // The tests stop at the first empty box. With month and year both empty, the month fails
        // and the year is never looked at, so the user gets one message instead of two.
        return given(codeBox) && given(txtexcmonth) && given(txtadyear);
    }

    Rows process() {
        // Kept apart from the box, which can change between Process and Preview.
        listedType_ = txttypename.value();
        return typeToEvaluate(tables, txttypecode.value(), codeBox.value(), txtexcmonth.value(), txtadyear.value());
    }

    QString listedType_;
    NumberBox txtexmonth{this, "txtexmonth", {}, 2};
    PickerBox txttypename{this, "txttypename", "Course Type", Picker::qvtypu2};
    LockedBox txttypecode{this, "txttypecode", {}, 2};
};

} // namespace

void openTheoryEvaluationSheet(MainWindow& window) {
    window.open<qvhoevsh>();
}

void openOtherEvaluationSheet(MainWindow& window) {
    window.open<qvhoevpr>();
}

} // namespace zemra::examination
