/*
 * Lets a clerk enter the DDs and challans of one institute as numbered lines and stores them
 * together under one header. Opening a row of the list runs load(), which fills the header boxes
 * and the lines from the tables; save() builds the header back from the boxes and hands it over
 * with the lines. The institute code box is the key for the headcount, the list, deletion and the
 * report, so it has to be set before they run.
 */
#include "enrolment/reports/layouts.h"
#include "enrolment/screens/screens.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"
#include "ui/pickers.h"

namespace zemra::enrolment {
namespace {

using namespace ui;

class qvaddddi : public LinesForm<FeeLine> {
public:
    qvaddddi(MainWindow& window, const QString& inscode)
        : LinesForm(window, "qvaddddi", "DD/Challan Details-Institute", "&Add DD") {
        panel().row({txtregcode, txtdiscode}).row({txtinscode}).row({txtexcmonth, txtadyear});
        panel().row({txtnw, txtex, txtae, txtre});
        txtregcode.kept = txtdiscode.kept = txtinscode.kept = true;
        // The region's name lines up with the institute's.
        txtregcode.setShownLength(decltype(tbddinst::inscode)::width);
        // These show counts and a sum, filled by showHeadcount() and linesChanged(), so they are
        // not for typing.
        for (Control& shown : Controls{txtnw, txtex, txtae, txtre, txttotdd})
            shown.lock();
        // An institute that is not in the master still gets a header: value_or() supplies a row
        // that holds just the code.
        showInstitute(
            rowFrom<FeeHeader>(tables.intmst.find(&tbintmst::inscode, inscode).value_or(tbintmst{.inscode = inscode})));

        placeLines("DDs And Challans", {txtddno, txtdddate, txtbankname, txtbankbranch, txtddamt}).row({txttotdd});
        Grid12.columns({{" Sr.No ", &FeeLine::srno},
                        {" DD No ", &FeeLine::ddno},
                        {" DD Date ", &FeeLine::dddate},
                        {" Bank Name ", &FeeLine::bankname},
                        {" Branch ", &FeeLine::bankbranch},
                        {" DD Amount ", &FeeLine::ddamt}});

        fill(Grid11, 2);
        Grid11.columns({{" Institute Code ", &Fee::inscode},
                        {" Institute Name ", &Fee::insname},
                        {" DD No ", &Fee::ddno},
                        {" DD Date ", &Fee::dddate},
                        {" DD Amount ", &Fee::ddamt}});
        // The row shows one DD, but load() takes the institute code and so brings in the whole
        // group.
        Grid11.onOpen([this](const Fee& fee) { load(fee.inscode.str()); });
        addButtons({cmdprev});
    }

    // The counts and the list are read again from the tables, so they follow a save or a deletion.
    // Both look up by txtinscode, which is why that box is marked as kept: its code is still
    // needed after LinesForm::clear().
    void clear() override {
        LinesForm::clear();
        showHeadcount();
        Grid11.setRows(feesOf(tables, txtinscode.value()));
    }

private:
    void showInstitute(const FeeHeader& header) {
        txtregcode.setValue(header.regcode);
        txtdiscode.setValue(header.discode);
        txtinscode.setValue(header.inscode);
        talcode_ = header.talcode.str();
    }

    void showHeadcount() {
        const Headcount count = headcountOf(tables, txtinscode.value());
        txtnw.setValue(count.newStudents);
        txtex.setValue(count.exStudents);
        txtae.setValue(count.alreadyEnrolled);
        txtre.setValue(count.regular);
    }

    // With no stored lines the form is cleared instead. showInstitute() has to come before
    // showHeadcount(), which reads the code that it puts in the box.
    void load(const QString& inscode) {
        const auto [header, stored] = feeGroupOf(tables, inscode);
        if (stored.empty())
            return clear();
        showInstitute(header);
        txtexcmonth.setValue({header.adcmonth.str(), QString::number(header.admonth)});
        txtadyear.setValue(header.adyear);
        setLines(stored);
        loaded(txtddno);
        showHeadcount();
    }

    std::optional<FeeLine> lineInBoxes() override {
        const auto edited = std::ranges::find(lines(), txtsrno.value(), &FeeLine::srno);
        return FeeLine{
            {txtddno.value(), txtdddate.value(), txtbankname.value(), txtbankbranch.value(), txtddamt.value()},
            edited == lines().end() ? std::nullopt : edited->ownPeriod};
    }

    void showLine(const FeeLine& line) override {
        txtddno.setValue(line.ddno);
        txtdddate.setValue(line.dddate.value());
        txtbankname.setValue(line.bankname);
        txtbankbranch.setValue(line.bankbranch);
        txtddamt.setValue(line.ddamt.value());
    }

    void linesChanged() override { txttotdd.setValue(totalOf(lines())); }

    // Returns false before anything is stored if the institute, the month or the year is not
    // filled in.
    bool save() override {
        if (!filledIn({{txtinscode, "Institute Code Should Not Be Empty ..... "},
                       {txtexcmonth, "Exam Month Should Not Be Empty ..... "},
                       {txtadyear, "Exam Year Should Not Be Empty ..... "}},
                      &txtexcmonth))
            return false;
        const FeeHeader header{{txtexcmonth.value(), txtexcmonth.number(), txtadyear.value()},
                               txtinscode.value(),
                               txtdiscode.value(),
                               txtregcode.value(),
                               talcode_};
        saveFees(office, {header, lines()}, entry());
        return true;
    }

    // The institute code is the whole key, as in load(), so the exam month and year in the boxes
    // play no part.
    void remove() override { deleteFees(office, txtinscode.value()); }

    // The report is made from the stored rows, not from the boxes, so lines not yet saved are
    // missing from it.
    void previewStored() {
        const QString mtital =
            "List Of DD / Challan For Institute " + txtinscode.value() + ' ' + txtinscode.name.value();
        preview(reports::qvdlddar(office, mtital, feesOf(tables, txtinscode.value())));
        clear();
    }

    CodeBox txtregcode{this, regionCode().locked()};
    CodeBox txtdiscode{this, districtCode().locked()};
    CodeBox txtinscode{this, instituteCode().locked()};
    // Has no box: showInstitute() sets it and save() puts it in the header, so a loaded group
    // keeps its own value.
    QString talcode_;
    MonthBox txtexcmonth{this, "txtexcmonth", "Exam Month"};
    YearBox txtadyear{this, "txtadyear", "Year"};
    // Wide enough for the whole board's students.
    NumberBox txtnw{this, "txtnw", "New Enrolment", 6};
    NumberBox txtex{this, "txtex", "Ex-Student", 6};
    NumberBox txtae{this, "txtae", "Already Enrolled", 6};
    NumberBox txtre{this, "txtre", "Regular", 6};
    Box txtddno{this, "txtddno", "DD No", capitals(12)};
    DateBox txtdddate{this, "txtdddate", "DD Date"};
    Box txtbankname{this, "txtbankname", "Bank Name", capitals(35)};
    Box txtbankbranch{this, "txtbankbranch", "Branch", capitals(15)};
    AmountBox txtddamt{this, "txtddamt", "DD Amount"};
    AmountBox txttotdd{this, "txttotdd", "Total DD Amount"};
    ListGrid<Fee> Grid11{this, "Grid11"};
    Button cmdprev{this, "cmdprev", "&Report", [this] { previewStored(); }};
};

} // namespace

void openFeeEntry(MainWindow& window, const QString& inscode) {
    window.open<qvaddddi>(inscode);
}

} // namespace zemra::enrolment
