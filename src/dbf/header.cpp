/*
 * Reads and writes the beginning of a table: a first block, a block of the same size for each
 * field, then an end mark. Parsing builds the layout from the field blocks and holds it against
 * the declared lengths and the size of the file. Writing goes the other way and takes the date and
 * the record count from stamp(), which also serves alone when only those change.
 */
#include "dbf/header.h"

#include "dbf/error.h"

#include <QtEndian>

#include <limits>

namespace zemra::dbf {
namespace {

constexpr char versionWritten = 0x30;
constexpr char versionPlain = 0x03;
constexpr char westernCodePage = 0x03;
constexpr char endOfFields = 0x0D;
constexpr size_t blockSize = 32;
constexpr size_t reservedTail = 263;
constexpr size_t nameSize = 11;

// Offsets in the first block, and in the block of a field.
constexpr size_t recordsAt = 4, lengthAt = 8, strideAt = 10, codePageAt = 29;
constexpr size_t typeAt = 11, displacementAt = 12, widthAt = 16, decimalsAt = 17;

FieldInfo parseField(std::string_view block) {
    const std::string_view name = block.substr(0, std::min(block.find('\0'), nameSize));
    return {.name = QByteArray(name.data(), std::ssize(name)).trimmed().toLower().toStdString(),
            .type = block[typeAt] == 'F' ? 'N' : block[typeAt],
            .width = static_cast<unsigned char>(block[widthAt]),
            .decimals = static_cast<unsigned char>(block[decimalsAt])};
}

} // namespace

Header Header::ofEmptyTable(const Layout& layout) {
    // Three fields give 32 * (1 + 3) + 1 + 263 = 392 bytes, the 1 being the end mark.
    return {layout, blockSize * (1 + layout.fields().size()) + 1 + reservedTail, 0};
}

Header Header::parse(std::string_view file, int64_t fileSize) {
    if (file.size() <= blockSize || (file[0] != versionWritten && file[0] != versionPlain))
        throw Error("It is not a DBF table.");
    Header header{.length = qFromLittleEndian<uint16_t>(&file[lengthAt]),
                  .records = qFromLittleEndian<uint32_t>(&file[recordsAt])};
    // From here on every offset below the declared length lies within the bytes at hand.
    if (header.length > file.size())
        throw Error("It is cut short.");

    size_t at = blockSize;
    for (; at + blockSize < header.length && file[at] != endOfFields; at += blockSize)
        header.layout.add(parseField(file.substr(at, blockSize)));
    // Field widths of 10 and 8 need a declared stride of 19, as the deletion mark takes a byte
    // too.
    if (at >= header.length || file[at] != endOfFields || header.layout.width() == 0
        || header.stride() != qFromLittleEndian<uint16_t>(&file[strideAt]))
        throw Error("It is not a DBF table: its list of fields is damaged.");
    if (header.offsetOf(header.records) > fileSize)
        throw Error("It is cut short.");
    return header;
}

std::string Header::stamp(QDate today) const {
    if (records > std::numeric_limits<uint32_t>::max())
        throw Error("A table cannot hold so many rows.");
    // One byte holds the year, so 2025 is stored as 125.
    std::string bytes{char(today.year() - 1900), char(today.month()), char(today.day()), 0, 0, 0, 0};
    qToLittleEndian<uint32_t>(records, &bytes[recordsAt - stampOffset]);
    return bytes;
}

std::string Header::bytes(QDate today) const {
    std::string bytes = versionWritten + stamp(today);
    // Fills the rest with zeros, which also end the names that are shorter than their place.
    bytes.resize(length);
    qToLittleEndian<uint16_t>(length, &bytes[lengthAt]);
    qToLittleEndian<uint16_t>(stride(), &bytes[strideAt]);
    bytes[codePageAt] = westernCodePage;

    char* block = &bytes[blockSize];
    for (const FieldInfo& field : layout.fields()) {
        std::ranges::copy(QByteArray::fromStdString(field.name).toUpper(), block);
        block[typeAt] = field.type;
        // Counted from the deletion mark, so the first field stands at 1.
        qToLittleEndian<uint32_t>(field.offset + 1, block + displacementAt);
        block[widthAt] = char(field.width);
        block[decimalsAt] = char(field.decimals);
        block += blockSize;
    }
    *block = endOfFields;
    return bytes;
}

} // namespace zemra::dbf
