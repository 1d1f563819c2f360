#pragma once

#include "data/audit.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace zemra::ui {

// The master pattern: boxes for one record, a list to load one from, and Save, Clear, Edit, Delete and Exit.
// If saving or deleting throws, the message is shown and the form keeps what was typed.
class EntryForm : public Form {
public:
    EntryForm(MainWindow& window, const QString& name, const QString& caption);

    void clear() override;

protected:
    // Returns false if nothing was saved; otherwise the form is cleared.
    virtual bool save() = 0;
    // Deletes what is loaded, once the user has confirmed it.
    virtual void remove() {}

    Entry entry() const { return entry_; }
    // These boxes are locked while a stored record is loaded.
    void keyBoxes(Controls boxes) { keys_ = std::move(boxes); }
    // To be called when the boxes have been filled from a stored record.
    void loaded(Control& thenFocus);

    // While a new record is entered, a code that the table holds is refused with the message and emptied,
    // and so is the box `alsoEmptied`.
    template <class Row, class Member>
    void mustBeNew(Box& code, const Table<Row>& table, Member member, const QString& alreadyDefined,
                   Box* alsoEmptied = nullptr) {
        code.onLeave([=, this, &code, &table] {
            if (entry_ == Entry::Loaded || code.isEmpty() || !table.find(member, code.value()))
                return true;
            inform(alreadyDefined);
            code.setText({});
            if (alsoEmptied)
                alsoEmptied->setText({});
            return false;
        });
    }

    Button cmdsave{this, "cmdsave", "&Save"};
    Button cmdclear{this, "cmdclear", "&Clear"};
    Button cmdedit{this, "cmdedit", "&Edit"};
    Button cmddel{this, "cmddel", "&Delete"};
    Button cmdexit{this, "cmdexit", "E&xit"};

private:
    Entry entry_ = Entry::New;
    Controls keys_;
};

// The header-and-lines pattern: besides the header's boxes, a work grid whose lines are made and changed in a strip
// of line boxes. A Line has an `int srno`, which the form gives it.
template <class Line>
class LinesForm : public EntryForm {
public:
    LinesForm(MainWindow& window, const QString& name, const QString& caption, const QString& addCaption)
        : EntryForm(window, name, caption), cmdadd(this, "cmdadd", addCaption, [this] { addLine(); }) {
        txtsrno.lock();
        Grid12.onOpen([this](size_t position) { openLine(Grid12.lines()[position]); });
    }

    void clear() override {
        EntryForm::clear();
        lastNumber_ = 0;
        linesChanged();
    }

protected:
    // The line that the boxes hold, or nothing if it is refused.
    virtual std::optional<Line> lineInBoxes() = 0;
    virtual void showLine(const Line& line) = 0;
    virtual void linesChanged() {}

    // Places the line boxes, the line buttons and the work grid.
    Panel& placeLines(const QString& title, Controls boxes, const Controls& moreButtons = {}) {
        firstBox_ = &boxes.front().get();
        boxes.insert(boxes.begin(), txtsrno);
        Controls buttons{cmdadd, cmdclearLine};
        buttons.insert(buttons.end(), moreButtons.begin(), moreButtons.end());
        return panel(title, 3).strip(boxes).strip(buttons).add(Grid12, 1);
    }

    const std::vector<Line>& lines() const { return Grid12.lines(); }
    bool editsStoredLine() const { return txtsrno.value() != 0; }

    // Numbers the lines from 1 and empties the line boxes.
    void setLines(std::vector<Line> lines) {
        lastNumber_ = 0;
        for (Line& line : lines)
            line.srno = ++lastNumber_;
        replaceLines(std::move(lines));
    }

    // Takes away the line in the boxes; the others keep their numbers.
    void removeLine() {
        std::vector<Line> rest = lines();
        std::erase_if(rest, [this](const Line& line) { return line.srno == txtsrno.value(); });
        replaceLines(std::move(rest));
    }

    // Empties the line boxes and goes to the first of them.
    virtual void couclear() {
        txtsrno.setValue(0);
        showLine({});
        firstBox_->focus();
    }

    virtual void openLine(const Line& line) {
        txtsrno.setValue(line.srno);
        showLine(line);
        firstBox_->focus();
    }

    WorkGrid<Line> Grid12{this, "Grid12"};
    NumberBox txtsrno{this, "txtsrno", "Sr.No", 3};
    Button cmdadd;
    Button cmdclearLine{this, "cmdclear", "C&lear", [this] { couclear(); }};

private:
    void replaceLines(std::vector<Line> lines) {
        Grid12.setLines(std::move(lines));
        linesChanged();
        couclear();
    }

    void addLine() {
        std::optional<Line> line = lineInBoxes();
        if (!line)
            return;
        std::vector<Line> all = lines();
        line->srno = editsStoredLine() ? txtsrno.value() : ++lastNumber_;
        const auto place = std::ranges::find(all, line->srno, &Line::srno);
        const auto position = int(place - all.begin());
        if (place == all.end())
            all.push_back(*line);
        else
            *place = *line;
        replaceLines(std::move(all));
        Grid12.selectRow(position);
    }

    Control* firstBox_ = nullptr;
    int lastNumber_ = 0;
};

} // namespace zemra::ui
