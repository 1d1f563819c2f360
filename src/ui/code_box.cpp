/*
 * Describes kinds of code and runs the boxes that take them. A factory such as regionCode() ties a
 * table's code and name columns into a CodeKind, which the modifiers then adjust. In a CodeBox,
 * leaving the box and setting its value both end in show(), which writes the code, then the name,
 * then runs the follow-up. InstituteBoxes uses that follow-up to fill in the taluka, district and
 * region.
 */
#include "ui/code_box.h"

#include "ui/form.h"

namespace zemra::ui {
namespace {

// "reg", "Region" give txtregcode, "Region Code", txtregname and "Region Code Not Found ..... ".
template <class Master, class Row, class Code, class Name>
CodeKind kindOf(const QString& stem, const QString& noun, Master Tables::*master, Code Row::*code, Name Row::*name) {
    // Captures by value, because the lookup is stored in the CodeKind and outlives this call.
    const auto nameOf = [=](const Tables& tables, const QString& typed) -> std::optional<QString> {
        const auto row = (tables.*master).find(code, typed);
        return row ? std::optional(((*row).*name).str()) : std::nullopt;
    };
    return {.box = "txt" + stem + "code",
            .label = noun + " Code",
            .length = Code::width,
            .nameBox = "txt" + stem + "name",
            .nameLength = Name::width,
            .notFound = noun + " Code Not Found ..... ",
            .nameOf = nameOf};
}

// Works on its own copy, so the kind that a modifier is called on stays as it was.
template <class Value>
CodeKind with(CodeKind kind, Value CodeKind::*setting, Value value) {
    kind.*setting = std::move(value);
    return kind;
}

} // namespace

CodeKind CodeKind::named(QString boxName) const {
    return with(*this, &CodeKind::box, std::move(boxName));
}

CodeKind CodeKind::labelled(QString text) const {
    return with(*this, &CodeKind::label, std::move(text));
}

CodeKind CodeKind::upTo(int characters) const {
    return with(*this, &CodeKind::length, characters);
}

CodeKind CodeKind::saying(QString notFoundText) const {
    return with(*this, &CodeKind::notFound, std::move(notFoundText));
}

CodeKind CodeKind::among(Lookup lookup) const {
    return with(*this, &CodeKind::nameOf, std::move(lookup));
}

CodeKind CodeKind::locked() const {
    return with(*this, &CodeKind::typed, false);
}

CodeKind CodeKind::keepingName() const {
    return with(*this, &CodeKind::keepsName, true);
}

CodeKind regionCode() {
    return kindOf("reg", "Region", &Tables::regmst, &tbregion::regcode, &tbregion::regname);
}

CodeKind districtCode() {
    return kindOf("dis", "District", &Tables::dismst, &tbdistrict::discode, &tbdistrict::disname);
}

CodeKind talukaCode() {
    return kindOf("tal", "Taluka", &Tables::talmst, &tbtaluka::talcode, &tbtaluka::talname);
}

// Only the label changes: a failed lookup still says "Institute Code Not Found ..... ".
CodeKind instituteCode() {
    return kindOf("ins", "Institute", &Tables::intmst, &tbintmst::inscode, &tbintmst::insname)
        .labelled("Institution Code");
}

CodeKind courseCode() {
    return kindOf("cou", "Course", &Tables::coumst, &tbcourse::coucode, &tbcourse::couname);
}

// `name` is declared before kind_, so `kind` is moved from only after the base and the name box
// have read it.
CodeBox::CodeBox(Form* owner, CodeKind kind)
    : Box(owner, kind.box, kind.label, capitals(kind.length)), name(owner, kind.nameBox, {}, kind.nameLength),
      kind_(std::move(kind)) {
    lock(!kind_.typed);
    name.kept = true; // it follows the code
    name.setAccessibleName(QString(kind_.label).replace("Code", "Name"));
    onLeave([this] {
        const bool known = isEmpty() || kind_.nameOf(form.office.tables, value());
        if (!known)
            form.inform(kind_.notFound);
        // A refused code becomes empty here, so with keepsName set a refusal and an empty box both
        // spare the name.
        const QString code = known ? value() : QString();
        show(code, kind_.keepsName && code.isEmpty());
        return known;
    });
}

void CodeBox::setValue(const QString& code) {
    show(code, false);
}

void CodeBox::show(const QString& code, bool keepName) {
    setText(code);
    if (!keepName)
        name.setValue(isEmpty() ? QString() : kind_.nameOf(form.office.tables, code).value_or(QString()));
    // Comes last, so that the follow-up reads the new code from value().
    if (follow_)
        follow_();
}

InstituteBoxes::InstituteBoxes(Form* owner, CodeKind institute)
    : txtinscode(owner, std::move(institute)), txttalcode(owner, talukaCode().locked()),
      txtdiscode(owner, districtCode().locked()), txtregcode(owner, regionCode().locked()) {
    txttalcode.kept = txtdiscode.kept = txtregcode.kept = true; // they follow the institute
    // An empty or unknown institute gives a blank row, which empties all three boxes. As they are
    // kept, this is how they are emptied when clearing the form resets the institute.
    txtinscode.onCode([this, owner] {
        setPlace(owner->tables.intmst.find(&tbintmst::inscode, txtinscode.value()).value_or(tbintmst()));
    });
}

} // namespace zemra::ui
