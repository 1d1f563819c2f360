/*
 * Shows and exports the sanctioned intake as a matrix of courses and districts. The grid stays
 * empty until Process builds the matrix.
 */
#include "masters/intake_lists.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"
#include "ui/matrix_columns.h"

namespace zemra::masters {
namespace {

using namespace ui;

const MatrixWords words{"Course", "District", false};

class qvdcirp : public ListForm<MatrixRow> {
public:
    explicit qvdcirp(MainWindow& window) : ListForm(window, "qvdcirp", "Distict Wise - Course Wise Matrik Intake") {
        Grid12.columns(matrixGridColumns(words));
        onProcess([this] { return process(); }, {}, &cmdexcel);
        onExcel([this](const Rows& rows) { return Spreadsheet({}, {}, rows, matrixSheetColumns(words, tmplong)); });
    }

    void clear() override {
        ListForm::clear();
        Grid12.setRows({});
        Grid12.show();
    }

private:
    Rows process() {
        tmplong = intakeMatrix(tables);
        return tmplong.rows();
    }

    // Kept beyond process() because the export needs the matrix itself to lay out its columns, and
    // not only the rows in the grid.
    Matrix tmplong;
};

} // namespace

void openIntakeMatrix(MainWindow& window) {
    window.open<qvdcirp>();
}

} // namespace zemra::masters
