#pragma once

// Result sets: lists of rows, their orderings and lookups by key. Rows stay where they are, in a mapped file or a
// vector, and a list keeps that place alive.

#include "dbf/fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zemra::dbf {

// What a member or a function of a row is compared by.
template <class Key, class Row>
auto valueOf(const Key& key, const Row& row) {
    using Result = std::invoke_result_t<const Key&, const Row&>;
    if constexpr (!AnyField<std::remove_cvref_t<Result>>)
        return std::invoke(key, row);
    else if constexpr (FieldOfType<std::remove_cvref_t<Result>, 'C'> && !std::is_reference_v<Result>)
        return std::string(std::invoke(key, row).view());
    else
        return std::invoke(key, row).value();
}

// How rows compare in one key. Its distinct values are numbered as they first appear.
struct Ranks {
    std::vector<uint32_t> valueOfRow;
    std::vector<uint32_t> valuesInOrder;
};

// The rows' positions in the order of the keys, the first key deciding. Rows that tie keep their order.
std::vector<uint32_t> orderOf(const std::vector<Ranks>& keys);

template <class Row>
class List {
public:
    using value_type = Row;
    using Pointers = std::vector<const Row*>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator(const Row* const* at = nullptr) : at_(at) {}
        const Row& operator*() const { return **at_; }
        const Row* operator->() const { return *at_; }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) { return at_++; }
        bool operator==(const const_iterator&) const = default;

    private:
        const Row* const* at_;
    };

    List() = default;
    List(std::vector<Row> rows) {
        auto owned = std::make_shared<const std::vector<Row>>(std::move(rows));
        Pointers pointers;
        pointers.reserve(owned->size());
        for (const Row& row : *owned)
            pointers.push_back(&row);
        *this = List(std::move(owned), std::move(pointers));
    }
    List(std::shared_ptr<const void> owner, Pointers pointers)
        : shared_(std::make_shared<const Shared>(Shared{std::move(owner), std::move(pointers)})),
          rows_(shared_->pointers) {}

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const Row& operator[](size_t position) const { return *rows_[position]; }
    const Row& front() const { return *rows_.front(); }
    const_iterator begin() const { return rows_.data(); }
    const_iterator end() const { return rows_.data() + rows_.size(); }
    std::vector<Row> copies() const { return {begin(), end()}; }

    List slice(size_t first, size_t count) const {
        List part = *this;
        part.rows_ = rows_.subspan(first, std::min(count, size() - first));
        return part;
    }

    // Other rows from the same place as these.
    List holding(Pointers pointers) const { return {shared_ ? shared_->owner : nullptr, std::move(pointers)}; }

    template <class Test>
    List where(Test test) const {
        Pointers kept;
        for (const Row* row : rows_)
            if (test(*row))
                kept.push_back(row);
        return holding(std::move(kept));
    }

    // Keys are members or functions of a row. Rows that tie keep their order.
    template <class... Keys>
    List orderedBy(Keys... keys) const {
        const auto keyOf = [&](const Row& row) { return std::tuple(valueOf(keys, row)...); };
        if (std::is_sorted(begin(), end(), [&](const Row& a, const Row& b) { return keyOf(a) < keyOf(b); }))
            return *this;
        const std::vector<Ranks> ranks{ranksBy(keys)...};
        Pointers ordered;
        ordered.reserve(size());
        for (const uint32_t position : orderOf(ranks))
            ordered.push_back(rows_[position]);
        return holding(std::move(ordered));
    }

    // The stretches of neighbouring rows that agree in the keys.
    template <class... Keys>
    std::vector<List> runsOf(Keys... keys) const {
        std::vector<List> runs;
        for (size_t first = 0, next = 1; first < size(); ++next)
            if (next == size() || ((valueOf(keys, *rows_[first]) != valueOf(keys, *rows_[next])) || ...)) {
                runs.push_back(slice(first, next - first));
                first = next;
            }
        return runs;
    }

    // A list of what `make` returns for each row.
    template <class Make>
    auto map(Make make) const {
        std::vector<std::remove_cvref_t<decltype(make(front()))>> made;
        made.reserve(size());
        for (const Row* row : rows_)
            made.push_back(make(*row));
        return List<typename decltype(made)::value_type>(std::move(made));
    }

