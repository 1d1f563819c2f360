#pragma once

#include "data/office.h"
#include "ui/control.h"
#include "ui/input.h"

namespace zemra::ui {

// A text box. Clearing the form empties it.
class Box : public InputLine, public Control {
public:
    Box(Form* owner, const QString& name, const QString& label, Input input);

    // Without trailing blanks, as a field would hold it.
    QString value() const;
    virtual bool isEmpty() const { return value().trimmed().isEmpty(); }
    void setValue(const QString& text) { setText(text); }
    void setValue(const dbf::FieldOfType<'C'> auto& field) { setText(field.str()); }

    // Runs once each time the user leaves the box. A rule refuses by returning false or by throwing a Refusal,
    // and the focus then stays. Rules run in the order given.
    void onLeave(std::function<bool()> rule) { rules_.push_back(std::move(rule)); }
    // Runs when the rules given so far have let the user leave.
    void afterLeave(std::function<void()> action);

protected:
    bool leave() override;
    void enter() override;
    void toDefault() override { setText({}); }

private:
    std::vector<std::function<bool()>> rules_;
};

// Shows something that cannot be typed over.
class LockedBox : public Box {
public:
    LockedBox(Form* owner, const QString& name, const QString& label, int length);
};

// A whole number; 0 after clearing.
class NumberBox : public Box {
public:
    NumberBox(Form* owner, const QString& name, const QString& label, int length);

    int value() const { return text().toInt(); }
    bool isEmpty() const override { return value() == 0; }
    void setValue(int64_t number) { setText(QString::number(number)); }

protected:
    void toDefault() override { setValue(0); }
};

// Four digits. Anything less is refused and replaced by the current year.
class YearBox : public NumberBox {
public:
    enum Start { ThisYear, Zero };

    YearBox(Form* owner, const QString& name, const QString& label, Start start = ThisYear);

protected:
    void toDefault() override;

private:
    Start start_;
};

// Nine digits and two decimals.
class AmountBox : public Box {
public:
    AmountBox(Form* owner, const QString& name, const QString& label);

    Hundredths value() const;
    void setValue(Hundredths amount) { setText(amount.str()); }

protected:
    void toDefault() override { setValue({}); }
};

// dd/mm/yyyy; the strokes come by themselves. It may stay empty, but an impossible date is refused.
class DateBox : public Box {
public:
    enum Start { Empty, Today };

    DateBox(Form* owner, const QString& name, const QString& label, Start start = Empty);

    QDate value() const { return QDate::fromString(text(), "d/M/yyyy"); }
    void setValue(QDate date) { setText(dateText(date)); }

protected:
    void toDefault() override;

private:
    Start start_;
};

// Today's date, locked.
class AsOnBox : public DateBox {
public:
    explicit AsOnBox(Form* owner);
};

} // namespace zemra::ui
