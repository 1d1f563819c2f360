/*
 * Takes six screens through one story: a known code shows its name, an unknown one is refused and
 * emptied, and the emptied box is then left. A table gives each screen's boxes, texts and whether
 * the name stays. The cases share one office, but each gets a Clerk of its own.
 */
#include "masters/screens/screens.h"
#include "results/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

// A refused code is emptied. Its name goes with it, but on the three screens whose name box keeps what it showed
// until another code is found; leaving the emptied box does not take the name away either.
TEST(CodeBoxes, ARefusedCodeTakesItsNameWithItWhereTheScreenSaysSo) {
    struct Case {
        std::function<void(ui::MainWindow&)> open;
        QString screen, box, nameBox, known, name, notFound;
        bool nameKept;
    };
    // The message is given per screen because even the same words end differently: the district
    // letters have no blank after the dots.
    const std::vector<Case> cases{{masters::openDistrictMaster, "qvadddis", "txtregcode", "txtregname", "R1", "NORTH",
                                   "Region Code Not Found ..... ", true},
                                  {masters::openNewInstituteImport, "qvimpint", "txtdiscode", "txtdisname", "07",
                                   "HILLS", "District Code Not Found ..... ", true},
                                  {results::openRegionLetters, "qvflreg", "txtregcode", "txtregname", "R1", "NORTH",
                                   "Region Code Not Found ..... ", true},
                                  {results::openDistrictLetters, "qvfldis", "txtdiscode", "txtdisname", "07", "HILLS",
                                   "District Code Not Found .....", false},
                                  {results::openInstituteLetters, "qvflins", "txtinscode", "txtinsname", "070001",
                                   "RIVERSIDE", "Institute Code Not Found ..... ", false},
                                  {masters::openTalukaMaster, "qvaddtal", "txtdiscode", "txtdisname", "07", "HILLS",
                                   "District Code Not Found ..... ", false}};
    TestOffice office;
    // The three rows belong together: institute 070001 lies in district 07 of region R1.
    office.add(office.tables.regmst, {{"R1", "NORTH"}});
    office.add(office.tables.dismst, {{"R1", "07", "HILLS"}});
    office.add(office.tables.intmst, {{"R1", "07", "071", "070001", "", "RIVERSIDE"}});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screen.toStdString());
        Clerk clerk(office);
        clerk.open(each.open);
        ASSERT_EQ(clerk.form(), each.screen);
        clerk.type(each.box, each.known + '\r');
        EXPECT_EQ(clerk.text(each.nameBox), each.name);

        // 99 is in none of the three tables, so each screen must refuse it.
        clerk.type(each.box, "99\r");
        clerk.expectMessage("Information", each.notFound);
        EXPECT_EQ(clerk.focus(), each.box);
        const QString shown = each.nameKept ? each.name : QString();
        // Nothing stands before the bar once the code is emptied: "|NORTH" where the name is kept,
        // "|" where it is not.
        EXPECT_EQ(clerk.texts({each.box, each.nameBox}), '|' + shown);

        // An empty box may be left without a second refusal.
        clerk.keys("\r");
        EXPECT_NE(clerk.focus(), each.box);
        EXPECT_EQ(clerk.text(each.nameBox), shown);
    }
}

} // namespace
} // namespace zemra::test
