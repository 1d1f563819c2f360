#pragma once

#include "examination/numbering.h"
#include "ui/list_form.h"

namespace zemra::examination {

// A list of students and their numbers: what the two numbering screens and the two registers share.
template <class Row>
class NumberingForm : public ui::ListForm<Row> {
protected:
    NumberingForm(ui::MainWindow& window, const QString& name, const QString& caption)
        : ui::ListForm<Row>(window, name, caption) {
        this->withoutAsOn();
    }

    // The student's names end every such list.
    void columnsBeforeNames(ui::Columns<Row> columns) {
        columns.insert(
            columns.end(),
            {{" Student Surname ", &Row::apsname}, {" First Name ", &Row::apfname}, {" Father Name ", &Row::apfhname}});
        this->Grid12.columns(std::move(columns));
    }

    // Shows what a run has numbered, and then says whom it could not.
    void showRun(List<Row> rows, const Numbered& run) {
        this->Grid12.setRows(std::move(rows));
        this->showProcessed(true);
        QStringList lines;
        for (const auto& [discode, students] : run.leftOver)
            lines << QString("District %1 Has No Serial Number Left ..... Students Not Numbered :- %2")
                         .arg(discode, QString::number(students));
        if (!lines.empty())
            this->inform(lines.join('\n'));
    }
};

} // namespace zemra::examination
