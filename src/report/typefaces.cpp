#include "report/typefaces.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <array>

namespace zemra::report {

QStringList familiesOf(bool serif) {
    static constexpr std::array scripts{"Devanagari", "Gujarati", "Gurmukhi", "Bengali",  "Oriya",
                                        "Tamil",      "Telugu",   "Kannada",  "Malayalam"};
    const QString face = serif ? "Noto Serif" : "Noto Sans";
    QStringList families{face};
    for (const char* script : scripts)
        families << face + ' ' + script;
    // A script with no serif face of its own (Oriya) takes the sans one.
    if (serif)
        for (const char* script : scripts)
            families << QString("Noto Sans ") + script;
    return families;
}

struct Typefaces::Face {
    explicit Face(const QFont& chosen) : font(chosen), metrics(chosen) {}

    QFont font;
    QFontMetricsF metrics;
    std::array<double, 128> advances{};
};

Typefaces::Typefaces() = default;
Typefaces::~Typefaces() = default;

Typefaces::Face& Typefaces::face(const Style& style) {
    constexpr double millimetresPerPoint = 25.4 / 72;
    const int size = qRound(style.size * millimetresPerPoint * unitsPerMillimetre);
    auto& known = faces_[size << 3 | int(style.bold) << 2 | int(style.italic) << 1 | int(style.serif)];
    if (!known) {
        QFont font;
        font.setFamilies(familiesOf(style.serif));
        font.setStyleHint(style.serif ? QFont::Serif : QFont::SansSerif);
        font.setPixelSize(size);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        // Without hinting and kerning a line is as wide as its letters, at any zoom and on any printer.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        // Any spacing at all turns off Latin ligatures, which would hide "Certificate" from a search of the PDF.
        font.setLetterSpacing(QFont::PercentageSpacing, 100);
        known = std::make_unique<Face>(font);
    }
    return *known;
}

const QFont& Typefaces::font(const Style& style) {
    return face(style).font;
}

double Typefaces::width(QStringView line, const Style& style) {
    Face& chosen = face(style);
    double units = 0;
    for (const QChar letter : line) {
        if (letter.unicode() >= chosen.advances.size())
            return chosen.metrics.horizontalAdvance(line.toString()) / unitsPerMillimetre;
        double& advance = chosen.advances[letter.unicode()];
        if (advance == 0)
            advance = chosen.metrics.horizontalAdvance(letter);
        units += advance;
    }
    return units / unitsPerMillimetre;
}

QList<QStringView> Typefaces::wrap(QStringView text, const Style& style, double width) {
    QList<QStringView> lines;
    for (QStringView rest : text.tokenize(u'\n')) {
        while (this->width(rest, style) > width) {
            qsizetype end = rest.lastIndexOf(u' ');
            while (end > 0 && this->width(rest.first(end), style) > width)
                end = rest.lastIndexOf(u' ', end - 1);
            if (end <= 0) {
                QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, rest);
                end = characters.toNextBoundary();
                for (qsizetype next = 0;
                     (next = characters.toNextBoundary()) > 0 && this->width(rest.first(next), style) <= width;)
                    end = next;
            }
            if (end <= 0 || end == rest.size())
                break;
            lines << rest.first(end);
            rest = rest.sliced(end).trimmed();
        }
        lines << rest;
    }
    return lines;
}

int Typefaces::lineCount(QStringView text, const Style& style, double width) {
    if (!text.contains(u'\n') && this->width(text, style) <= width)
        return 1;
    return int(wrap(text, style, width).size());
}

double Typefaces::widestWord(QStringView text, const Style& style) {
    double widest = 0;
    for (const QStringView line : text.tokenize(u'\n'))
        for (const QStringView word : line.tokenize(u' '))
            widest = std::max(widest, width(word, style));
    return widest;
}

} // namespace zemra::report
