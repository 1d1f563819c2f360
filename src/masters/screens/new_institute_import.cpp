#include "masters/new_institutes.h"
#include "masters/screens/screens.h"
#include "ui/code_box.h"
#include "ui/list_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

// One opening of the screen imports one district.
class qvimpint : public ListForm<ImportedInstitute> {
public:
    explicit qvimpint(MainWindow& window) : ListForm(window, "qvimpint", "Import New Institute Data ") {
        filters.row({txtdiscode});
        Grid12.columns({{" Institute Code ", &ImportedInstitute::inscode},
                        {" Region ", &ImportedInstitute::regcode},
                        {" District ", &ImportedInstitute::discode},
                        {" Taluka ", &ImportedInstitute::talcode},
                        {" Institute Name ", &ImportedInstitute::insname},
                        {" Address ", &ImportedInstitute::insadd1},
                        {"  ", &ImportedInstitute::insadd2}});
        cmdproc.setText("&Import Data");
        offer(cmdproc, [this] { importData(txtdiscode.value()); });
    }

private:
    void importData(const QString& discode) {
        if (!proposalHasArrived(office, discode)) {
            inform("Copy The District Exported File In \\KELIMPORT Folder Then Try Again .....");
            return finish();
        }
        if (!ask("Do You Want To Import File From District\n" + discode + ' ' + txtdiscode.name.value() + "\n\n",
                 "Choice"))
            return clear();

        const ProposalImport run = busy("Importing .... ", [&] { return importProposal(office, discode); });
        Grid12.setRows(run.runCopy);
        Grid12.show();
        inform(QString("Data Imported ..... \n%1\nImport From File 1 : %2_int.dbf\nImport From File 2 : %2_ICM.dbf")
                   .arg(run.counts.lines(), office.drive.mdirimptmp.shown(discode)));
        finish();
    }

    void finish() {
        cmdexit.focus();
        cmdproc.lock();
    }

    CodeBox txtdiscode{this, districtCode()};
};

} // namespace

void openNewInstituteImport(MainWindow& window) {
    window.open<qvimpint>();
}

} // namespace zemra::masters
