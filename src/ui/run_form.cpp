/*
 * Gives import and export forms their shared start, check and end: the button calls the derived
 * class's run(), confirmImport() settles whether an import goes ahead, and stop() locks the button
 * until clear() frees it.
 */
#include "ui/run_form.h"

namespace zemra::ui {

RunForm::RunForm(MainWindow& window, const QString& name, const QString& caption, CodeKind kind,
                 const QString& runCaption, const QString& exitName)
    : Form(window, name, caption), code(this, std::move(kind)), cmdproc(this, "cmdproc", runCaption, [this] { run(); }),
      cmdexit(this, exitName, "E&xit") {
    panel().row({code}).corner(txtdate);
    addButtons({cmdproc});
    addExit(cmdexit);
}

void RunForm::clear() {
    cmdproc.lock(false);
    Form::clear();
}

bool RunForm::confirmImport(const QString& fileName, const QString& sender, const QString& question,
                            const QString& gap) {
    // A missing file ends in stop(), while a No just empties the code, so another can be entered
    // and run.
    if (!office.drive.mdirimptmp.has(fileName)) {
        inform("Copy The " + sender + " Exported File In \\KELIMPORT Folder Then Try Again .....");
        stop();
        return false;
    }
    if (ask(question + '\n' + code.value() + gap + code.name.value().trimmed() + "\n\n", "Choice"))
        return true;
    code.setValue(QString());
    code.focus();
    return false;
}

void RunForm::stop() {
    cmdproc.lock();
    cmdexit.focus();
}

} // namespace zemra::ui
