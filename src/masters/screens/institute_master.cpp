/*
 * Keeps the institutes, each placed by its taluka. Entering a taluka code fills in the locked
 * district and region boxes, so the three codes are meant to be changed through the taluka alone.
 * Opening a row of the grid sends it through load(), and save() checks the required boxes before
 * it passes them to saveInstitute. Closing an institute is a matter of its status option.
 */
#include "masters/masters.h"
#include "masters/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvaddins : public EntryForm {
public:
    explicit qvaddins(MainWindow& window) : EntryForm(window, "qvaddins", "Institution Master") {
        panel().rows({txttalcode, txtdiscode, txtregcode, txtinscode, txtinsname, txtinsadd1, txtinsadd2, txtinsadd3,
                      txtinstype, opatcl});
        txtinsadd2.setAccessibleName("Address 2");
        txtinsadd3.setAccessibleName("Address 3");
        keyBoxes({txttalcode, txtinscode});
        // The names line up under the taluka's.
        txtdiscode.setShownLength(decltype(tbintmst::talcode)::width);
        txtregcode.setShownLength(decltype(tbintmst::talcode)::width);
        mustBeNew(txtinscode, tables.intmst, &tbintmst::inscode, instituteAlreadyDefined, &txtinsname);
        txttalcode.onCode([this] {
            // An unknown code falls back on a default-built taluka, so the two boxes below are
            // overwritten and do not keep the codes of the taluka entered before.
            const tbtaluka taluka = tables.talmst.find(&tbtaluka::talcode, txttalcode.value()).value_or(tbtaluka());
            txtdiscode.setValue(taluka.discode);
            txtregcode.setValue(taluka.regcode);
        });
        // The status is the last thing to enter, so choosing it moves straight on to Save.
        opatcl.onChoice([this] { cmdsave.focus(); });

        fill(Grid11);
        Grid11.columns({{" Region Code ", &tbintmst::regcode},
                        {" District Code ", &tbintmst::discode},
                        {" Taluka Code ", &tbintmst::talcode},
                        {" Institution Code ", &tbintmst::inscode},
                        {" Institution Name ", &tbintmst::insname}});
        Grid11.onOpen([this](const tbintmst& institute) { load(institute); });
    }

    void clear() override {
        EntryForm::clear();
        Grid11.setRows(tables.intmst.all().orderedBy(&tbintmst::inscode));
    }

private:
    // District and region are set from the institute's own record, after the taluka box. Should
    // setting the taluka look them up as well, the stored codes still win.
    void load(const tbintmst& institute) {
        txttalcode.setValue(institute.talcode);
        txtdiscode.setValue(institute.discode);
        txtregcode.setValue(institute.regcode);
        txtinscode.setValue(institute.inscode);
        txtinsname.setValue(institute.insname);
        txtinsadd1.setValue(institute.insadd1);
        txtinsadd2.setValue(institute.insadd2);
        txtinsadd3.setValue(institute.insadd3);
        txtinstype.setValue(institute.instype);
        opatcl.setValue(institute.actclo.str());
        loaded(txtinsname);
        // Locked after loaded(), so that this has the last word on the button's state.
        cmddel.lock(); // an institute is closed, never deleted
    }

    // The codes and the name are required; the address lines, type and status are not checked
    // here. A missing value ends the method before anything is stored.
    bool save() override {
        if (!filledIn({{txtregcode, "Region Code Should Not Be Empty ..... "},
                       {txtinscode, "Institution Code Should Not Be Empty ..... "},
                       {txtdiscode, "District Code Should Not Be Empty ..... "},
                       {txttalcode, "Taluka Code Should Not Be Empty ..... "},
                       {txtinsname, "Institution Name Should Not Be Empty ..... "}},
                      &txttalcode))
            return false;
        // The values go in by position, and the order is not that of the panel: region comes
        // before district and taluka, and the type stands ahead of the name.
        saveInstitute(office,
                      {txtregcode.value(), txtdiscode.value(), txttalcode.value(), txtinscode.value(),
                       txtinstype.value(), txtinsname.value(), txtinsadd1.value(), txtinsadd2.value(),
                       txtinsadd3.value(), opatcl.value()},
                      entry());
        return true;
    }

    CodeBox txttalcode{this, talukaCode()};
    // Locked because the taluka decides it; the same goes for the region below.
    CodeBox txtdiscode{this, districtCode().locked()};
    CodeBox txtregcode{this, regionCode().locked()};
    Box txtinscode{this, "txtinscode", "Institution Code", capitals(6)};
    Box txtinsname{this, "txtinsname", "Institution Name", capitals(80)};
    Box txtinsadd1{this, "txtinsadd1", "Address", capitals(35)};
    Box txtinsadd2{this, "txtinsadd2", {}, capitals(35)};
    Box txtinsadd3{this, "txtinsadd3", {}, capitals(35)};
    Box txtinstype{this, "txtinstype", "Type", capitals(2)};
    // The last item of each option is the value that load() and save() exchange with actclo: A for
    // active, C for closed.
    Options opatcl{this, "opatcl", "Status", {{"opat", "Active", "A"}, {"opcl", "Close", "C"}}};
    ListGrid<tbintmst> Grid11{this, "Grid11"};
};

} // namespace

void openInstituteMaster(MainWindow& window) {
    window.open<qvaddins>();
}

} // namespace zemra::masters
