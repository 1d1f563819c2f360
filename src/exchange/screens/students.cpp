// The three exports of students, and the three imports that take them in one level up.

#include "exchange/export.h"
#include "exchange/files.h"
#include "exchange/import.h"
#include "exchange/screens/screens.h"
#include "ui/run_form.h"

namespace zemra::exchange {
namespace {

using namespace ui;

// Sends the rows of one fixed office. The Export is made with the form and serves each run started
// from it.
class ExportForm : public ListingRunForm<ListedStudent> {
public:
    ExportForm(MainWindow& window, const QString& name, const QString& caption, const CodeKind& kind,
               const Sender& sender)
        : ListingRunForm(window, name, caption, kind.locked(), "&Export Data", runListColumns<ListedStudent>(),
                         "Cmb12"),
          export_(office, sender) {
        // The code is that of the office logged in, so it is filled in here and its field is
        // locked.
        code.setValue(sender.code);
        code.kept = true;
    }

private:
    void run() override {
        const StudentRun done = busy("Exporting Data .... ", [this] { return export_.run(); });
        finish(done.listed, done.message);
    }

    Export export_;
};

// Takes in rows from offices of one level, given by senders. Unlike an export, it makes its Sender
// anew at each run, from the code then in the field.
class ImportForm : public ListingRunForm<ListedStudent> {
public:
    ImportForm(MainWindow& window, const QString& name, const QString& caption, CodeKind kind, Role senders)
        : ListingRunForm(window, name, caption, std::move(kind), "&Import Data", runListColumns<ListedStudent>()),
          senders_(senders) {}

private:
    void run() override {
        const Sender sender{senders_, code.value()};
        const bool institute = senders_ == Role::Institute;
        // An institute gives "Do You Want To Import File Of Institute", a district "Do You Want To
        // Import File From District".
        const QString question =
            QString("Do You Want To Import File %1 %2").arg(institute ? "Of" : "From", sender.noun());
        if (!confirmImport(StudentFiles::Names(senders_, sender.code).students, sender.noun(), question,
                           institute ? "" : " "))
            return;
        // The lambda holds sender by reference, which is enough because busy returns its result
        // before run ends.
        const StudentRun done = busy("Importing Data .... ", [&] { return importStudents(office, sender); });
        finish(done.listed, done.message);
    }

    Role senders_;
};

} // namespace

void openInstituteExport(MainWindow& window, const QString& inscode) {
    window.open<ExportForm>("qvepdata", "Export Data To District", instituteCode(), Sender{Role::Institute, inscode});
}

void openDistrictExport(MainWindow& window, const QString& discode) {
    window.open<ExportForm>("qvdiexpo", "Export Data To RO", districtCode(), Sender{Role::District, discode});
}

void openRegionExport(MainWindow& window, const QString& regcode) {
    window.open<ExportForm>("qvroexpo", "Export Data To HO", regionCode(), Sender{Role::Region, regcode});
}

void openDistrictImport(MainWindow& window, const QString& discode) {
    // Gives the institute's name if the master has the code under this district. An unknown code
    // and one of another district both give nothing, so the form cannot tell them apart. The
    // district is captured by value, since the check goes into the form and may be asked after
    // this function has returned.
    const auto ownInstitute = [discode](const Tables& tables, const QString& code) {
        const auto institute = tables.intmst.find(&tbintmst::inscode, code);
        return institute && institute->discode == discode ? std::optional(institute->insname.str()) : std::nullopt;
    };
    window.open<ImportForm>("qvipdata", "Import Data To District", instituteCode().among(ownInstitute),
                            Role::Institute);
}

void openRegionImport(MainWindow& window, const QString& regcode) {
    // The same check one level up: the district must be in the master under this region.
    const auto ownDistrict = [regcode](const Tables& tables, const QString& code) {
        const auto district = tables.dismst.find(&tbdistrict::discode, code);
        return district && district->regcode == regcode ? std::optional(district->disname.str()) : std::nullopt;
    };
    window.open<ImportForm>("qvroimpo", "Import Data To Region", districtCode().among(ownDistrict), Role::District);
}

void openHeadOfficeImport(MainWindow& window) {
    // No ownership test is added here, unlike in the other two imports: head office takes in every
    // region.
    window.open<ImportForm>("qvhoimpo", "Import Data To HO", regionCode(), Role::Region);
}

} // namespace zemra::exchange
