/*
 * Converts between the bytes of a field and Qt's text, numbers, dates and moments. Text of
 * printable ASCII is copied as it stands; other text goes through expand and compress, which use
 * ICU's SCSU converter of the current thread. Cuts are made on whole letters, and the text is
 * encoded again after each cut, since its size in bytes cannot be told from its length. The number
 * and date readers return nothing for damaged bytes, so that a caller can tell these from a blank
 * field.
 */
#include "dbf/codec.h"

#include "dbf/error.h"

#include <QCalendar>
#include <QTextBoundaryFinder>
#include <QThreadStorage>
#include <QtEndian>
#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <memory>

namespace zemra::dbf {
namespace {

// In SCSU's two-byte mode this byte returns to single bytes; in single-byte mode it would be a
// letter, so compress adds it only after a test.
constexpr char backToSingleBytes = '\xE0';
constexpr uint32_t millisecondsInDay = 86'400'000;

// Control codes are left out because SCSU uses many of them as commands; a text with a tab in it
// therefore goes through the converter.
constexpr bool isPlain(char32_t code) {
    return code >= 0x20 && code < 0x7F;
}

bool isPlain(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return isPlain(static_cast<unsigned char>(byte)); });
}

bool isPlain(QStringView text) {
    return std::ranges::all_of(text, [](QChar letter) { return isPlain(letter.unicode()); });
}

QStringView withoutTrailingBlanks(QStringView text) {
    while (text.endsWith(u' ') || text.endsWith(QChar::Null))
        text.chop(1);
    return text;
}

// A converter for each thread, for threads that share one would wait on each other. Qt closes it as the thread
// ends: one in C++'s thread-local storage would be closed by MinGW's runtime after it has freed that storage.
class Scsu {
public:
    Scsu() {
        UErrorCode status = U_ZERO_ERROR;
        // On failure this returns null, and the error is raised at the first use rather than here.
        converter_ = ucnv_open("SCSU", &status);
    }
    ~Scsu() {
        if (converter_)
            ucnv_close(converter_);
    }
    // A copy would close the same converter twice.
    Scsu(const Scsu&) = delete;
    Scsu& operator=(const Scsu&) = delete;

    template <typename Use>
    auto operator()(Use use) {
        if (!converter_)
            throw Error("The text converter (SCSU) is not installed.");
        return use(converter_);
    }

private:
    UConverter* converter_ = nullptr;
};

Scsu& scsu() {
    static QThreadStorage<Scsu*> perThread;
    if (!perThread.hasLocalData())
        perThread.setLocalData(new Scsu);
    return *perThread.localData();
}

QString expand(std::string_view bytes) {
    // One SCSU byte can stand for a character beyond U+FFFF, which takes two UTF-16 units: hence
    // twice the bytes.
    QString text(static_cast<qsizetype>(bytes.size() * 2 + 1), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int length = scsu()([&](UConverter* converter) {
        // ICU resets the converter at the start of this call, so no state of the previous field
        // leaks into this one.
        return ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), int(text.size()), bytes.data(),
                             int(bytes.size()), &status);
    });
    // Bytes that ICU fails to convert become a single replacement character, not an exception, so
    // the row can still be read.
    if (U_FAILURE(status))
        return QChar(QChar::ReplacementCharacter);
    text.truncate(length);
    return text;
}

// Whether the bytes end in two-byte mode is found by decoding them with two blanks added: in that
// mode the pair 20 20 reads as the one character U+2020, and the text does not end in a blank.
std::string compress(QStringView text) {
    std::string bytes(text.size() * 4 + 8, '\0');
    UErrorCode status = U_ZERO_ERROR;
    bytes.resize(scsu()([&](UConverter* converter) {
        return ucnv_fromUChars(converter, bytes.data(), int(bytes.size()), text.utf16(), int(text.size()), &status);
    }));
    // The blanks that pad the field must read as blanks, which they do not in SCSU's two-byte mode.
    if (!expand(bytes + "  ").endsWith(u' '))
        bytes += backToSingleBytes;
    return bytes;
}

