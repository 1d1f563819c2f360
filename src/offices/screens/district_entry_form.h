#pragma once

#include "ui/code_box.h"
#include "ui/entry_form.h"
#include "ui/pickers.h"

namespace zemra::offices {

// An entry of one district for one examination. The region follows from the district.
class DistrictEntryForm : public ui::EntryForm {
public:
    DistrictEntryForm(ui::MainWindow& window, const QString& name, const QString& caption)
        : EntryForm(window, name, caption), header(panel()) {
        cmdsave.parentWidget()->setObjectName("cobut1");
        header.row({txtexcmonth, txtexyear}).row({txtdiscode, txtregcode});
        txtdiscode.onCode([this] {
            const auto district = tables.dismst.find(&tbdistrict::discode, txtdiscode.value());
            txtregcode.setValue(district.value_or(tbdistrict{}).regcode);
        });
    }

protected:
    // A row that begins with the fields of these boxes.
    template <class Row>
    Row headerInBoxes() const {
        return {txtexcmonth.value(), txtexcmonth.number(), txtexyear.value(), txtdiscode.value(), txtregcode.value()};
    }

    void showHeader(const auto& row) {
        txtexcmonth.setValue({row.excmonth.str(), QString::number(row.exmonth)});
        txtexyear.setValue(row.exyear);
        txtdiscode.setValue(row.discode);
        txtregcode.setValue(row.regcode);
    }

    // Of several empty boxes, the message names the district first, then the month.
    bool headerFilledIn(std::vector<Required> boxes = {}) {
        boxes.push_back({txtexcmonth, "Exam Month Should Not Be Empty ..... "});
        boxes.push_back({txtdiscode, "District Code Should Not Be Empty ..... "});
        return filledIn(boxes, &txtexcmonth);
    }

    // What is saved stays saved: a print that fails must not leave it on the form to be saved again.
    void offerPrint(const QString& question, const std::function<report::Report()>& layout) {
        if (ask(question, "Choice"))
            mainWindow.attempt([&] { preview(layout()); });
    }

    ui::Panel& header;
    ui::MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    ui::YearBox txtexyear{this, "txtexyear", "Year"};
    ui::CodeBox txtdiscode{this, ui::districtCode().upTo(3).saying("District Code Not Found .....")};
    ui::CodeBox txtregcode{this, ui::regionCode().locked()};
};

} // namespace zemra::offices
