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

ui::CodeKind districtOfResults();

// The grid of the gazette and of the mark sheets.
ui::Columns<tbresult> paperColumns();

} // namespace zemra::results
