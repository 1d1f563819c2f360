#include "report/typefaces.h"

#include <gmock/gmock.h>

namespace zemra::test {
namespace {

using namespace report;

// A listing leaves a row at its least height on the word of mostLines(), so it must never promise fewer lines than
// wrapping takes, least of all where a blank at either end or a word wider than the line tips the count.
TEST(Typefaces, NeverPromisesFewerLinesThanWrappingTakes) {
    Typefaces typefaces;
    const Style style{.size = 8.5};
    for (const QString text : {"विश्वनाथ ", " विश्वनाथ", "राम  श्याम\nசுப்பிரமணியன் सीता", "श्रीवास्तवश्रीवास्तव राम",
                               "राम\u00A0श्याम\tसीता", "\nராமலிங்கம்\n"}) {
        // Each width at which some part of the text just fits, or just does not.
        std::vector<double> widths;
        for (qsizetype from = 0; from < text.size(); ++from)
            for (qsizetype to = from + 1; to <= text.size(); ++to) {
                const double width = typefaces.width(QStringView(text).sliced(from, to - from), style);
                widths.insert(widths.end(), {std::nextafter(width, 0.0), width});
            }
        for (const double width : widths)
            ASSERT_GE(typefaces.mostLines(text, style, width), typefaces.lineCount(text, style, width))
                << text.toStdString() << " in " << width;
    }
}

// A word wider than its line breaks between whole letters, even those whose signs Qt parts from them.
TEST(Typefaces, BreaksAWordOnlyBetweenWholeLetters) {
    Typefaces typefaces;
    const Style style{.size = 8.5};
    const QString word = "అఴ్తఴ్తకఴ్తഩ്റകൄഩ്റകൄ";
    for (qsizetype length = 1; length < word.size(); ++length) {
        const double width = typefaces.width(QStringView(word).first(length), style);
        const QList<QStringView> lines = typefaces.wrap(word, style, width);
        QString joined;
        for (const QStringView line : lines) {
            SCOPED_TRACE(line.toString().toStdString() + " in " + std::to_string(width));
            EXPECT_NE(QChar::combiningClass(line.back().unicode()), 9);
            EXPECT_FALSE(line.front().isMark());
            joined += line;
        }
        EXPECT_EQ(joined, word);
    }
}

} // namespace
} // namespace zemra::test
