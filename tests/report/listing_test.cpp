#include "dbf/disk.h"
#include "report/listing.h"
#include "support/clerk.h"
#include "ui/preview.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>

namespace zemra::test {
namespace {

using namespace report;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Fee {
    int district;
    int institute;
    QString note;
    Hundredths amount;
};

Report feeList(const List<Fee>& fees) {
    return Listing("fees", {"BOARD", "Fees"}, fees)
        .group([](const Fee& fee) { return "District " + QString::number(fee.district); }, &Fee::district)
        .onNewPage()
        .totalLabel("District Total")
        .signedBy({"Accountant"})
        .group([](const Fee& fee) { return "Institute " + QString::number(fee.institute); }, &Fee::institute)
        .columns({Column<Fee>::serial("No"), {"Note", &Fee::note}, {"Amount", &Fee::amount, summed}});
}

TEST(Listing, RepeatsItsHeadsBreaksAtGroupsAndAddsUp) {
    std::vector<Fee> fees;
    for (int i = 1; i <= 60; ++i)
        fees.push_back({1, i <= 50 ? 11 : 12, QString("<%1>").arg(i), {10}});
    fees.push_back({2, 12, QString("WORD ").repeated(60) + "END", {99'999'999'999}});

    const Lines pages = pagesOf(feeList(fees));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages, Each(AllOf(HasSubstr("BOARD"), HasSubstr("No Note Amount"))));
    EXPECT_THAT(pages[0], AllOf(HasSubstr("Page 1 of 3"), Not(HasSubstr("Total"))));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Institute 11 (continued)"), HasSubstr("Total 5.00"), HasSubstr(" 1 <51>"),
                                HasSubstr("District Total 6.00"), HasSubstr("Accountant")));
    EXPECT_THAT(pages[2], AllOf(HasSubstr("District 2"), HasSubstr("END"), HasSubstr("Grand Total 1000000005.99")));
    const QString whole = QString::fromStdString(pages[0] + pages[1] + pages[2]);
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(whole.count(QString("<%1>").arg(i)), 1) << i;
    EXPECT_EQ(whole.count("WORD"), 60);
}

TEST(Listing, SaysWhenItIsEmpty) {
    EXPECT_THAT(pagesOf(feeList({})), ElementsAre(AllOf(HasSubstr("Fees"), HasSubstr("empty"))));
}

// A paper that keeps only where each text was drawn.
class Recorder : public QPaintDevice {
public:
    std::vector<std::pair<QString, QPointF>> drawn;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 2970;
        case PdmHeight:
            return 2100;
        case PdmWidthMM:
            return 297;
        case PdmHeightMM:
            return 210;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 254;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    struct Engine : QPaintEngine {
        explicit Engine(Recorder& paper) : QPaintEngine(AllFeatures), paper(paper) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            paper.drawn.emplace_back(item.text(), at);
        }
        Type type() const override { return User; }

