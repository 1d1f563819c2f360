#pragma once

#include "ui/boxes.h"

namespace zemra::ui {

enum class Picker {
    qvdupu,   // duration
    qvtypu,   // paper type
    qvtypu2,  // paper type other than theory
    qvsubpu,  // subject of a course
    qvsubpu1, // theory subject of a course
    qvsubpu2, // subject of a course and paper type
    qvmotpu,  // month
    qvmotpu2, // a form's second month
    qvcatpu,  // category
    qvhadpu,  // handicap
    qvminpu,  // minority
    qvedqpu,  // education qualification
    qvexcpu,  // exam centre
};

// What narrows a picker's list: the course and paper type for subjects, the district for centres.
struct PickerScope {
    QString code;
    QString typecode;
};

// A row of a picker: what its box shows, and the code, number or centre name that goes with it.
struct Pick {
    QString shown;
    QString partner;
};

// A box that is filled only from its picker, which any key but Enter, Esc and Shift+Tab opens.
class PickerBox : public Box {
public:
    PickerBox(Form* owner, const QString& name, const QString& label, Picker picker,
              std::function<PickerScope()> scope = {});

    const QString& partner() const { return partner_; }
    int number() const { return partner_.toInt(); }
    void setValue(const Pick& pick);
    // Shows the row with this code or number; one that the picker lacks is kept, without a name.
    void setPartner(const QString& partner);
    // Runs when the user has picked, before the focus moves on.
    void onPick(std::function<void()> action) { action_ = std::move(action); }

protected:
    void toDefault() override { setValue({}); }
    bool takeKey(const QKeyEvent& key) override;

private:
    List<Pick> choices() const;

    Picker picker_;
    std::function<PickerScope()> scope_;
    QString partner_;
    std::function<void()> action_;
};

// value() is the month's name and number() its number; empty and 0 until picked.
class MonthBox : public PickerBox {
public:
    MonthBox(Form* owner, const QString& name, const QString& label);

    void setMonth(int month) { setValue({monthName(month), QString::number(month)}); }
};

} // namespace zemra::ui
