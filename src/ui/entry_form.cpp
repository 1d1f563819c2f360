/*
 * Switches a record form between entering a new record and working on a loaded one: loading locks
 * the key boxes and opens Delete, and clearing does the reverse.
 */
#include "ui/entry_form.h"

namespace zemra::ui {

EntryForm::EntryForm(MainWindow& window, const QString& name, const QString& caption) : Form(window, name, caption) {
    addButtons({cmdsave, cmdclear, cmdedit, cmddel});
    addExit(cmdexit);
    cmdsave.parentWidget()->setObjectName("Cobut1");
    cmdedit.lock();

    cmdclear.onPress([this] { clear(); });
    cmdsave.onPress([this] {
        if (save())
            clear();
    });
    cmddel.onPress([this] {
        if (!ask("Delete ! Are You Sure ?", "Warning"))
            return;
        remove();
        announce(this, "D e l e t e d", "Delete");
        clear();
    });
}

void EntryForm::clear() {
    entry_ = Entry::New;
    // Must precede Form::clear(), which gives the focus to the first open control and would pass
    // over a locked key.
    for (Control& key : keys_)
        key.lock(false);
    Form::clear();
    cmddel.lock();
}

void EntryForm::loaded(Control& thenFocus) {
    entry_ = Entry::Loaded;
    cmddel.lock(false);
    for (Control& key : keys_)
        key.lock();
    thenFocus.focus();
}

} // namespace zemra::ui
