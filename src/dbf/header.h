#pragma once

#include "dbf/layout.h"

namespace zemra::dbf {

inline constexpr char liveMark = ' ';
inline constexpr char deletedMark = '*';
inline constexpr char endOfFile = '\x1A';

// What the beginning of a DBF file says about the rest.
struct Header {
    static constexpr int64_t longest = 0xFFFF;
    static constexpr int64_t stampOffset = 1;
    static constexpr size_t stampSize = 7;

    Layout layout;
    size_t length = 0;
    size_t records = 0;

    size_t stride() const { return layout.width() + 1; }
    int64_t offsetOf(size_t record) const { return int64_t(length + record * stride()); }

    static Header ofEmptyTable(const Layout& layout);
    // Throws an Error that says why a file that begins so is no sound table.
    static Header parse(std::string_view file, int64_t fileSize);

    std::string bytes(QDate today) const;
    // The bytes from stampOffset on that change with every write: the date and the number of records.
    std::string stamp(QDate today) const;
};

} // namespace zemra::dbf
