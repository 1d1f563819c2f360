/*
 * Maintains the talukas, each stored with the codes of its district and its region. The clerk
 * chooses the district and the region is looked up from it. Opening a grid row puts the stored
 * taluka in the boxes, from which save() and remove() work. clear() reads both the districts and
 * the talukas again, so names and rows in the grid are of the same age.
 */
#include "masters/masters.h"
#include "masters/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvaddtal : public EntryForm {
public:
    explicit qvaddtal(MainWindow& window) : EntryForm(window, "qvaddtal", "Taluka Master") {
        panel().rows({txtdiscode, txtregcode, txttalcode, txttalname});
        keyBoxes({txttalcode});
        mustBeNew(txttalcode, tables.talmst, &tbtaluka::talcode, talukaAlreadyDefined);
        // The region box is locked, so this lookup is what fills it for a new taluka. A code that
        // the district table lacks falls back to an empty tbdistrict and leaves the region blank,
        // and save() then refuses the entry.
        txtdiscode.onCode([this] {
            txtregcode.setValue(
                tables.dismst.find(&tbdistrict::discode, txtdiscode.value()).value_or(tbdistrict()).regcode);
        });

        fill(Grid11);
        Grid11.columns({{" Region Code ", &tbtaluka::regcode},
                        {" District Code ", &tbtaluka::discode},
                        {" District Name ", [this](const tbtaluka& row) { return districts_(row.discode).disname; }},
                        {" Taluka Code ", &tbtaluka::talcode},
                        {" Taluka Name ", &tbtaluka::talname}});
        Grid11.onOpen([this](const tbtaluka& taluka) {
            txtdiscode.setValue(taluka.discode);
            // Set after the district, so that the box ends with the region stored in the taluka
            // even if the district's handler has looked up another.
            txtregcode.setValue(taluka.regcode);
            txttalcode.setValue(taluka.talcode);
            txttalname.setValue(taluka.talname);
            loaded(txttalname);
        });
    }

    void clear() override {
        EntryForm::clear();
        // Must come before setRows(), because the District Name column finds its names through
        // this index. The other way round, new rows could be drawn with names from the old one.
        districts_ = Index(tables.dismst.all(), &tbdistrict::discode);
        Grid11.setRows(tables.talmst.all().orderedBy(&tbtaluka::talcode));
    }

private:
    bool save() override {
        if (!filledIn({{txtregcode, "Region Code Should Not Be Empty ..... "},
                       {txtdiscode, "District Code Should Not Be Empty ..... "},
                       {txttalcode, "Taluka Code Should Not Be Empty ..... "},
                       {txttalname, "Taluka Name Should Not Be Empty ..... "}},
                      &txttalcode))
            return false;
        // The values go in by position as region, district, code and name, which is not the order
        // of the boxes on the panel.
        saveTaluka(office, {txtregcode.value(), txtdiscode.value(), txttalcode.value(), txttalname.value()}, entry());
        return true;
    }

    void remove() override { deleteTaluka(office, txttalcode.value()); }

    Index<tbdistrict> districts_;
    CodeBox txtdiscode{this, districtCode()};
    CodeBox txtregcode{this, regionCode().locked()};
    Box txttalcode{this, "txttalcode", "Taluka Code", capitals(3)};
    Box txttalname{this, "txttalname", "Taluka Name", capitals(25)};
    ListGrid<tbtaluka> Grid11{this, "Grid11"};
};

} // namespace

void openTalukaMaster(MainWindow& window) {
    window.open<qvaddtal>();
}

} // namespace zemra::masters
