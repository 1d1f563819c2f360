#pragma once

// How values are spelt in the bytes of a field. `stored` is always a field's whole width.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zemra::dbf {

inline std::string_view withoutPadding(std::string_view stored) {
    while (stored.ends_with("        "))
        stored.remove_suffix(8);
    while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\0'))
        stored.remove_suffix(1);
    return stored;
}

// Text is SCSU, so ASCII and Latin-1 stand byte for byte and an Indian script takes a byte a letter.
QString readText(std::string_view stored);
bool textEquals(std::string_view stored, QStringView text);
bool textFits(QStringView text, size_t width);
std::string encodeText(QStringView text);
// The longest beginning of `text` of at most `length` code units that ends between letters: never on a virama, and
// never before a mark of the letter it ends on, so that no letter loses its signs and no conjunct is split. Empty if
// the first letter is longer. Every cut of a text that may be regional goes through here.
QStringView cutBetweenCharacters(QStringView text, qsizetype length);
// The text in whole letters, as `cutBetweenCharacters` sees them: a box takes a pasted name a letter at a time.
std::vector<QStringView> wholeLetters(QStringView text);
// Both cut between characters what does not fit, and return false if they had to.
bool writeText(QStringView text, std::span<char> field);
bool copyText(std::string_view stored, std::span<char> field);

// Numbers are whole multiples of their last decimal place. A blank field reads as 0, a damaged one as nothing.
std::optional<int64_t> readNumber(std::string_view stored, int decimals);
// Trailing zero decimals give way to a large number; false if even that is not enough.
bool writeNumber(int64_t scaled, int decimals, std::span<char> field);

// A blank field reads as the null date, a damaged one as nothing.
std::optional<QDate> readDate(std::string_view stored);
bool writeDate(QDate date, std::span<char> field);
std::optional<QDateTime> readDateTime(std::string_view stored);
void writeDateTime(const QDateTime& moment, std::span<char> field);

} // namespace zemra::dbf
