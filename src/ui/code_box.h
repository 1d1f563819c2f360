#pragma once

#include "ui/boxes.h"

namespace zemra::ui {

// A kind of code, and how one screen words it: districtCode().upTo(3).saying("District Code Not Found .....")
struct CodeKind {
    // The name that goes with a code, or nothing if the code is unknown.
    using Lookup = std::function<std::optional<QString>(const Tables& tables, const QString& code)>;

    QString box;
    QString label;
    int length = 0;
    QString nameBox;
    int nameLength = 0;
    QString notFound;
    Lookup nameOf;
    bool typed = true;
    bool keepsName = false;

    CodeKind named(QString boxName) const;
    CodeKind labelled(QString text) const;
    CodeKind upTo(int characters) const;
    CodeKind saying(QString notFoundText) const;
    // Narrows the codes that it accepts.
    CodeKind among(Lookup lookup) const;
    // Only ever shown, never typed.
    CodeKind locked() const;
    // Leaving the box changes its name only when a code is found: a refused code and an empty one leave the name
    // that was shown.
    CodeKind keepingName() const;
};

// Each says "<Kind> Code Not Found ..... " unless told otherwise.
CodeKind regionCode();
CodeKind districtCode();
CodeKind talukaCode();
CodeKind instituteCode(); // labelled "Institution Code"
CodeKind courseCode();

// A code with its name in a locked box beside it. It may stay empty; an unknown code is refused and emptied, and
// so is its name unless the kind is `keepingName()`.
class CodeBox : public Box {
public:
    CodeBox(Form* owner, CodeKind kind);

    // Shows the code with its name, or with none if it is unknown.
    void setValue(const QString& code);
    void setValue(const dbf::FieldOfType<'C'> auto& field) { setValue(field.str()); }
    // Runs whenever the code is set, left, refused or cleared, for the boxes that follow from it.
    void onCode(std::function<void()> follow) { follow_ = std::move(follow); }

    LockedBox name;

protected:
    void toDefault() override { setValue(QString()); }
    Control* companion() override { return &name; }

private:
    void show(const QString& code, bool keepName);

    CodeKind kind_;
    std::function<void()> follow_;
};

// An institute's code, and the locked taluka, district and region that follow from it.
class InstituteBoxes {
public:
    explicit InstituteBoxes(Form* owner, CodeKind institute = instituteCode());

    // The four codes as a stored row holds them, whatever the institute master now says.
    void setValue(const auto& row) {
        txtinscode.setValue(row.inscode);
        setPlace(row);
    }

    // A blank row with the four codes.
    template <class Row>
    Row as() const {
        Row row{};
        row.inscode = txtinscode.value();
        row.talcode = txttalcode.value();
        row.discode = txtdiscode.value();
        row.regcode = txtregcode.value();
        return row;
    }

    CodeBox txtinscode, txttalcode, txtdiscode, txtregcode;

private:
    void setPlace(const auto& row) {
        txttalcode.setValue(row.talcode);
        txtdiscode.setValue(row.discode);
        txtregcode.setValue(row.regcode);
    }
};

} // namespace zemra::ui
