/*
 * Lays out the fields of a record and moves records between two layouts. A Converter pairs the
 * like-named fields once, when it is built, and sorts them into runs of raw bytes and pairs to be
 * read and rewritten; its copy methods then only walk those lists for each record. Target fields
 * without a chosen source are not written, so the record handed in must already hold their blanks.
 */
#include "dbf/layout.h"

#include "dbf/error.h"

#include <cstring>

namespace zemra::dbf {
namespace {

// Blank stays blank instead of becoming zero. Anything else is read with the new field's decimals
// and must fit its width.
void convertNumber(std::string_view stored, const FieldInfo& field, std::span<char> target) {
    if (withoutPadding(stored).empty()) {
        std::ranges::fill(target, ' ');
        return;
    }
    const auto number = readNumber(stored, field.decimals);
    if (!number)
        throwDamaged(field.name, stored);
    if (!writeNumber(*number, field.decimals, target))
        throwTooLarge(field.name, readText(stored).trimmed());
}

// The type of `to` alone picks the conversion, since Converter has refused pairs whose types
// differ. A number that is too wide is an error even under LongText::Cut.
void convert(const FieldInfo& from, const void* source, const FieldInfo& to, void* record, LongText longText) {
    const std::string_view stored(static_cast<const char*>(source) + from.offset, from.width);
    const std::span target(static_cast<char*>(record) + to.offset, to.width);
    switch (to.type) {
    case 'C':
        if (!copyText(stored, target) && longText == LongText::Refuse)
            throwTooLarge(to.name, '"' + readText(stored) + '"');
        break;
    case 'N':
        convertNumber(stored, to, target);
        break;
    case 'D':
        if (const auto date = readDate(stored); !date || !writeDate(*date, target))
            throwDamaged(to.name, stored);
        break;
    default:
        if (const auto moment = readDateTime(stored))
            writeDateTime(*moment, target);
        else
            throwDamaged(to.name, stored);
    }
}

} // namespace

// Widths 10 and 3 give offsets 0 and 10 and a record width of 13. An offset passed in is
// overwritten, so fields can come from another layout.
void Layout::add(FieldInfo field) {
    field.offset = width_;
    width_ += field.width;
    fields_.push_back(std::move(field));
}

const FieldInfo* Layout::find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FieldInfo::name);
    return found == fields_.end() ? nullptr : &*found;
}

Layout Layout::filtered(std::initializer_list<std::string_view> names, bool keepNamed) const {
    Layout result;
    for (const FieldInfo& field : fields_)
        if ((std::ranges::find(names, field.name) != names.end()) == keepNamed)
            result.add(field);
    return result;
}

// Both names must be in this layout. Moving A after C in A, B, C gives B, C, A.
Layout Layout::moved(std::string_view name, std::string_view after) const {
    Layout result;
    for (const FieldInfo& field : fields_) {
        if (field.name != name)
            result.add(field);
        if (field.name == after)
            result.add(*find(name));
    }
    return result;
}

Converter::Converter(const Layout& from, const Layout& to, const Layout& chosen) {
    for (const FieldInfo& target : to.fields()) {
        const FieldInfo* source = from.find(target.name);
        if (!source || !chosen.find(target.name))
            continue;
        if (source->type != target.type)
            throw Error(QString("The field %1 is of the wrong type.").arg(readText(target.name)));
        if (target.type != 'C' || source->width != target.width)
            checked_.push_back({*source, target});

        // Fields adjacent in both layouts merge: 4 bytes from 0 to 0 and 6 from 4 to 4 become one
        // run of 10.
        Run* last = identical_.empty() ? nullptr : &identical_.back();
        if (source->width != target.width || source->decimals != target.decimals)
            differing_.push_back({*source, target});
        else if (last && last->from + last->width == source->offset && last->to + last->width == target.offset)
            last->width += target.width;
        else
            identical_.push_back({source->offset, target.offset, target.width});
    }
}

void Converter::copyIdentical(const void* from, void* to) const {
    for (const Run& run : identical_)
        std::memmove(static_cast<char*>(to) + run.to, static_cast<const char*>(from) + run.from, run.width);
}

void Converter::copy(const void* from, void* to) const {
    copyIdentical(from, to);
    for (const Pair& pair : differing_)
        convert(pair.from, from, pair.to, to, LongText::Cut);
}

// Numbers and dates of equal width are copied raw, then overwritten by their checked form. An
// error leaves the record partly filled.
void Converter::copyChecked(const void* from, void* to, LongText longText) const {
    copyIdentical(from, to);
    for (const Pair& pair : checked_)
        convert(pair.from, from, pair.to, to, longText);
}

} // namespace zemra::dbf
