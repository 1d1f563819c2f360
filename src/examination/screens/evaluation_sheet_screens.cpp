/*
 * Lists the papers to be evaluated in one district and exam and previews blank sheets for them.
 * Theory is listed straight from the boxes; the other types first pass a check for district, month
 * and year, and keep the name of the type that was listed for the heading of the report. Preview
 * works on the rows it is given and makes no query of its own.
 */
#include "examination/evaluation_sheets.h"
#include "examination/reports/layouts.h"
#include "examination/screens/screens.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;

class EvaluationSheetForm : public ListForm<tbhalltk> {
protected:
    EvaluationSheetForm(MainWindow& window, const QString& name, const QString& caption)
        : ListForm(window, name, caption) {
        filters.row({txtdiscode});
        Grid12.columns({{" Subject ", &tbhalltk::subname}, {" Seat No ", &tbhalltk::seatno}});
        cmdexit.setObjectName("Cmb12");
    }

    CodeBox txtdiscode{this, districtCode().upTo(3).saying("District Code Not Found .....")};
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Year"};
};

class qvhoevsh : public EvaluationSheetForm {
public:
    explicit qvhoevsh(MainWindow& window) : EvaluationSheetForm(window, "qvhoevsh", "HO - Evalution Sheet (Theory)") {
        filters.row({txtexcmonth, txtadyear});
        onProcess(
            [this] { return theoryToEvaluate(tables, txtdiscode.value(), txtexcmonth.value(), txtadyear.value()); });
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
        // The month's number and the type's code are filled in by a pick in the box beside them.
        // The query for the rows uses the type's code, not its name.
        txtexcmonth.onPick([this] { txtexmonth.setValue(txtexcmonth.number()); });
        txttypename.onPick([this] { txttypecode.setValue(txttypename.partner()); });

        onProcess([this] { return process(); }, [this] { return hasDistrictAndExam(); });
        onPreview([this](const Rows& rows) { return reports::qvhoevpr(office, listedType_, rows); });
        offerClear();
        cmdclear.setObjectName("Cmb11");
    }

private:
    // One empty box among the three is enough to give the common message, clear the form and
    // return false. The course type is not part of the check, so an empty type code goes on to the
    // query.
    bool hasDistrictAndExam() {
        if (!txtdiscode.isEmpty() && !txtexcmonth.isEmpty() && !txtadyear.isEmpty())
            return true;
        inform("District Code,Exam Month & Year \nShould Not Be Empty ....... ", "Instruction");
        clear();
        return false;
    }

    Rows process() {
        // Stored at Process, so that a type picked afterwards does not end up in the heading above
        // rows of the earlier one.
        listedType_ = txttypename.value();
        return typeToEvaluate(tables, txttypecode.value(), txtdiscode.value(), txtexcmonth.value(), txtadyear.value());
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