// The bytes must fit the field: nothing is checked here, and a longer text would be written past
// its end.
void pad(std::string_view bytes, std::span<char> field) {
    std::copy(bytes.begin(), bytes.end(), field.begin());
    std::fill(field.begin() + std::ssize(bytes), field.end(), ' ');
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// Blanks and then digits: nearly every number in the tables.
std::optional<int64_t> readPlainDigits(std::string_view stored) {
    // A wider field is left to the general reader, as is anything but blanks and then digits: "
    // 42" gives 42 and a blank field 0, but "42  " and "-5" give nothing here.
    if (stored.size() > 9)
        return std::nullopt;
    auto at = stored.begin();
    while (at != stored.end() && *at == ' ')
        ++at;
    int64_t value = 0;
    for (; at != stored.end() && isDigit(*at); ++at)
        value = value * 10 + (*at - '0');
    return at == stored.end() ? std::optional(value) : std::nullopt;
}

// Needs at > 0, as codeAt needs at < text.size(). A surrogate without its partner is returned as
// it is.
char32_t codeBefore(QStringView text, qsizetype at) {
    const QChar last = text[at - 1];
    return last.isLowSurrogate() && at > 1 && text[at - 2].isHighSurrogate()
               ? QChar::surrogateToUcs4(text[at - 2], last)
               : last.unicode();
}

char32_t codeAt(QStringView text, qsizetype at) {
    const QChar first = text[at];
    return first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()
               ? QChar::surrogateToUcs4(first, text[at + 1])
               : first.unicode();
}

// Qt's letter boundaries part some letters (Telugu LLLA, Malayalam NNNA, the vocalic RR signs, Malayalam's vertical
// bar and circular viramas) from their signs, so these rules hold whatever Qt says. A virama (combining class 9), a
// zero-width joiner and Malayalam's dot reph join the letter after them; a virama followed by a zero-width non-joiner
// is shown as written, a visible virama, and may end what is kept. Marks and the joiners go with the letter before.
bool isBetweenLetters(QStringView text, qsizetype at) {
    constexpr char32_t joiner = 0x200D, nonJoiner = 0x200C, dotReph = 0x0D4E;
    const char32_t before = codeBefore(text, at), after = codeAt(text, at);
    const auto kind = QChar::category(after);
    return QChar::combiningClass(before) != 9 && before != joiner && before != dotReph && kind != QChar::Mark_NonSpacing
           && kind != QChar::Mark_SpacingCombining && kind != QChar::Mark_Enclosing && after != joiner
           && after != nonJoiner;
}

} // namespace

// The stripped bytes serve only for the plain case. U+4E20, for one, can be stored with 20 as its
// last byte, which stripping would take for padding.
QString readText(std::string_view stored) {
    const std::string_view bytes = withoutPadding(stored);
    if (isPlain(bytes))
        return QString::fromLatin1(bytes.data(), std::ssize(bytes));
    // The padding is expanded too: a blank's byte may be the second half of the last character.
    QString text = expand(stored);
    text.truncate(withoutTrailingBlanks(text).size());
    return text;
}

bool textEquals(std::string_view stored, QStringView text) {
    // Scans come here for every row, so plain text is settled in one pass, mostly at its first byte.
    for (qsizetype at = 0; at < std::ssize(stored); ++at) {
        const auto byte = static_cast<unsigned char>(stored[at]);
        if (!isPlain(byte))
            return readText(stored) == withoutTrailingBlanks(text);
        // Past the end of the text only blanks may follow: "AB" equals a stored "AB  ".
        if (byte != (at < text.size() ? text[at].unicode() : u' '))
            return false;
    }
    // The field's bytes all matched, so a longer text is equal only if the rest of it is blanks.
    return withoutTrailingBlanks(text).size() <= std::ssize(stored);
}

