#pragma once

#include "dbf/fields.h"

#include <string>
#include <utility>
#include <vector>

namespace zemra::dbf {

struct FieldInfo {
    std::string name;
    char type = 'C';
    size_t width = 0;
    int decimals = 0;
    size_t offset = 0; // from the record's first field

    bool operator==(const FieldInfo&) const = default;
};

// The fields of a record in file order.
class Layout {
public:
    void add(FieldInfo field);
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* find(std::string_view name) const;
    size_t width() const { return width_; }
    bool operator==(const Layout&) const = default;

    // Layouts derived from this one: layoutOf<tbentran>().without(&tbentran::geresult)
    template <class... Fields, class... Rows>
    Layout without(Fields Rows::*... /*members*/) const {
        return filtered({Fields::name...}, false);
    }
    template <class... Fields, class... Rows>
    Layout only(Fields Rows::*... /*members*/) const {
        return filtered({Fields::name...}, true);
    }
    template <class Moved, class Row, class Anchor, class AnchorRow>
    Layout moving(Moved Row::* /*member*/, Anchor AnchorRow::* /*toStandAfter*/) const {
        return moved(Moved::name, Anchor::name);
    }

private:
    Layout filtered(std::initializer_list<std::string_view> names, bool keepNamed) const;
    Layout moved(std::string_view name, std::string_view after) const;

    std::vector<FieldInfo> fields_;
    size_t width_ = 0;
};

namespace detail {

template <class Row>
void describe(Layout& layout);

// Initialising a struct from probes tells each probe the type of the member, or the base, that it stands for.
struct Probe {
    Layout* layout;

    template <class Member>
    operator Member() const {
        if constexpr (AnyField<Member>)
            layout->add({std::string(Member::name), Member::type, Member::width, Member::decimals});
        else
            describe<Member>(*layout);
        return {};
    }
};

template <class Row, class... Probes>
void describeWith(Layout& layout, Probes... probes) {
    if constexpr (requires { Row{probes..., Probe{}}; })
        describeWith<Row>(layout, probes..., Probe{&layout});
    else
        static_cast<void>(Row{probes...});
}

template <class Row>
void describe(Layout& layout) {
    static_assert(std::is_aggregate_v<Row> && std::is_trivially_copyable_v<Row> && alignof(Row) == 1,
                  "a row is a struct of nothing but fields");
    describeWith<Row>(layout);
}

} // namespace detail

template <class Row>
const Layout& layoutOf() {
    static const Layout layout = [] {
        Layout fields;
        detail::describe<Row>(fields);
        return fields;
    }();
    return layout;
}

enum class LongText { Cut, Refuse };

// Copies the like-named fields from records of one layout to records of another.
class Converter {
public:
    Converter(const Layout& from, const Layout& to) : Converter(from, to, to) {}
    // Copies only those that `chosen` has too.
    Converter(const Layout& from, const Layout& to, const Layout& chosen);

    void copy(const void* from, void* to) const;
    // For records from outside: every value is read, and one that its new field cannot hold is an error.
    void copyChecked(const void* from, void* to, LongText longText) const;

private:
    struct Pair {
        FieldInfo from, to;
    };
    struct Run {
        size_t from, to, width;
    };

    void copyIdentical(const void* from, void* to) const;

    std::vector<Run> identical_;
    std::vector<Pair> differing_;
    std::vector<Pair> checked_; // all but the texts that keep their width
};

// Copies every field that the two rows have under one name.
template <class From, class To>
void copyFields(const From& from, To& to) {
    static const Converter converter(layoutOf<From>(), layoutOf<To>());
    converter.copy(&from, &to);
}

// A new row from the like-named fields of others; a later source overwrites an earlier one.
template <class To, class... From>
To rowFrom(const From&... sources) {
    To row{};
    (copyFields(sources, row), ...);
    return row;
}

// Copies a chosen set of fields: FieldCopier<tbentran>(layoutOf<tbentran>().without(&tbentran::seatno))
template <class From, class To = From>
class FieldCopier {
public:
    explicit FieldCopier(const Layout& chosen) : converter_(layoutOf<From>(), layoutOf<To>(), chosen) {}
    void operator()(const From& from, To& to) const { converter_.copy(&from, &to); }

private:
    Converter converter_;
};

} // namespace zemra::dbf
