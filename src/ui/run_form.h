#pragma once

#include "ui/code_box.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::ui {

// An export or an import: an office's code, "As On", the button that makes the run, and Exit.
class RunForm : public Form {
public:
    RunForm(MainWindow& window, const QString& name, const QString& caption, CodeKind kind, const QString& runCaption,
            const QString& exitName = "cmdexit");

    void clear() override;

protected:
    virtual void run() = 0;

    // Whether an import may go ahead: \KELIMPORT\ holds the file, which a `sender` such as "District" exported, and the
    // user says Yes to the question, which is followed by the code, `gap` and the name.
    bool confirmImport(const QString& fileName, const QString& sender, const QString& question,
                       const QString& gap = " ");
    // No further run until the form is opened again.
    void stop();

    CodeBox code;
    AsOnBox txtdate{this};
    Button cmdproc;
    Button cmdexit;
};

// One run for each opening, whose rows are then listed.
template <class Row>
class ListingRunForm : public RunForm {
public:
    ListingRunForm(MainWindow& window, const QString& name, const QString& caption, CodeKind kind,
                   const QString& runCaption, Columns<Row> columns, const QString& exitName = "cmdexit")
        : RunForm(window, name, caption, std::move(kind), runCaption, exitName) {
        Grid12.columns(std::move(columns));
        fill(Grid12);
        Grid12.hide();
    }

protected:
    void finish(const List<Row>& rows, const QString& message) {
        Grid12.setRows(rows);
        Grid12.show();
        inform(message);
        stop();
    }

private:
    ListGrid<Row> Grid12{this, "Grid12"};
};

// The columns in which a run lists its students.
template <class Row>
Columns<Row> runListColumns() {
    return {{" Institute ", &Row::inscode},   {" Region ", &Row::regcode},  {" District ", &Row::discode},
            {" Taluka ", &Row::talcode},      {" Surname ", &Row::apsname}, {" First Name ", &Row::apfname},
            {" Father Name ", &Row::apfhname}};
}

} // namespace zemra::ui
