#pragma once

#include "data/tables.h"
#include "report/column.h"
#include "ui/control.h"
#include "ui/input.h"

#include <QTableView>

namespace zemra::ui {

using report::Columns;

// Shows a tabulation of any length: only the cells in view are worked out.
class TableView : public QTableView {
public:
    explicit TableView(QWidget* parent);

    void display(report::Tabulation table);
    // The colours of a cell; invalid ones leave it as it is.
    struct Colours {
        QColor text, background;
    };
    void colourCells(std::function<Colours(size_t row, int column)> colours);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    void fitColumns();

    Model* model_;
    std::vector<int> naturalWidths_;
};

// A grid on a form. With typed columns, Enter and Tab go from one typed cell to the next, and leaving a cell is
// validated like leaving a box.
class Grid : public TableView, public Control {
public:
    // Whether Enter stops in a typed column; Tab always does.
    enum Stop { EnterAndTab, TabOnly };
    // What a typed cell shows when its rule refuses: the refused text, to be mended, or what the rule left in the line.
    enum Refused { KeepsText, ShowsLine };

    Grid(Form* owner, const QString& name);

    bool isTyped() const { return !typed_.empty(); }

protected:
    struct Typed {
        int column;
        Input input;
        std::function<bool(size_t row, const QString& text)> store;
        Stop stop;
        Refused refused;
    };

    void showTable(report::Tabulation table);
    void addTyped(Typed typed) { typed_.push_back(std::move(typed)); }

    bool leave() override;
    void enter() override;
    void refocus() override {} // the cell keeps the refused text
    void left() override { editor_.hide(); }
    bool takeKey(const QKeyEvent& key) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void updateGeometries() override;

    std::function<void(size_t row)> open_;

private:
    struct Place {
        int row = 0;
        size_t typed = 0;
    };

    std::optional<Place> placeAt(QPoint point) const;
    void editCell(Place place);
    bool leaveCell();
    void stepCell(int direction, bool byEnter);
    void moveRows(int rows);
    void openRow(int row);

    std::vector<Typed> typed_;
    InputLine editor_;
    Place place_;
};

// A read-only grid over a list.
template <class Row>
class ListGrid : public Grid {
public:
    using Grid::Grid;

    void columns(Columns<Row> columns) { columns_ = std::move(columns); }
    const List<Row>& rows() const { return rows_; }
    void setRows(List<Row> rows) {
        rows_ = std::move(rows);
        showTable(report::tabulate(rows_, columns_));
    }

    // A double click in the first column, or Enter.
    void onOpen(std::function<void(const Row&)> action) {
        open_ = [this, action](size_t row) { action(Row(rows_[row])); };
    }

private:
    Columns<Row> columns_;
    List<Row> rows_;
};

// A grid over lines that the form changes or the user types into. Clearing the form empties it.
template <class Line>
class WorkGrid : public Grid {
public:
    using Grid::Grid;

    void columns(Columns<Line> columns) { columns_ = std::move(columns); }
    const std::vector<Line>& lines() const { return lines_; }
    void setLines(std::vector<Line> lines) {
        lines_ = std::move(lines);
        showTable(report::tabulate(
            lines_.size(), [this](size_t row) -> const Line& { return lines_.at(row); }, columns_));
    }

    // Typed columns are given from left to right. `store` runs when the user leaves the cell: it puts the text into
    // the line, or refuses by returning false or throwing a Refusal. The focus then stays in the cell, which keeps
    // the text unless `store` changed the line's value, or the column `ShowsLine`.
    void typed(int column, Input input, std::function<bool(Line&, const QString&)> store, Stop stop = EnterAndTab,
               Refused refused = KeepsText) {
        addTyped({column, std::move(input),
                  [this, store](size_t row, const QString& text) { return store(lines_.at(row), text); }, stop,
                  refused});
    }

    // A double click in the first column, or Enter.
    void onOpen(std::function<void(size_t position)> action) { open_ = std::move(action); }

protected:
    void toDefault() override { setLines({}); }

private:
    Columns<Line> columns_;
    std::vector<Line> lines_;
};

} // namespace zemra::ui
