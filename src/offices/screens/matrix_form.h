#pragma once

#include "offices/screens/scope_list_form.h"
#include "ui/matrix_columns.h"

namespace zemra::offices {

// The students of a district or a region, counted in a matrix. The month and year only head the spreadsheet.
class MatrixForm : public ScopeListForm<MatrixRow> {
public:
    struct Twin {
        Level level;
        QString name;
        QString caption;
        QString title;
        ui::MatrixWords words;
        // Is given the matrix of the Process before, if the form has not been cleared since.
        std::function<void(const Tables&, const Scope&, Matrix&)> count;
    };

    MatrixForm(ui::MainWindow& window, Twin twin)
        : ScopeListForm(window, twin.name, twin.caption, twin.level), twin_(std::move(twin)) {
        filters.row({txtexcmonth, txtadyear});
        Grid12.columns(ui::matrixGridColumns(twin_.words));
        onProcess([this] { return count(); }, [this] { return codeGiven(); }, &cmdexcel);
        onExcel([this](const Rows& rows) {
            return ui::Spreadsheet(twin_.title + "            As On " + txtdate.text(),
                                   "Month " + txtexcmonth.value() + " Year " + txtadyear.text() + counted_, rows,
                                   ui::matrixSheetColumns(twin_.words, matrix_));
        });
    }

    void clear() override {
        ScopeListForm::clear();
        matrix_ = {};
    }

private:
    Rows count() {
        twin_.count(tables, scope(), matrix_);
        counted_ = (level == Level::District ? "     District   " : "     Region ") + codeBox.value() + "   "
                   + codeBox.name.value().trimmed();
        return matrix_.rows();
    }

    const Twin twin_;
    Matrix matrix_;
    QString counted_; // the place of the latest Process, whatever has been typed since
};

} // namespace zemra::offices
