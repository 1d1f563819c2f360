/*
 * Imports a district's proposed institutes and lists what came in. run() asks for confirmation,
 * has importProposal do the work, then shows the run copy with the counts.
 */
#include "masters/new_institutes.h"
#include "masters/screens/screens.h"
#include "ui/run_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvimpint : public ListingRunForm<ImportedInstitute> {
public:
    explicit qvimpint(MainWindow& window)
        : ListingRunForm(window, "qvimpint", "Import New Institute Data ", districtCode().keepingName(), "&Import Data",
                         {{" Institute Code ", &ImportedInstitute::inscode},
                          {" Region ", &ImportedInstitute::regcode},
                          {" District ", &ImportedInstitute::discode},
                          {" Taluka ", &ImportedInstitute::talcode},
                          {" Institute Name ", &ImportedInstitute::insname},
                          {" Address ", &ImportedInstitute::insadd1},
                          {"  ", &ImportedInstitute::insadd2}}) {}

private:
    void run() override {
        // Read once, so the file confirmed, the data imported and the message all concern the same
        // district.
        const QString discode = code.value();
        if (!confirmImport(instituteFile(discode), "District", "Do You Want To Import File From District"))
            return;
        const ProposalImport done = busy("Importing .... ", [&] { return importProposal(office, discode); });
        // Both texts go into a single arg() call, which fills each %2 with the same path and does
        // not take a percent sign inside the counts for a placeholder.
        finish(done.runCopy,
               QString("Data Imported ..... \n%1\nImport From File 1 : %2_int.dbf\nImport From File 2 : %2_ICM.dbf")
                   .arg(done.counts.lines(), office.drive.mdirimptmp.shown(discode)));
    }
};

} // namespace

void openNewInstituteImport(MainWindow& window) {
    window.open<qvimpint>();
}

} // namespace zemra::masters
