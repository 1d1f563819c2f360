#pragma once

#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

namespace zemra::ui {

// What may be typed or pasted into a box or a cell.
struct Input {
    int length = 0; // the width of the field that will store it
    bool capitals = false;
    std::optional<QRegularExpression> pattern;
    QChar separator; // put in by itself where the pattern needs it
    bool numeric = false;

    bool accepts(const QString& text) const;
};

Input capitals(int length);
Input asTyped(int length);
Input digits(int length);
// For a cell whose rule must see a minus sign in order to refuse it.
Input signedDigits(int length);

// A line that takes only what its Input allows, and shows whole whatever the program puts into it.
class InputLine : public QLineEdit {
public:
    explicit InputLine(QWidget* parent, Input input = {});

    void setInput(Input input);
    void setText(const QString& text);
    // How many characters it has room for when the form has the space.
    void setShownLength(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void admit(const QString& edited);
    int widthFor(int characters) const;

    Input input_;
    QString admitted_;
    // The letter last refused and where it would have gone: the signs typed after it are its own, and would fall onto
    // the letter before.
    QString refused_;
    qsizetype refusedAt_ = -1;
    int shownLength_ = 0;
};

} // namespace zemra::ui
