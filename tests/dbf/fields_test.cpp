#include "support/test_office.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;

TEST(Text, KeepsAnyScriptAndCutsBetweenCharacters) {
    const QString devanagari = QString("कमल").repeated(13);
    const Text<"name", 40> full = devanagari;
    EXPECT_EQ(full.str(), devanagari);
    EXPECT_EQ((Text<"name", 6>("Zoë").stored()), "Zo\xEB   ");

    // The last two end in SCSU's two-byte mode, and in a byte that looks like padding.
    for (const QString text : {"", " A", "श्री. Rao", "தமிழ் ਪੰਜਾਬੀ", "😀", "漢字漢字", "a\u0120", "漢字\u4E20"}) {
        const Text<"name", 30> field = text;
        EXPECT_EQ(field.str(), text);
        EXPECT_TRUE(field == text + "  ");
        EXPECT_EQ((Text<"wider", 60>(field).view()), field.view());
        EXPECT_EQ((Text<"narrower", 24>(field).view()), field.view());
        EXPECT_EQ((Text<"narrower", 24>(field).str()), text);
    }

    EXPECT_EQ((Text<"name", 3>("ABCD").str()), "ABC");
    EXPECT_EQ((Text<"name", 4>("कमकि").str()), "कम");
    EXPECT_EQ((Text<"name", 4>(Text<"wider", 9>("कमकि")).str()), "कम");
    EXPECT_EQ((Text<"name", 3>("AB😀").str()), "AB");
}

// A conjunct goes whole or not at all, and a letter keeps its signs, in each script the fonts cover, whatever Qt's
// letter boundaries say: it parts Telugu LLLA, Malayalam NNNA, the vocalic RR signs and Malayalam's vertical bar and
// circular viramas from what they belong to.
TEST(Text, ACutNeverLeavesABareHalant) {
    struct Case {
        QString text;
        qsizetype length;
        QString kept;
    };
    // clang-format off
    const std::vector<Case> cases{
        // a cut after the virama, before the nukta, before the vowel sign
        {"अक्षक़ि", 3, "अ"}, {"अक्षक़ि", 5, "अक्ष"}, {"अक्षक़ि", 6, "अक्ष"}, // Devanagari
        {"অক্ষক়ি", 3, "অ"}, {"অক্ষক়ি", 5, "অক্ষ"}, {"অক্ষক়ি", 6, "অক্ষ"}, // Bengali
        {"ਅਕ੍ਸਕ਼ਿ", 3, "ਅ"}, {"ਅਕ੍ਸਕ਼ਿ", 5, "ਅਕ੍ਸ"}, {"ਅਕ੍ਸਕ਼ਿ", 6, "ਅਕ੍ਸ"}, // Gurmukhi
        {"અક્ષક઼િ", 3, "અ"}, {"અક્ષક઼િ", 5, "અક્ષ"}, {"અક્ષક઼િ", 6, "અક્ષ"}, // Gujarati
        {"ଅକ୍ଷକ଼ି", 3, "ଅ"}, {"ଅକ୍ଷକ଼ି", 5, "ଅକ୍ଷ"}, {"ଅକ୍ଷକ଼ି", 6, "ଅକ୍ଷ"}, // Oriya
        {"அக்ஷகொ", 3, "அ"}, {"அக்ஷகொ", 5, "அக்ஷ"}, {"அக்கா", 3, "அ"},      // Tamil
        {"అక్షకి", 3, "అ"}, {"అక్షకి", 5, "అక్ష"}, {"అక్షకం", 5, "అక్ష"},      // Telugu
        {"ಅಕ್ಷಕ಼ಿ", 3, "ಅ"}, {"ಅಕ್ಷಕ಼ಿ", 5, "ಅಕ್ಷ"}, {"ಅಕ್ಷಕ಼ಿ", 6, "ಅಕ್ಷ"}, // Kannada
        {"അക്ഷകി", 3, "അ"}, {"അക്ഷകി", 5, "അക്ഷ"}, {"അകൗ", 2, "അ"},         // Malayalam
        // letters that Qt parts from their signs
        {"అఴ్త", 2, "అ"}, {"అఴ్త", 3, "అ"}, {"ଅକୄ", 2, "ଅ"}, {"അകൄ", 2, "അ"}, {"അഩ്റ", 2, "അ"}, {"അഩ്റ", 3, "അ"},
        {"അക഻ക", 2, "അ"}, {"അക഻ക", 3, "അ"}, {"അക഼ക", 3, "അ"},
        // a dot reph goes with the letter after it
        {"അൎക", 2, "അ"},
        // a joiner asks for the conjunct, a non-joiner for a visible virama, which may end a cut
        {"अक्\u200Dष", 4, "अ"}, {"अक्\u200Cष", 3, "अ"}, {"अक्\u200Cष", 4, "अक्\u200C"},
        // a first letter longer than the cut, and plain text
        {"क्ष्म्य", 3, ""}, {"ఴ్త", 2, ""}, {"कमकि", 3, "कम"}, {"ABC", 2, "AB"}};
    // clang-format on
    for (const auto& [text, length, kept] : cases) {
        SCOPED_TRACE(text.toStdString() + " to " + std::to_string(length));
        EXPECT_EQ(dbf::cutBetweenCharacters(text, length), kept);
    }
    EXPECT_EQ((Text<"name", 4>("कक्षा").str()), "क");
    EXPECT_EQ((Text<"name", 6>("అకఴ్త").str()), "అక");
}