private:
    struct Shared {
        std::shared_ptr<const void> owner;
        Pointers pointers;
    };

    // Each row is read once and in turn, which in a large table costs far less than reading it at every comparison.
    template <class Key>
    Ranks ranksBy(const Key& key) const {
        std::map<decltype(valueOf(key, front())), uint32_t> numbers;
        Ranks ranks;
        auto latest = numbers.end();
        for (const Row* row : rows_) {
            if (auto value = valueOf(key, *row); latest == numbers.end() || value != latest->first)
                latest = numbers.try_emplace(numbers.end(), std::move(value), uint32_t(numbers.size()));
            ranks.valueOfRow.push_back(latest->second);
        }
        for (const auto& [value, number] : numbers)
            ranks.valuesInOrder.push_back(number);
        return ranks;
    }

    std::shared_ptr<const Shared> shared_;
    std::span<const Row* const> rows_;
};

// Several values as one hash key. Text counts without its padding, so fields of different widths meet.
class Key {
public:
    template <class... Parts>
    const std::string& of(const Parts&... parts) {
        bytes_.clear();
        (add(parts), ...);
        return bytes_;
    }

private:
    void add(std::string_view text) { bytes_.append(withoutPadding(text)).push_back('\0'); }
    void add(const std::string& text) { add(std::string_view(text)); }
    void add(const char* text) { add(std::string_view(text)); }
    void add(const QString& text) { add(encodeText(text)); }
    void add(int64_t number) { add(std::to_string(number)); }
    void add(QDate date) { add(date.toJulianDay()); }
    void add(const AnyField auto& field) { add(field.value()); }

    std::string bytes_;
};

// Finds the first row with a key: Index courses(tables.coumst.all(), &tbcourse::coucode)
template <class Row>
class Index {
public:
    Index() = default;
    template <class... Keys>
    explicit Index(List<Row> rows, Keys... keys) : rows_(std::move(rows)) {
        first_.reserve(rows_.size());
        for (const Row& row : rows_)
            first_.try_emplace(key_.of(std::invoke(keys, row)...), &row);
    }

    template <class... Parts>
    const Row* find(const Parts&... parts) const {
        // Neighbouring rows mostly ask for the same key.
        if (const std::string& key = key_.of(parts...); key != latestKey_) {
            const auto found = first_.find(latestKey_ = key);
            latest_ = found == first_.end() ? nullptr : found->second;
        }
        return latest_;
    }

    // A left outer join: the blank row stands in for a missing one.
    template <class... Parts>
    const Row& operator()(const Parts&... parts) const {
        static const Row blank{};
        const Row* row = find(parts...);
        return row ? *row : blank;
    }

private:
    List<Row> rows_;
    std::unordered_map<std::string, const Row*> first_;
    mutable Key key_;
    mutable std::string latestKey_;
    mutable const Row* latest_ = nullptr;
};

// Finds all the rows with a key, in their order: Groups papers(tables.entran2.all(), &tbentran2::enid)
template <class Row>
class Groups {
public:
    Groups() = default;
    template <class... Keys>
    explicit Groups(const List<Row>& rows, Keys... keys) {
        std::vector<Place*> places;
        places.reserve(rows.size());
        // The rows of a key mostly stand together, and then need only one lookup.
        std::string latest;
        for (const Row& row : rows) {
            const std::string& key = key_.of(std::invoke(keys, row)...);
            places.push_back(key == latest ? places.back() : &places_[latest = key]);
            ++places.back()->count;
        }
        size_t next = 0;
        for (auto& [key, place] : places_)
            place.first = std::exchange(next, next + std::exchange(place.count, 0));
        typename List<Row>::Pointers grouped(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            grouped[places[i]->first + places[i]->count++] = &rows[i];
        rows_ = rows.holding(std::move(grouped));
    }

    template <class... Parts>
    List<Row> operator()(const Parts&... parts) const {
        const auto found = places_.find(key_.of(parts...));
        return found == places_.end() ? List<Row>() : rows_.slice(found->second.first, found->second.count);
    }

private:
    struct Place {
        size_t first = 0, count = 0;
    };

    List<Row> rows_;
    std::unordered_map<std::string, Place> places_;
    mutable Key key_;
};

} // namespace zemra::dbf
