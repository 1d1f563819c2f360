#pragma once

#include <QColor>
#include <QStringList>

#include <map>
#include <memory>

class QFont;

namespace zemra::report {

// Pages are laid out in millimetres and painted in tenths of one, where whole font sizes are fine enough.
inline constexpr double unitsPerMillimetre = 10;

struct Style {
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool serif = false;
    Qt::Alignment align = Qt::AlignLeft; // vertically centred unless it says otherwise
    QColor colour = Qt::black;

    double lineHeight() const { return size * 0.46; }
};

// The families that all text is drawn in: the Latin face, then the Indian scripts' faces of the same design, so that
// no machine's own fonts stand in for a script and a page looks the same everywhere.
QStringList familiesOf(bool serif);

// Measures and breaks text, the same way for paginating and for painting, and quickly enough for a million cells.
class Typefaces {
public:
    Typefaces();
    ~Typefaces();

    const QFont& font(const Style& style);
    double width(QStringView line, const Style& style);
    // Breaks at line ends and between words, and inside a word only if it is wider than a line.
    QList<QStringView> wrap(QStringView text, const Style& style, double width);
    int lineCount(QStringView text, const Style& style, double width);
    // Never fewer than lineCount(), and found without shaping a regional line whose words each fit, which then takes
    // at most a line a word. A list measures in full only the rows that this lets grow past their least height.
    int mostLines(QStringView text, const Style& style, double width);
    double widestWord(QStringView text, const Style& style);

private:
    struct Face;
    Face& face(const Style& style);
    // Adds the lines to `lines` if it is given, and returns how many there are.
    int wrapLine(QStringView rest, const Style& style, double width, QList<QStringView>* lines);
    // Words of one script recur from row to row, and shaping them is the dear part of measuring.
    double wordWidth(QStringView word, const Style& style);
    int wordsIfEachFits(QStringView line, const Style& style, double width);

    std::map<int, std::unique_ptr<Face>> faces_;
};

} // namespace zemra::report