// Trailing blanks are dropped first, since they could not be told from padding when read back. An
// empty text gives no bytes.
std::string encodeText(QStringView text) {
    text = withoutTrailingBlanks(text);
    if (!isPlain(text))
        return compress(text);
    std::string bytes(text.size(), ' ');
    std::ranges::transform(text, bytes.begin(), &QChar::toLatin1);
    return bytes;
}

bool textFits(QStringView text, size_t width) {
    return encodeText(text).size() <= width;
}

QStringView cutBetweenCharacters(QStringView text, qsizetype length) {
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // As length is below the text's size here, the position is inside the text, which
    // isBetweenLetters needs. A negative length counts as 0.
    characters.setPosition(std::max<qsizetype>(length, 0));
    qsizetype at = characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
    while (at > 0 && !isBetweenLetters(text, at))
        at = characters.toPreviousBoundary();
    return text.first(std::max<qsizetype>(at, 0));
}

// A boundary of Qt's that isBetweenLetters rejects is passed over, so the pieces on both sides of
// it stay one letter. The pieces are views into the text, in order and without gaps, and must not
// outlive it.
std::vector<QStringView> wholeLetters(QStringView text) {
    std::vector<QStringView> letters;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0 && at < text.size(); at = characters.toNextBoundary())
        if (isBetweenLetters(text, at)) {
            letters.push_back(text.sliced(start, at - start));
            start = at;
        }
    if (start < text.size())
        letters.push_back(text.sliced(start));
    return letters;
}

bool writeText(QStringView text, std::span<char> field) {
    std::string bytes = encodeText(text);
    const bool whole = bytes.size() <= field.size();
    // Each turn asks for at least one code unit less than was kept, so the loop ends, at the
    // latest with an empty text of no bytes.
    for (QStringView kept = text; bytes.size() > field.size();)
        bytes = encodeText(kept = cutBetweenCharacters(text, kept.size() - 1));
    pad(bytes, field);
    return whole;
}

bool copyText(std::string_view stored, std::span<char> field) {
    if (stored.size() <= field.size()) {
        pad(stored, field);
        return true;
    }
    const std::string_view bytes = withoutPadding(stored);
    const std::string_view head = stored.substr(0, field.size());
    // Cutting the bytes is right only if the head still reads the same; otherwise the text is
    // decoded, cut between letters and encoded anew.
    if (!isPlain(bytes) && readText(head) != readText(stored))
        return writeText(readText(stored), field);
    pad(head, field);
    // True if only padding was lost: "AB    " goes whole into four bytes, "ABCDEF" does not.
    return bytes.size() <= field.size();
}

