/*
 * Runs the upload of sanctioned institutes and shows the courses that came out of it. The upload
 * button calls upload(), which puts the returned courses in Grid12 and switches the screen to its
 * processed state. Printing then takes its rows back from the grid, so it covers what the last
 * upload returned.
 */
#include "masters/reports/layouts.h"
#include "masters/screens/screens.h"
#include "ui/list_form.h"

namespace zemra::masters {
namespace {

using namespace ui;

class qvupload : public ListForm<UploadedCourse> {
public:
    explicit qvupload(MainWindow& window) : ListForm(window, "qvupload", "Upload Sanctioned Institute") {
        Grid12.columns({{" Old Code ", &UploadedCourse::oinscode},
                        {" Institute Name ", &UploadedCourse::insname},
                        {" New Code ", &UploadedCourse::inscode},
                        {" Course  ", &UploadedCourse::coucode},
                        {" ", &UploadedCourse::couname}});

        cmdproc.setText("&Upload Data");
        offer(cmdproc, [this] { upload(); });
        cmdprev.setText("&Print");
        offer(cmdprev, [this] { preview(reports::qvtrfint(office, Grid12.rows())); });
        onExcel([](const Rows& rows) {
            return Spreadsheet({}, "List Of Uploaded Institute ", rows,
                               {{"Institute Code", &UploadedCourse::inscode},
                                {"Institute Name", &UploadedCourse::insname},
                                {"Course Code", &UploadedCourse::coucode},
                                {"Course Name", &UploadedCourse::couname}});
        });
    }

private:
    // Shows the list and locks the upload button together, so a second upload can't be started
    // from the button while the result of the first is on view.
    void showProcessed(bool processed) override {
        Grid12.setVisible(processed);
        cmdproc.lock(processed);
    }

    void upload() {
        const Upload done = busy("Uploading .... ", [this] { return uploadSanctioned(office); });
        Grid12.setRows(done.courses);
        showProcessed(true);
        cmdprev.focus();
        // Full districts don't undo the upload: its courses are already in the grid by the time
        // the message names those districts, joined with commas.
        if (!done.fullDistricts.isEmpty())
            inform("No Institute Code Is Left In District " + done.fullDistricts.join(", ")
                   + " ..... \nInstitutes Without A Code Were Not Uploaded.");
    }
};

} // namespace

void openNewInstituteUpload(MainWindow& window) {
    window.open<qvupload>();
}

} // namespace zemra::masters
