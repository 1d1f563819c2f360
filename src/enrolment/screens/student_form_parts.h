#pragma once

// The controls that only the enrolment form has.

#include "ui/form.h"
#include "ui/grid.h"

class QBoxLayout;

namespace zemra::enrolment {

// The box of one text field of the student, from which it takes its name and its length.
class FieldBox : public ui::Box {
public:
    template <class Field>
    FieldBox(ui::Form* owner, const QString& label, Field tbentran::*field, ui::Input (*input)(int))
        : Box(owner, "txt" + QString(Field::name.data()), label, input(Field::width)),
          load([this, field](const tbentran& student) { setValue(student.*field); }),
          store([this, field](tbentran& student) { student.*field = value(); }) {}

    const std::function<void(const tbentran&)> load;
    const std::function<void(tbentran&)> store;
};

// A photograph or signature, the path under which its file is to be put, and a button that looks for the file again.
class PictureSlot {
public:
    struct Kind {
        QString picture, pathBox, button, caption, notFound;
        QSize size;
        Qt::Key accessKey;
    };

    PictureSlot(ui::Form* owner, const Kind& kind);

    void placeIn(ui::Panel& panel, QBoxLayout& column);
    QString path() const { return path_.value(); }
    void setPath(const QString& storedPath);

private:
    const Drive& drive_;
    ui::Picture picture_;
    ui::LockedBox path_;
    ui::Button button_;
};

// The stored students. The form has no room left for the list, so it is laid over the lower panels, and goes away
// on Esc or when the clerk returns to a box.
class StudentList : public ui::ListGrid<tbentran> {
public:
    explicit StudentList(ui::Form* owner);

    // It covers these two and all between them.
    void liesOver(ui::Panel& first, ui::Panel& last);
    void open();

protected:
    void toDefault() override { hide(); }
    bool takeKey(const QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();

    QWidget* first_ = nullptr;
    QWidget* last_ = nullptr;
};

} // namespace zemra::enrolment