TEST(Text, MatchesExactlyOrAnEmptyFilter) {
    const Text<"discode", 3> code = "10";
    EXPECT_TRUE(code.matches("") && code.matches("10") && code.matches("10 "));
    EXPECT_FALSE(code.matches("1") || code.matches("100"));
}

TEST(Number, NeverLosesADigit) {
    using Marks = Number<"marks", 3>;
    EXPECT_EQ(Marks(-99).stored(), "-99");
    EXPECT_EQ(Marks(7).stored(), "  7");
    EXPECT_EQ(Marks().value(), 0);
    EXPECT_THROW(Marks(1000), dbf::Error);
    EXPECT_THROW(Marks(-100), dbf::Error);

    using Percentage = Decimal<"stdper", 5>;
    EXPECT_EQ(Percentage(Hundredths{5}).stored(), " 0.05");
    EXPECT_EQ(Percentage(Hundredths{10000}).stored(), "100.0");
    EXPECT_EQ(Percentage(Hundredths{10000}).value().str(), "100.00");
    EXPECT_THROW(Percentage(Hundredths{10001}), dbf::Error);

    for (const auto* damaged : {"***", "1 2", "-", "1.5", "1e3", "99999999999999999999"})
        EXPECT_EQ(dbf::readNumber(damaged, 0), std::nullopt) << damaged;
    EXPECT_EQ(dbf::readNumber(" 12.00", 0), 12);
}

TEST(Lists, OrderStablyAndLookUpExactly) {
    const List<tbtaluka> rows({{"R2", "10", "A"}, {"R1", "1", "B"}, {"R2", "1", "C"}, {"R1", "10", "D"}});
    const auto codes = [](const List<tbtaluka>& list) { return lines(list, &tbtaluka::talcode); };
    EXPECT_THAT(codes(rows.orderedBy(&tbtaluka::discode)), ElementsAre("B", "C", "A", "D"));
    EXPECT_THAT(codes(Groups(rows, &tbtaluka::discode)("1")), ElementsAre("B", "C"));
    EXPECT_EQ(rows.runsOf(&tbtaluka::discode).size(), 3);

    const Index index(rows, &tbtaluka::regcode, &tbtaluka::discode);
    EXPECT_EQ(index(QString("R2"), Text<"wider", 6>("1")).talcode.str(), "C");
    EXPECT_EQ(index.find("R", "21"), nullptr);
}

} // namespace
} // namespace zemra::test