std::optional<int64_t> readNumber(std::string_view stored, int decimals) {
    constexpr int64_t largest = 1'000'000'000'000'000;
    if (const auto usual = decimals == 0 ? readPlainDigits(stored) : std::nullopt)
        return usual;
    stored = withoutPadding(stored);
    stored.remove_prefix(std::min(stored.find_first_not_of(' '), stored.size()));
    if (stored.empty())
        return 0;
    const bool negative = stored.front() == '-';
    if (negative || stored.front() == '+')
        stored.remove_prefix(1);

    int64_t value = 0;
    bool afterPoint = false;
    bool anyDigit = false;
    for (const char byte : stored) {
        if (byte == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        // Testing before the next digit is added keeps the value below 10^16, far from overflow. A
        // second point, or a blank among the digits, also ends here.
        if (!isDigit(byte) || value >= largest)
            return std::nullopt;
        anyDigit = true;
        // Once the decimals are used up only zeros may follow: with two decimals "1.250" is 125,
        // while "1.255" is nothing.
        if (afterPoint && decimals == 0) {
            if (byte != '0')
                return std::nullopt;
            continue;
        }
        value = value * 10 + (byte - '0');
        decimals -= afterPoint ? 1 : 0;
    }
    // Decimals that are not written count as zeros: "1.5" with two decimals becomes 150.
    for (; decimals > 0 && value < largest; --decimals)
        value *= 10;
    // A sign or a point alone is no number, and decimals are left over if scaling reached the
    // limit.
    if (!anyDigit || decimals > 0)
        return std::nullopt;
    return negative ? -value : value;
}

bool writeNumber(int64_t scaled, int decimals, std::span<char> field) {
    std::array<char, 32> buffer{};
    size_t first = buffer.size();
    // Negating as unsigned also holds for the lowest int64_t, whose positive does not fit the
    // signed type.
    uint64_t rest = scaled < 0 ? 0 - uint64_t(scaled) : uint64_t(scaled);
    // Digits are made from the last to the first, and at least decimals + 1 of them: 5 with two
    // decimals becomes "0.05".
    for (int place = 0; rest > 0 || place <= decimals; ++place, rest /= 10) {
        if (place == decimals && place > 0)
            buffer[--first] = '.';
        buffer[--first] = char('0' + rest % 10);
    }
    if (scaled < 0)
        buffer[--first] = '-';

    std::string_view text(&buffer[first], buffer.size() - first);
    // The last zero takes the point with it: for a field of three, "12.00" becomes "12.0" and then
    // "12".
    for (; text.size() > field.size() && decimals > 0 && text.back() == '0'; --decimals)
        text.remove_suffix(decimals == 1 ? 2 : 1);
    // The field is still untouched at this point, so a failure leaves its old bytes.
    if (text.size() > field.size())
        return false;
    std::ranges::copy(text, std::fill_n(field.begin(), field.size() - text.size(), ' '));
    return true;
}

std::optional<QDate> readDate(std::string_view stored) {
    if (withoutPadding(stored).empty() || stored == "00000000")
        return QDate();
    if (stored.size() != 8 || !std::ranges::all_of(stored, isDigit))
        return std::nullopt;
    const int digits = int(readNumber(stored, 0).value_or(0));
    // 20250731 splits into 2025, 7 and 31; a day that the calendar lacks, such as 30 February, is
    // damage and not a blank.
    const QDate date(digits / 10000, digits / 100 % 100, digits % 100);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool writeDate(QDate date, std::span<char> field) {
    if (!date.isValid()) {
        pad({}, field);
        return true;
    }
    const auto [year, month, day] = QCalendar().partsFromDate(date);
    if (year < 1 || !writeNumber(int64_t(year) * 10000 + int64_t(month) * 100 + day, 0, field))
        return false;
    // writeNumber pads on the left with blanks, which a year below 1000 would leave in the date: "
    // 9870731" becomes "09870731".
    std::ranges::replace(field, ' ', '0');
    return true;
}

std::optional<QDateTime> readDateTime(std::string_view stored) {
    if (stored.size() != 8)
        return std::nullopt;
    const auto julianDay = qFromLittleEndian<uint32_t>(stored.data());
    const auto milliseconds = qFromLittleEndian<uint32_t>(stored.data() + 4);
    // Both zeros and blanks stand for no moment. The blanks must be caught here, for as a number
    // they would be a day out of range.
    if (julianDay == 0 || withoutPadding(stored).empty())
        return QDateTime();
    const QDate date = QDate::fromJulianDay(julianDay);
    if (date.year() < 1 || date.year() > 9999 || milliseconds >= millisecondsInDay)
        return std::nullopt;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds)));
}

void writeDateTime(const QDateTime& moment, std::span<char> field) {
    const bool blank = moment.isNull();
    // A null moment is written as eight zero bytes, which readDateTime reads back as null. The
    // field must have room for eight bytes.
    qToLittleEndian<uint32_t>(blank ? 0 : moment.date().toJulianDay(), field.data());
    qToLittleEndian<uint32_t>(blank ? 0 : moment.time().msecsSinceStartOfDay(), field.data() + 4);
}

} // namespace zemra::dbf
