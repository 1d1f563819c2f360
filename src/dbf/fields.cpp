/*
 * Turns an amount into text and words the two errors of the field templates, one for stored bytes
 * that cannot be read and one for a value that does not fit.
 */
#include "dbf/fields.h"

#include "dbf/error.h"

namespace zemra::dbf {

QString Hundredths::str() const {
    std::array<char, 24> digits{};
    writeNumber(count, 2, digits);
    return QString::fromLatin1(digits.data(), digits.size()).trimmed();
}

void throwDamaged(std::string_view field, std::string_view stored) {
    throw Error(QString("The field %1 holds the damaged value \"%2\".").arg(readText(field), readText(stored)));
}

void throwTooLarge(std::string_view field, const QString& value) {
    throw Error(QString("The value %1 does not fit the field %2.").arg(value, readText(field)));
}

} // namespace zemra::dbf
