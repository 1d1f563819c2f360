/*
 * Keeps the districts, each under a region. The grid lists the stored ones, and opening a row
 * copies it into the boxes; save() and remove() work from the boxes and leave the storing to
 * saveDistrict and deleteDistrict. The region names in the grid come from an index that clear()
 * rebuilds.
 */
#include "masters/masters.h"
#include "masters/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvadddis : public EntryForm {
public:
    explicit qvadddis(MainWindow& window) : EntryForm(window, "qvadddis", "District Master") {
        panel().rows({txtregcode, txtdiscode, txtdisname});
        keyBoxes({txtdiscode});
        mustBeNew(txtdiscode, tables.dismst, &tbdistrict::discode, districtAlreadyDefined);

        fill(Grid11);
        // A district stores only its region's code, so the name is looked up in regions_ whenever
        // this column is read.
        Grid11.columns({{" Region Code ", &tbdistrict::regcode},
                        {" Region Name ", [this](const tbdistrict& row) { return regions_(row.regcode).regname; }},
                        {" District Code ", &tbdistrict::discode},
                        {" District Name ", &tbdistrict::disname}});
        Grid11.onOpen([this](const tbdistrict& district) {
            txtregcode.setValue(district.regcode);
            txtdiscode.setValue(district.discode);
            txtdisname.setValue(district.disname);
            loaded(txtdisname);
        });
    }

    void clear() override {
        EntryForm::clear();
        // Rebuilt before the rows are set, since the grid's region names are read through it; the
        // other way round they could come from an outdated index.
        regions_ = Index(tables.regmst.all(), &tbregion::regcode);
        Grid11.setRows(tables.dismst.all().orderedBy(&tbdistrict::discode));
    }

private:
    bool save() override {
        if (!filledIn({{txtregcode, "Region Code Should Not Be Empty ..... "},
                       {txtdiscode, "District Code Should Not Be Empty ..... "},
                       {txtdisname, "District Name Should Not Be Empty ..... "}},
                      &txtregcode))
            return false;
        // The values go in by position: region code, district code, name.
        saveDistrict(office, {txtregcode.value(), txtdiscode.value(), txtdisname.value()}, entry());
        return true;
    }

    void remove() override { deleteDistrict(office, txtdiscode.value()); }

    Index<tbregion> regions_;
    CodeBox txtregcode{this, regionCode().keepingName()};
    Box txtdiscode{this, "txtdiscode", "District Code", capitals(2)};
    Box txtdisname{this, "txtdisname", "District Name", capitals(25)};
    ListGrid<tbdistrict> Grid11{this, "Grid11"};
};

} // namespace

void openDistrictMaster(MainWindow& window) {
    window.open<qvadddis>();
}

} // namespace zemra::masters
