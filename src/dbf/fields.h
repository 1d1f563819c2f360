#pragma once

// Typed fields. A field is exactly the bytes that the file holds, so a struct of fields is a record:
// it is read where it lies in the file, without copying, and starts out blank.

#include "dbf/codec.h"

#include <algorithm>
#include <array>
#include <compare>

namespace zemra::dbf {

template <size_t Size>
struct Name {
    static_assert(Size <= 11, "a field name has at most ten letters");
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, letters); }
    char letters[Size]{};
};

// An amount of money or a percentage, exact.
struct Hundredths {
    int64_t count = 0;

    QString str() const;
    Hundredths& operator+=(Hundredths other) {
        count += other.count;
        return *this;
    }
    auto operator<=>(const Hundredths&) const = default;
};

[[noreturn]] void throwDamaged(std::string_view field, std::string_view stored);
[[noreturn]] void throwTooLarge(std::string_view field, const QString& value);

template <Name FieldName, char Type, size_t Width, int Decimals = 0>
class Field {
public:
    static constexpr std::string_view name{FieldName.letters};
    static constexpr char type = Type;
    static constexpr size_t width = Width;
    static constexpr int decimals = Decimals;

    Field() { bytes_.fill(Type == 'T' ? '\0' : ' '); }
    std::string_view stored() const { return {bytes_.data(), Width}; }
    bool isBlank() const { return withoutPadding(stored()).empty(); }

protected:
    template <class Value>
    Value checked(std::optional<Value> value) const {
        if (!value)
            throwDamaged(name, stored());
        return *value;
    }

    std::array<char, Width> bytes_;
};

template <class T>
concept AnyField = requires(const T& field) {
    T::type;
    field.stored();
};

template <class T, char Type>
concept FieldOfType = AnyField<T> && T::type == Type;

// A longer text is cut to the field's width. Comparisons are exact but for trailing blanks.
template <Name FieldName, size_t Width>
class Text : public Field<FieldName, 'C', Width> {
public:
    Text() = default;
    Text(const QString& text) { writeText(text, this->bytes_); }
    Text(const char* text) : Text(QString::fromUtf8(text)) {}
    template <FieldOfType<'C'> Other>
    Text(const Other& other) {
        copyText(other.stored(), this->bytes_);
    }

    QString str() const { return readText(this->stored()); }
    // The stored bytes without padding: the cheap form for keys, orderings and prefixes.
    std::string_view view() const { return withoutPadding(this->stored()); }
    std::string_view value() const { return view(); }

    // An empty filter matches every row.
    bool matches(const QString& filter) const { return filter.isEmpty() || *this == filter; }
    bool operator==(const QString& text) const { return textEquals(this->stored(), text); }
    bool operator==(const char* ascii) const { return view() == ascii; }
    bool operator==(std::string_view bytes) const { return view() == bytes; }
    template <Name OtherName, size_t OtherWidth>
    bool operator==(const Text<OtherName, OtherWidth>& other) const {
        return view() == other.view();
    }
};

// A whole number. One that does not fit is an error.
template <Name FieldName, size_t Width>
class Number : public Field<FieldName, 'N', Width> {
    static_assert(Width <= 9);

public:
    Number() = default;
    Number(int64_t number) {
        if (!writeNumber(number, 0, this->bytes_))
            throwTooLarge(this->name, QString::number(number));
    }
    template <Name OtherName, size_t OtherWidth>
    Number(const Number<OtherName, OtherWidth>& other) : Number(other.value()) {}

    int value() const { return int(this->checked(readNumber(this->stored(), 0))); }
    operator int() const { return value(); }
};

// A number with two decimals.
template <Name FieldName, size_t Width>
class Decimal : public Field<FieldName, 'N', Width, 2> {
public:
    Decimal() = default;
    Decimal(Hundredths number) {
        if (!writeNumber(number.count, 2, this->bytes_))
            throwTooLarge(this->name, number.str());
    }

    Hundredths value() const { return {this->checked(readNumber(this->stored(), 2))}; }
};

template <Name FieldName>
class Date : public Field<FieldName, 'D', 8> {
public:
    Date() = default;
    Date(QDate date) {
        if (!writeDate(date, this->bytes_))
            throwTooLarge(this->name, QString::number(date.year()));
    }

    QDate value() const { return this->checked(readDate(this->stored())); }
};

template <Name FieldName>
class DateTime : public Field<FieldName, 'T', 8> {
public:
    DateTime() = default;
    DateTime(const QDateTime& moment) { writeDateTime(moment, this->bytes_); }

    QDateTime value() const { return this->checked(readDateTime(this->stored())); }
};

} // namespace zemra::dbf
