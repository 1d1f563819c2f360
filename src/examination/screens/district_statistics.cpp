#include "examination/screens/screens.h"
#include "examination/student_counts.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/matrix_columns.h"
#include "ui/pickers.h"

namespace zemra::examination {
namespace {

using namespace ui;

// The month and year only head the spreadsheet: they narrow nothing.
class qvhodist : public ListForm<MatrixRow> {
public:
    explicit qvhodist(MainWindow& window) : ListForm(window, "qvhodist", "HO - District Wise Statistical Report") {
        filters.row({txtregcode}).row({txtexcmonth, txtadyear});
        Grid12.columns(matrixGridColumns(words_));

        onProcess(
            [this] {
                matrix_ = coursesByDistrict(tables, txtregcode.value());
                region_ = txtregcode.value() + "   " + txtregcode.name.value();
                return matrix_.rows();
            },
            [this] { return filledInOrCleared(txtregcode, "Region Code Should Not Be Empty ...... ", "Information"); },
            &cmdexcel);
        onExcel([this](const Rows& rows) {
            return Spreadsheet(windowTitle() + QString(12, ' ') + "As On " + dateText(office.today()),
                               "Month " + txtexcmonth.value() + " Year " + txtadyear.text() + "     Region " + region_,
                               rows, matrixSheetColumns(words_, matrix_));
        });
    }

private:
    const MatrixWords words_{"Course", "District"};
    Matrix matrix_;
    QString region_; // the one that was counted
    CodeBox txtregcode{this, regionCode().upTo(3).saying("Region Code Not Found .....")};
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Year"};
};

} // namespace

void openDistrictStatistics(MainWindow& window) {
    window.open<qvhodist>();
}

} // namespace zemra::examination
