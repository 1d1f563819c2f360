#pragma once

// What the screens that list an examination's results have in common.

#include "results/documents.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::results {

template <class Row>
class ExaminationForm : public ui::ListForm<Row> {
public:
    using ui::ListForm<Row>::ListForm;

protected:
    Selection examination() const { return {txtexcmonth.value(), txtadyear.value()}; }

    // Lists the rows that `select(progress)` finds for the selection.
    void showSelection(const Selection& selection, const QString& progressText, auto select) {
        this->Grid12.setRows(this->busy(progressText, select));
        processed = selection;
        this->showProcessed(true);
    }

    Selection processed; // what the grid holds, whatever the boxes say by now
    ui::MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    ui::YearBox txtadyear{this, "txtadyear", "Year"};
};

// Either choice empties the codes; "Selected" then leads to the first of them and "All" to Process.
// The choice outlasts clearing the form.
class SelectedOrAll : public ui::Options {
public:
    SelectedOrAll(ui::Form* owner, std::vector<ui::CodeBox*> codes, ui::Button& process);

    bool takesAll() const { return value() == "All"; }
};

// A list for one code, which must then be given, or for all, whatever the box holds.
template <class Row>
class OneOrAllForm : public ExaminationForm<Row> {
public:
    void clear() override {
        ExaminationForm<Row>::clear();
        code_.focus();
    }

protected:
    using Select = std::function<List<Row>(const Selection&, const Progress&)>;

    OneOrAllForm(ui::MainWindow& window, const QString& name, const QString& caption, ui::CodeKind kind)
        : ExaminationForm<Row>(window, name, caption), code_(this, std::move(kind)) {
        this->filters.rows({opalsl, code_}).row({this->txtexcmonth, this->txtadyear});
    }

    // The code, which a message calls by `noun`, narrows the selection's member `narrowed`.
    void onProcess(QString Selection::*narrowed, const QString& noun, const QString& progressText, Select select) {
        this->offer(this->cmdproc, [=, this] {
            this->Grid12.setRows({});
            Selection selection = this->examination();
            if (!opalsl.takesAll()) {
                if (code_.isEmpty())
                    return this->inform(noun + " Code Should Not Be Empty ....... ", "Instruction");
                selection.*narrowed = code_.value();
            }
            this->showSelection(selection, progressText,
                                [&](const Progress& progress) { return select(selection, progress); });
        });
    }

private:
    ui::CodeBox code_;
    SelectedOrAll opalsl{this, {&code_}, this->cmdproc};
};

// The grid of the gazette and of the mark sheets.
ui::Columns<tbresult> paperColumns();

} // namespace zemra::results
