#include "data/scrambler.h"

#include <QStringList>

namespace zemra {
namespace {

// Stored passwords can be read only with the values that they were made with: never change these.
constexpr int addend = 47;
constexpr QChar separator = u'-';

constexpr int headLength = 5;
constexpr int tailLength = 2;

} // namespace

QString qvcrypt(const QString& gpassword, QTime time) {
    QString scrambled = time.toString("ss") + separator + time.toString("HH");
    int position = 0;
    for (const QChar letter : gpassword.trimmed())
        scrambled += QString::number(letter.unicode() + addend + ++position) + separator;
    return scrambled + time.toString("mm");
}

QString qvdecrypt(const QString& gpasswordc) {
    const QString scrambled = gpasswordc.trimmed();
    if (scrambled.size() < headLength + tailLength)
        return {};
    QStringList numbers = scrambled.sliced(headLength).chopped(tailLength).split(separator);
    numbers.removeLast(); // whatever follows the last separator

    QString password;
    for (const QString& number : numbers) {
        const qsizetype code = number.toUShort() - addend - (password.size() + 1);
        if (code <= 0)
            return {};
        password += QChar(char16_t(code));
    }
    return password;
}

} // namespace zemra
