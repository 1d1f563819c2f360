#include "report/listing.h"
#include "support/clerk.h"
#include "ui/preview.h"

#include <QPrinter>

#include <set>

namespace zemra::test {
namespace {

using namespace report;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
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

} // namespace
} // namespace zemra::test
