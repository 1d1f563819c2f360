/*
 * Maintains the region table through two boxes and a grid of the stored regions. Opening a grid
 * row copies it into the boxes, and save() and remove() then work from what the boxes hold, not
 * from the row. clear() reads the table again, which is how the grid picks up changes.
 */
#include "masters/masters.h"
#include "masters/screens/screens.h"
#include "ui/entry_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvaddreg : public EntryForm {
public:
    explicit qvaddreg(MainWindow& window) : EntryForm(window, "qvaddreg", "Region Master") {
        panel().rows({txtregcode, txtregname});
        keyBoxes({txtregcode});
        mustBeNew(txtregcode, tables.regmst, &tbregion::regcode, regionAlreadyDefined);

        fill(Grid11);
        Grid11.columns({{" Code ", &tbregion::regcode}, {" Name ", &tbregion::regname}});
        Grid11.onOpen([this](const tbregion& region) {
            txtregcode.setValue(region.regcode);
            txtregname.setValue(region.regname);
            loaded(txtregname);
        });
    }

    void clear() override {
        EntryForm::clear();
        Grid11.setRows(tables.regmst.all().orderedBy(&tbregion::regcode));
    }

private:
    bool save() override {
        // Nothing is written while a box is blank, because false is returned before saveRegion()
        // is reached. entry() goes along with the values so that the save knows which kind of
        // entry it is.
        if (!filledIn({{txtregcode, "Region Code Should Not Be Empty ..... "},
                       {txtregname, "Region Name Should Not Be Empty ..... "}},
                      &txtregcode))
            return false;
        saveRegion(office, {txtregcode.value(), txtregname.value()}, entry());
        return true;
    }

    void remove() override { deleteRegion(office, txtregcode.value()); }

    Box txtregcode{this, "txtregcode", "Region Code", capitals(2)};
    Box txtregname{this, "txtregname", "Region Name", capitals(25)};
    ListGrid<tbregion> Grid11{this, "Grid11"};
};

} // namespace

void openRegionMaster(MainWindow& window) {
    window.open<qvaddreg>();
}

} // namespace zemra::masters
