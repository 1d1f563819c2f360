/*
 * Gives the entry boxes their behaviour on entering, leaving and clearing. The subclasses add
 * their rules in their constructors, so these run before the ones that a form adds later. Number,
 * amount and date boxes also use them to rewrite what was typed in its regular form.
 */
#include "ui/boxes.h"

#include "ui/form.h"

namespace zemra::ui {

Box::Box(Form* owner, const QString& name, const QString& label, Input input)
    : InputLine(owner, std::move(input)), Control(owner, this, name, label) {}

QString Box::value() const {
    QString typed = text();
    while (typed.endsWith(' '))
        typed.chop(1);
    return typed;
}

void Box::afterLeave(std::function<void()> action) {
    onLeave([action = std::move(action)] {
        action();
        return true;
    });
}

bool Box::leave() {
    // all_of stops at the first refusal, so later rules do not run and may rely on the earlier
    // ones.
    if (!std::ranges::all_of(rules_, [](const auto& rule) { return rule(); }))
        return false;
    setCursorPosition(0);
    return true;
}

void Box::enter() {
    setFocus();
    selectAll();
}

LockedBox::LockedBox(Form* owner, const QString& name, const QString& label, int length)
    : Box(owner, name, label, capitals(length)) {
    lock();
}

NumberBox::NumberBox(Form* owner, const QString& name, const QString& label, int length)
    : Box(owner, name, label, digits(length)) {
    afterLeave([this] { setValue(value()); });
}

YearBox::YearBox(Form* owner, const QString& name, const QString& label, Start start)
    : NumberBox(owner, name, label, 4), start_(start) {
    // Runs after the rule of NumberBox, which has already turned 0999 into 999; that is below 1000
    // and is refused.
    onLeave([this] {
        if (value() >= 1000)
            return true;
        form.inform("Invalid Input ..... Enter 4 Digit ...... ");
        setValue(form.office.today().year());
        return false;
    });
}

void YearBox::toDefault() {
    setValue(start_ == ThisYear ? form.office.today().year() : 0);
}

// The length of 12 is nine digits, the point and two decimals.
AmountBox::AmountBox(Form* owner, const QString& name, const QString& label)
    : Box(owner, name, label,
          {.length = 12, .pattern = QRegularExpression(R"(^[0-9]{0,9}(\.[0-9]{0,2})?$)"), .numeric = true}) {
    onLeave([this] {
        // Deleting the point can leave more digits than were ever allowed in.
        if (text().section('.', 0, 0).size() > 9)
            throw Refusal("Invalid Amount ..... ");
        setValue(value());
        return true;
    });
}

// Text that readNumber() cannot turn into a number counts as zero.
Hundredths AmountBox::value() const {
    return {dbf::readNumber(text().toStdString(), 2).value_or(0)};
}

DateBox::DateBox(Form* owner, const QString& name, const QString& label, Start start)
    : Box(owner, name, label,
          {.length = 10, .pattern = QRegularExpression("^[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?$"), .separator = '/'}),
      start_(start) {
    setPlaceholderText("dd/mm/yyyy");
    onLeave([this] {
        if (!isEmpty() && !value().isValid())
            throw Refusal("Invalid Date ..... ");
        setValue(value());
        return true;
    });
}

void DateBox::toDefault() {
    setValue(start_ == Today ? form.office.today() : QDate());
}

AsOnBox::AsOnBox(Form* owner) : DateBox(owner, "txtdate", "As On", Today) {
    lock();
}

} // namespace zemra::ui
