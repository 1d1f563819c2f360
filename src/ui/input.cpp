#include "ui/input.h"

#include "dbf/codec.h"

namespace zemra::ui {

bool Input::accepts(const QString& text) const {
    return text.size() <= length && dbf::textFits(text, length) && (!pattern || pattern->match(text).hasMatch());
}

Input capitals(int length) {
    return {.length = length, .capitals = true};
}

Input asTyped(int length) {
    return {.length = length};
}

Input digits(int length) {
    return {.length = length, .pattern = QRegularExpression("^[0-9]*$"), .numeric = true};
}

Input signedDigits(int length) {
    return {
        .length = length + 1, .pattern = QRegularExpression(QString("^-?[0-9]{0,%1}$").arg(length)), .numeric = true};
}

InputLine::InputLine(QWidget* parent, Input input) : QLineEdit(parent) {
    setInput(std::move(input));
    setShownLength(input_.length);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &InputLine::admit);
}

void InputLine::setInput(Input input) {
    input_ = std::move(input);
    setAlignment((input_.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void InputLine::setText(const QString& text) {
    admitted_ = text;
    refused_.clear();
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void InputLine::admit(const QString& edited) {
    // An edit leaves the caret after what it put in, so the rest is old text, and so is the common beginning.
    const QString after = edited.sliced(cursorPosition());
    const QStringView upToCaret = QStringView(edited).first(cursorPosition());
    const QStringView old = QStringView(admitted_).first(std::max<qsizetype>(0, admitted_.size() - after.size()));
    const auto [fresh, replaced] = std::ranges::mismatch(upToCaret, old);
    const qsizetype start = fresh - upToCaret.begin();
    if (start != refusedAt_ || fresh == upToCaret.end() || replaced != old.end())
        refused_.clear();

    QString before = upToCaret.first(start).toString();
    // A name is taken a whole letter at a time, so that what does not fit never leaves half a conjunct, nor a sign to
    // fall onto another letter. Typed, a letter comes a key at a time: the signs after one refused go with it.
    for (const QStringView whole : dbf::wholeLetters(upToCaret.sliced(start))) {
        QString letter;
        for (const char32_t code : whole.toUcs4())
            if (QChar::category(code) != QChar::Other_Control) {
                const char32_t shown = input_.capitals ? QChar::toUpper(code) : code;
                letter += QString::fromUcs4(&shown, 1);
            }
        if (letter.isEmpty())
            continue;
        if (!refused_.isEmpty() && dbf::wholeLetters(refused_ + letter).size() == 1) {
            refused_ += letter;
            continue;
        }
        refused_.clear();
        if (input_.accepts(before + letter + after)) {
            before += letter;
        } else if (!input_.separator.isNull() && input_.accepts(before + input_.separator + letter + after)) {
            before += input_.separator + letter;
        } else {
            refused_ = letter;
            refusedAt_ = before.size();
        }
    }
    admitted_ = before + after;
    if (admitted_ != edited) {
        QLineEdit::setText(admitted_);
        setCursorPosition(int(before.size()));
    }
}

int InputLine::widthFor(int characters) const {
    // A short code may be all wide letters; a long name never is.
    const int wide = input_.pattern ? 0 : std::min(characters, 4);
    return 16 + wide * 12 + (characters - wide) * (input_.pattern ? 8 : 9);
}

void InputLine::setShownLength(int characters) {
    shownLength_ = characters;
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    updateGeometry();
}

QSize InputLine::sizeHint() const {
    return {widthFor(shownLength_), QLineEdit::sizeHint().height()};
}

QSize InputLine::minimumSizeHint() const {
    return {widthFor(std::min(shownLength_, 12)), QLineEdit::minimumSizeHint().height()};
}

} // namespace zemra::ui
