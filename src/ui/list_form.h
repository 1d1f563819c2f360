#pragma once

#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::ui {

// The list pattern: filter boxes, Process, a grid, and Preview or Excel, each of which ends by clearing the form.
// A button appears when it is given its work, in that order. Until a Process the grid is hidden and the outputs are
// locked; on a screen without Process they are always there.
template <class Row>
class ListForm : public Form {
public:
    using Rows = List<Row>;

    ListForm(MainWindow& window, const QString& name, const QString& caption)
        : Form(window, name, caption), filters(panel()) {
        filters.corner(txtdate);
        fill(Grid12);
        for (Button* button : {&cmdproc, &cmdprev, &cmdexcel, &cmdclear})
            button->hide();
        addExit(cmdexit);
    }

    void clear() override {
        if (!cmdproc.isHidden())
            showProcessed(false);
        Form::clear();
    }

protected:
    // `select` refuses by throwing a Refusal. `ready`, if given, runs first: it may show messages, and returns false
    // to stop. Afterwards the focus goes to `thenFocus`, if given.
    void onProcess(std::function<Rows()> select, std::function<bool()> ready = {}, Control* thenFocus = nullptr) {
        offer(cmdproc, [this, select, ready, thenFocus] {
            if (ready && !ready())
                return;
            Grid12.setRows(busy("Processing .... ", select));
            showProcessed(true);
            if (thenFocus)
                thenFocus->focus();
        });
    }

    void onPreview(std::function<report::Report(const Rows&)> layout) {
        offer(cmdprev, [this, layout] {
            preview(busy("Preparing The Report .... ", [&] { return layout(Grid12.rows()); }));
            clear();
        });
    }

    void onExcel(std::function<Spreadsheet(const Rows&)> sheet) {
        offer(cmdexcel, [this, sheet] {
            excel(sheet(Grid12.rows()));
            clear();
        });
    }

    // For `ready`: an empty box is refused with the message, and the form cleared.
    bool filledInOrCleared(const Box& box, const QString& message, const QString& title) {
        if (filledIn({{box, message}}, nullptr, title))
            return true;
        clear();
        return false;
    }

    // For a screen that shows no date.
    void withoutAsOn() { txtdate.parentWidget()->hide(); }

    void offerClear() {
        offer(cmdclear, [this] { clear(); });
    }

    void offer(Button& button, std::function<void()> action) {
        button.onPress(std::move(action));
        addButtons({button});
    }

    virtual void showProcessed(bool processed) {
        Grid12.setVisible(processed);
        cmdprev.lock(!processed);
        cmdexcel.lock(!processed);
    }

    Panel& filters;
    AsOnBox txtdate{this};
    ListGrid<Row> Grid12{this, "Grid12"};
    Button cmdproc{this, "cmdproc", "&Process"};
    Button cmdprev{this, "cmdprev", "Pre&view"};
    Button cmdexcel{this, "cmdexcel", "&Excel"};
    Button cmdclear{this, "cmdclear", "&Clear"};
    Button cmdexit{this, "cmdexit", "E&xit"};
};

} // namespace zemra::ui
