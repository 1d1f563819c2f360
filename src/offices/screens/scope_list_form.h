#pragma once

#include "offices/scope.h"
#include "ui/code_box.h"
#include "ui/list_form.h"
#include "ui/pickers.h"

namespace zemra::offices {

// A list of the district or region whose code is typed. Each screen places the month and year among its own boxes.
template <class Row>
class ScopeListForm : public ui::ListForm<Row> {
public:
    ScopeListForm(ui::MainWindow& window, const QString& name, const QString& caption, Level listed)
        : ui::ListForm<Row>(window, name, caption), level(listed) {
        this->cmdexcel.setObjectName("cmdex");
        this->cmdexit.setObjectName("Cmb12");
        this->filters.row({codeBox});
    }

protected:
    Scope scope() const { return {level, codeBox.value()}; }

    // An empty code is refused, and the form cleared.
    bool codeGiven(const QString& points = "...... ", const QString& title = "Information") {
        return this->filledInOrCleared(codeBox, noun + " Code Should Not Be Empty " + points, title);
    }

    const Level level;
    const QString noun = level == Level::District ? "District" : "Region";
    ui::CodeBox codeBox{this, (level == Level::District ? ui::districtCode() : ui::regionCode())
                                  .upTo(3)
                                  .saying(noun + " Code Not Found .....")};
    ui::MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    ui::YearBox txtadyear{this, "txtadyear", "Year"};
};

} // namespace zemra::offices
