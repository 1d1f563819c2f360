#pragma once

#include "data/progress.h"
#include "report/column.h"

namespace zemra::ui {

class MainWindow;

// A list for the user's spreadsheet application. The totals row holds the sum of each summed column and the footer
// of each other. Text from a field goes into its cell padded to the field's width.
struct Spreadsheet {
    template <class Row>
    Spreadsheet(QString title, QString secondTitle, const dbf::List<Row>& rows, const report::Columns<Row>& columns)
        : mtital(std::move(title)), mtital1(std::move(secondTitle)), output(report::tabulate(rows, columns)) {}

    QString mtital;
    QString mtital1;
    report::Tabulation output;
};

void writeWorkbook(const QString& path, const QString& board, const Spreadsheet& sheet, const Progress& progress = {});

// Writes the workbook into the scratch folder, under a new name that begins with `stem`, and shows it.
void qvexcel(MainWindow& window, const QString& stem, const Spreadsheet& sheet);

} // namespace zemra::ui