        Recorder& paper;
    };
    mutable Engine engine_{*this};
};

struct Student {
    QString id;
    int institute;
    QString name;
};

// Each institute on pages of its own, so that its pages are the same whatever else is listed.
Report registerOf(const List<Student>& students, double nameWidth) {
    return Listing("names", {"BOARD", "Register"}, students)
        .wide()
        .rowHeight(18)
        .counting("Students")
        .withoutGrandTotal()
        .group([](const Student& student) { return "Institute " + QString::number(student.institute); },
               &Student::institute)
        .onNewPage()
        .columns({{"Id", &Student::id, {.width = 20}},
                  {"Name", &Student::name, {.width = nameWidth}},
                  Column<Student>::blank("Remarks", printableArea(Orientation::Wide).width() - 20 - nameWidth)});
}

// For each row, its page and where on it the row's id stands.
std::map<QString, std::pair<int, QPointF>> placesOfRows(const Report& report) {
    Recorder paper;
    QPainter painter(&paper);
    Typefaces typefaces;
    std::map<QString, std::pair<int, QPointF>> places;
    const QRegularExpression id("^S\\d{5}$");
    for (int index = 0; index < report.pageCount; ++index) {
        paper.drawn.clear();
        report.paintPage(painter, typefaces, {0, 0, 2970, 2100}, index);
        for (const auto& [text, at] : paper.drawn)
            if (id.match(text).hasMatch())
                places[text] = {index, at};
    }
    return places;
}

// Most rows stand at their least height whatever their names, and only the others need their names measured in
// full. Every row must still be as tall as the full measure makes it, on one thread or on several.
TEST(Listing, MakesEachRowAsTallAsItsNamesInEveryScriptWrap) {
    const QStringList latin{"VENKATANARAYANA", "SUBRAMANIAM", "LAKSHMINARAYAN", "SHRIVASTAVA", "RAMAKRISHNAN"};
    const QStringList devanagari{"श्रीवास्तव", "लक्ष्मीनारायण", "चंद्रशेखर", "विश्वनाथ", "रामकृष्ण", "त्रिवेदी"};
    const QStringList tamil{"சுப்பிரமணியன்", "வெங்கடேசன்", "பாலசுப்ரமணியம்", "ராமலிங்கம்", "கிருஷ்ணமூர்த்தி"};
    const auto words = [](const QStringList& pool, int from, int count) {
        QStringList chosen;
        for (int i = 0; i < count; ++i)
            chosen << pool[(from + i * 7) % pool.size()];
        return chosen.join(' ');
    };
    std::vector<Student> students;
    for (int i = 0; i < 4400; ++i) {
        // No Tamil leaves a blank at the end of the line.
        QString name =
            words(latin, i, 1 + i % 4) + '\n' + words(devanagari, i / 3, 1 + i % 5) + ' ' + words(tamil, i / 5, i % 6);
        if (i % 17 == 0)
            name += ' ' + devanagari[i % devanagari.size()].repeated(5); // wider than the column
        if (i % 23 == 0)
            name.replace(' ', "  ");
        if (i % 29 == 0)
            name.replace(' ', QChar::Nbsp);
        students.push_back({QString("S%1").arg(i, 5, 10, QChar('0')), 1 + i / 700, name});
    }

    // The same rows, their names in as many lines of one letter each as they take in full, and each institute
    // listed alone: few enough rows for one thread.
    constexpr double nameWidth = 62;
    Typefaces typefaces;
    std::vector<Student> measured = students;
    std::map<int, int> rowsOfLines;
    for (Student& student : measured) {
        const int lines = typefaces.lineCount(student.name, {.size = 8.5}, nameWidth - 2 * cellPadding);
        ++rowsOfLines[lines];
        student.name = QStringList(lines, "X").join('\n');
    }
    ASSERT_THAT(rowsOfLines.rbegin()->first, Gt(5)); // taller than the least height of four lines
    ASSERT_THAT(rowsOfLines[3] + rowsOfLines[4], Gt(500));
    std::map<QString, std::pair<int, QPointF>> expected;
    int pages = 0;
    for (const List<Student>& institute : List<Student>(measured).runsOf(&Student::institute)) {
        const Report alone = registerOf(institute, nameWidth);
        for (const auto& [id, place] : placesOfRows(alone))
            expected[id] = {pages + place.first, place.second};
        pages += alone.pageCount;
    }

    const Report whole = registerOf(students, nameWidth);
    ASSERT_EQ(whole.pageCount, pages);
    const auto places = placesOfRows(whole);
    ASSERT_EQ(places.size(), students.size());
    std::vector<QString> misplaced;
    for (const auto& [id, place] : expected)
        if (places.at(id) != place && misplaced.size() < 5)
            misplaced.push_back(id);
    EXPECT_THAT(misplaced, IsEmpty());
}

TEST(Preview, PaintsOnlyThePageInViewAndPrintsARange) {
    TestOffice office;
    std::set<size_t> painted; // outlives the clerk, whose preview is still open at the end
    Clerk clerk(office);
    const Report numbers = sheets("numbers", {}, 100'000, [&](Page& page, const QRectF& box, size_t item) {
        painted.insert(item + 1);
        page.text(box, QString("Sheet %1.").arg(item + 1));
    });
    clerk.open([&](ui::MainWindow& window) { window.open<ui::Preview>(numbers); });
    clerk.key(Qt::Key_PageDown);
    clerk.press("Last");
    clerk.press("Next");
    clerk.press("Zoom In");
    clerk.type("txtpage", "500\r");
    EXPECT_THAT(painted, ElementsAre(1, 2, 500, 100'000));

    const auto printTo = [&](const QString& path, const Report& report) {
        clerk.open([&, path](ui::MainWindow& window) {
            QPrinter printer;
            printer.setOutputFileName(path);
            ui::printPages(window, report, printer, 6, 7);
        });
    };
    printTo(office.root() + "/range.pdf", numbers);
    EXPECT_THAT(pagesOfPdf(office.root() + "/range.pdf"), ElementsAre(HasSubstr("Sheet 7."), HasSubstr("Sheet 8.")));
    EXPECT_FALSE(QFile::exists(office.root() + "/range.pdf.part")); // the draft became the report
    printTo(office.root() + "/no folder/range.pdf", numbers);
    EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr("Cannot print"));

    // A page that cannot be painted leaves no file that would pass for the report, nor one of the same name before.
    const Report damaged = sheets("damaged", {}, 10, [](Page& page, const QRectF& box, size_t item) {
        if (item == 7)
            throw dbf::Error("The field regname holds the damaged value \"?\".");
        page.text(box, "Sheet");
    });
    printTo(office.root() + "/range.pdf", damaged);
    EXPECT_THAT(clerk.takeMessage("Error"), HasSubstr("damaged value"));
    EXPECT_FALSE(QFile::exists(office.root() + "/range.pdf"));
    EXPECT_FALSE(QFile::exists(office.root() + "/range.pdf.part"));
}

#ifdef Q_OS_WIN
// A virus scanner holds the PDF just written, and it is given its name once the scanner lets go; held past the
// patience, nothing passes for the report and the message says why.
TEST(Preview, WaitsForAProgramThatHoldsThePrintedFileAMomentAndElseSaysSo) {
    using namespace std::chrono_literals;
    TestOffice office;
    Clerk clerk(office);
    const Report three = sheets("three", {}, 3, [](Page& page, const QRectF& box, size_t item) {
        page.text(box, QString("Sheet %1.").arg(item + 1));
    });
    const QString path = office.root() + "/held.pdf";
    const auto print = [&] {
        clerk.open([&](ui::MainWindow& window) {
            QPrinter printer;
            printer.setOutputFileName(path);
            ui::printPages(window, three, printer, 0, 2);
        });
    };
    for (const auto holdFor : {1500ms, Holder::untilLetGo}) {
        writeFile(path + ".part", {});
        auto holder = std::make_optional<Holder>(path + ".part", holdFor);
        holder->waitTillItHolds();
        if (holdFor > dbf::Disk::patience) {
            QFile::remove(path);
            print();
            clerk.expectMessage(
                "Error", "Cannot print to \\held.pdf\nAnother program is using this file. Try again in a moment.");
            EXPECT_FALSE(QFile::exists(path));
            holder.reset();
        }
        print();
        EXPECT_THAT(pagesOfPdf(path), ElementsAre(HasSubstr("Sheet 1."), HasSubstr("Sheet 2."), HasSubstr("Sheet 3.")));
        EXPECT_FALSE(QFile::exists(path + ".part"));
    }
}
#endif

// The printer is set as Qt's print dialog leaves it, Windows's or Debian's, once the clerk has chosen.
TEST(Preview, PrintsThePagesAndCopiesThatThePrintDialogChose) {
    TestOffice office;
    Clerk clerk(office);
    const Report five = sheets("five", {}, 5, [](Page& page, const QRectF& box, size_t item) {
        page.text(box, QString("Sheet %1.").arg(item + 1));
    });
    struct Choice {
        QPrinter::PrintRange range;
        int from = 0, to = 0;
        int copies = 1;
        bool collated = true;
    };
    const std::vector<std::pair<Choice, Lines>> cases{
        {{QPrinter::AllPages}, {"1", "2", "3", "4", "5"}},
        {{QPrinter::PageRange, 2, 4}, {"2", "3", "4"}},
        {{QPrinter::PageRange, 5, 5}, {"5"}},
        {{QPrinter::CurrentPage}, {"3"}},
        // A PDF file makes no copies of its own, so they are drawn into it, and each once.
        {{QPrinter::PageRange, 2, 3, 2}, {"2", "3", "2", "3"}},
        {{QPrinter::PageRange, 2, 3, 2, false}, {"2", "2", "3", "3"}},
        {{QPrinter::CurrentPage, 0, 0, 3}, {"3", "3", "3"}},
    };
    const QString path = office.root() + "/chosen.pdf";
    for (const auto& [choice, sheets] : cases) {
        clerk.open([&, choice](ui::MainWindow& window) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFileName(path);
            printer.setPrintRange(choice.range);
            if (choice.range == QPrinter::PageRange)
                printer.setFromTo(choice.from, choice.to);
            printer.setCopyCount(choice.copies);
            printer.setCollateCopies(choice.collated);
            ui::printAsChosen(window, five, printer, 2);
        });
        Lines printed;
        for (const std::string& page : pagesOfPdf(path))
            printed.push_back(QString::fromStdString(page).section("Sheet ", 1).section('.', 0, 0).toStdString());
        EXPECT_EQ(printed, sheets) << choice.range << " " << choice.from << "-" << choice.to << " x" << choice.copies;
    }
}

// Windows's dialog cannot open without a printer, and said nothing; Qt's own still offers a PDF file.
TEST(Preview, WithoutAPrinterSaysSoWhereThePrintDialogCannotOpen) {
    TestOffice office;
    Clerk clerk(office);
    clerk.printerInstalled = false;
    const Report one = sheets("one", {}, 1, [](Page& page, const QRectF& box, size_t) { page.text(box, "Sheet"); });
    clerk.open([&](ui::MainWindow& window) { window.open<ui::Preview>(one); });
    clerk.press("Print");
#ifdef Q_OS_WIN
    clerk.expectMessage("Information", "No Printer Is Installed ..... ");
#else
    EXPECT_EQ(clerk.caption(), "Print");
    clerk.press("Cancel");
#endif
    EXPECT_EQ(clerk.caption(), "Print Preview");
}

} // namespace
} // namespace zemra::test
