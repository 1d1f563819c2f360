#include "offices/screens/scope_list_form.h"
#include "offices/screens/screens.h"
#include "offices/student_counts.h"
#include "ui/matrix_columns.h"

namespace zemra::offices {
namespace {

using namespace ui;

struct Twin {
    Level level;
    QString name;
    QString caption;
    QString title;
    QString beforeCode; // in the second title line
};

class CourseMatrix : public ScopeListForm<MatrixRow> {
public:
    CourseMatrix(MainWindow& window, const Twin& twin) : ScopeListForm(window, twin.name, twin.caption, twin.level) {
        const MatrixWords words{memberNoun, "Course"};
        Grid12.columns(matrixGridColumns(words));
        onProcess([this] { return count(); }, [this] { return codeGiven(); }, &cmdexcel);
        onExcel([this, twin, words](const Rows& rows) {
            return Spreadsheet(twin.title + "            As On " + txtdate.text(),
                               "Month " + txtexcmonth.value() + " Year " + txtadyear.text() + twin.beforeCode
                                   + counted_,
                               rows, matrixSheetColumns(words, matrix_));
        });
    }

    void clear() override {
        ScopeListForm::clear();
        matrix_ = {};
    }

private:
    Rows count() {
        countByCourse(tables, scope(), matrix_);
        counted_ = codeBox.value() + "   " + codeBox.name.value().trimmed();
        return matrix_.rows();
    }

    Matrix matrix_;
    QString counted_; // the code and name of the latest Process, whatever has been typed since
};

} // namespace

void openDistrictCourseCounts(MainWindow& window) {
    window.open<CourseMatrix>(Twin{Level::District, "qvdlcodw", "Distict Level - Course Duration Wise Report",
                                   "District Level - Course Duration Wise Report", "     District   "});
}

void openRegionCourseCounts(MainWindow& window) {
    window.open<CourseMatrix>(Twin{Level::Region, "qvrgcodw", "Regional Level - Course Duration Wise Report",
                                   "Regional Level - Course Duration Wise Report", "     Region "});
}

} // namespace zemra::offices
