#include "report/typefaces.h"

#include "dbf/codec.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <unordered_map>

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

namespace {

struct WordHash {
    using is_transparent = void;
    size_t operator()(QStringView word) const { return qHash(word); }
};

bool isAscii(QStringView text) {
    return std::ranges::all_of(text, [](QChar letter) { return letter.unicode() < 128; });
}

} // namespace

struct Typefaces::Face {
    explicit Face(const QFont& chosen) : font(chosen), metrics(chosen) {}

    QFont font;
    QFontMetricsF metrics;
    std::array<double, 128> advances{};
    std::unordered_map<QString, double, WordHash, std::equal_to<>> words;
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

int Typefaces::wrapLine(QStringView rest, const Style& style, double width, QList<QStringView>* lines) {
    int count = 1;
    for (; this->width(rest, style) > width; ++count) {
        qsizetype end = rest.lastIndexOf(u' ');
        while (end > 0 && this->width(rest.first(end), style) > width)
            end = rest.lastIndexOf(u' ', end - 1);
        if (end <= 0) {
            // As many whole letters as fit, and at least one.
            end = 0;
            for (qsizetype length = 1; length <= rest.size(); ++length) {
                const qsizetype next = dbf::cutBetweenCharacters(rest, length).size();
                if (next == end)
                    continue;
                if (end > 0 && this->width(rest.first(next), style) > width)
                    break;
                end = next;
            }
        }
        if (end <= 0 || end == rest.size())
            break;
        if (lines)
            *lines << rest.first(end);
        rest = rest.sliced(end).trimmed();
    }
    if (lines)
        *lines << rest;
    return count;
}

QList<QStringView> Typefaces::wrap(QStringView text, const Style& style, double width) {
    QList<QStringView> lines;
    for (const QStringView line : text.tokenize(u'\n'))
        wrapLine(line, style, width, &lines);
    return lines;
}

int Typefaces::lineCount(QStringView text, const Style& style, double width) {
    if (!text.contains(u'\n') && this->width(text, style) <= width)
        return 1;
    return int(wrap(text, style, width).size());
}

double Typefaces::wordWidth(QStringView word, const Style& style) {
    if (isAscii(word))
        return width(word, style);
    auto& known = face(style).words;
    auto found = known.find(word);
    if (found == known.end()) {
        // A bound on memory for a listing of endless distinct words; they are only measured again.
        if (known.size() > 50'000)
            known.clear();
        found = known.emplace(word.toString(), width(word, style)).first;
    }
    return found->second;
}

// A line wraps only after a word, and so into no more lines than its words if each of them fits one. That holds when
// spaces part the words and nothing else is blank, for wrapping trims whatever blanks begin a line.
int Typefaces::wordsIfEachFits(QStringView line, const Style& style, double width) {
    if (line.isEmpty() || line.front() == u' ' || line.back() == u' ')
        return 0;
    int words = 0;
    for (const QStringView word : line.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (std::ranges::any_of(word, [](QChar letter) { return letter.isSpace(); }) || wordWidth(word, style) > width)
            return 0;
        ++words;
    }
    return words;
}

int Typefaces::mostLines(QStringView text, const Style& style, double width) {
    int count = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        // A line in the Latin letters is measured in full at once; the bound is for the shaped scripts.
        const int words = isAscii(line) ? 0 : wordsIfEachFits(line, style, width);
        count += words > 0 ? words : wrapLine(line, style, width, nullptr);
    }
    return count;
}

double Typefaces::widestWord(QStringView text, const Style& style) {
    double widest = 0;
    for (const QStringView line : text.tokenize(u'\n'))
        for (const QStringView word : line.tokenize(u' '))
            widest = std::max(widest, width(word, style));
    return widest;
}

} // namespace zemra::report
