/*
 * Takes proposed institutes through three steps: a district's two files are imported into newint
 * and newcou, each course is marked Y or N, and the upload copies institutes with sanctioned
 * courses to intmst and intcoump under a new code. The provisional code, such as P1, ties
 * institute and courses together until then, and newcode records the code given. The first test
 * walks the whole chain through the screens, where each step needs the rows the one before it
 * stored. The others fill the tables directly to try one step with duplicates, clashes or codes
 * that run out.
 */
#include "masters/new_institutes.h"
#include "masters/screens/screens.h"
#include "support/clerk.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A district makes its files as it likes: here with other widths, another order and a field more.
struct SentInstitute {
    Text<"inscode", 8> inscode;
    Text<"discode", 2> discode;
    // Wider than the 80 characters that newint keeps, so the import has to cut long names: 90
    // letters X arrive as 80.
    Text<"insname", 100> insname;
    Text<"regcode", 2> regcode;
    Text<"talcode", 3> talcode;
    Text<"insadd1", 35> insadd1;
    Text<"insadd2", 35> insadd2;
    Text<"insadd3", 35> insadd3;
    Text<"actclo", 1> actclo;
    Text<"instype", 2> instype;
};

// Puts a file into the import folder as if a district had sent it. The table is created first,
// since rows need a table to go into, and sending the same name again replaces what was there.
template <class Row>
void send(TestOffice& office, const QString& file, const std::vector<Row>& rows) {
    const Table<Row> table(office.store, office.drive.mdirimptmp, file);
    office.transact([&](Transaction& transaction) { transaction.create(table); });
    office.add(table, rows);
}

tbnewint proposal(const char* inscode, const char* discode) {
    return {{.discode = discode, .inscode = inscode}};
}

// The district is fixed at 05, whatever institute the course is for, so an uploaded row with
// another district must have taken it from the institute.
tbnewcou course(const char* inscode, const char* coucode, const char* secyn, const char* newcode = "") {
    return {{inscode, "05", "", "", coucode, 10}, secyn, newcode};
}

// Lists the rows in stored order, so the tests also see which of two equal rows was changed.
Lines stagedCourses(const Office& office) {
    return lines(office.tables.newcou, &tbnewcou::inscode, &tbnewcou::coucode, &tbnewcou::secyn, &tbnewcou::newcode);
}

TEST(NewInstitutes, AProposalIsImportedSanctionedAndUploaded) {
    TestOffice office;
    const Tables& tables = office.tables;
    office.add(tables.dismst, {{"R1", "05", "HILLS"}});
    office.add(tables.coumst, {{"C1", "WELDING"}});
    // Holds the highest serial of district 05, so the upload continues with 050013.
    office.add(tables.intmst, {{"R1", "05", "T1", "050012"}});
    // The extension is in capitals here and the import must still find the file. P2 stands before
    // P1 to show later that codes are not given in file order.
    send<SentInstitute>(
        office, "05_int.DBF",
        {{"P2", "05", "SECOND", "R1", "T2", "A", "B", "C", "A", "GT"}, {"P1", "05", "FIRST", "R1", "T1"}});
    // The courses of P2 name taluka T9 and region R9, unlike the institute itself. The upload
    // stores T2 and R1, those of the institute.
    send<tbintcou>(
        office, "05_ICM.dbf",
        {{"P2", "05", "T9", "R9", "C2", 30}, {"P2", "05", "T9", "R9", "C1", 20}, {"P1", "05", "T1", "R1", "C1", 10}});
    Clerk clerk(office);

    clerk.open(masters::openNewInstituteImport);
    const QString question = "Do You Want To Import File From District\n05 HILLS\n\n";
    // Answering No clears the district and imports nothing, so the code has to be typed again.
    clerk.keys("05\r\r");
    clerk.expectMessage("Choice", question, "No");
    EXPECT_EQ(clerk.texts({"txtdiscode", "txtdisname"}), "|");
    clerk.keys("05\r\r");
    clerk.expectMessage("Choice", question, "Yes");
    clerk.expectMessage("Information",
                        "Data Imported ..... \nAdd Records   2\nOverwrite Records   0\n"
                        "Import From File 1 : \\KELIMPORT\\05_int.dbf\nImport From File 2 : \\KELIMPORT\\05_ICM.dbf");
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("P2|R1|05|T2|SECOND|A|B", "P1|R1|05|T1|FIRST||"));
    EXPECT_FALSE(clerk.enabled("Import Data"));
    EXPECT_TRUE(office.drive.mdirtemp.has("IMP05INT05030930.dbf"));
    clerk.press("Exit");

    clerk.open(masters::openNewInstituteSanction);
    clerk.press("Process");
    clerk.expectMessage("Instruction", "District Code \nShould Not Be Empty ....... ");
    // The list is sorted by institute and course, so the answers go to C1 of P1, C1 of P2 and C2
    // of P2. No Enter follows the n, so Save must also take the flag still being typed.
    clerk.keys("05\r\ry\ry\rn");
    clerk.press("Save");
    clerk.press("Excel");
    EXPECT_THAT(clerk.readWorkbook(),
                testing::IsSupersetOf({"New Institute Course Senctioned List", "P2|SECOND|C2||N"}));
    EXPECT_FALSE(clerk.enabled("Save"));
    clerk.press("Preview");
    EXPECT_THAT(clerk.readPreview("qvnewicm")[0], ContainsPattern("P2 - SECOND.*C1 WELDING Y.*C2 N"));
    clerk.press("Exit");

    clerk.open(masters::openNewInstituteUpload);
    clerk.keys("\r");
    // P1 comes first by provisional code and gets 050013, and P2 gets 050014. C2 was refused and
    // is not uploaded.
    EXPECT_THAT(clerk.rows("Grid12"), ElementsAre("P1|FIRST|050013|C1|WELDING", "P2|SECOND|050014|C1|WELDING"));
    EXPECT_FALSE(clerk.enabled("Upload Data"));
    clerk.keys("\r");
    EXPECT_THAT(clerk.readPreview("qvtrfint")[0], HasSubstr("050014 - SECOND (Old Code P2)"));
    clerk.press("Excel");
    EXPECT_EQ(clerk.readWorkbook()[5], "050013|FIRST|C1|WELDING");

    // The type GT that P2 was sent with does not reach the institute table, while its address and
    // actclo do.
    EXPECT_THAT(lines(tables.intmst, &tbintmst::inscode, &tbintmst::instype, &tbintmst::insadd3, &tbintmst::actclo),
                ElementsAre("050012|||", "050013|||", "050014||C|A"));
    EXPECT_THAT(lines(tables.intcoump, &tbintcou::inscode, &tbintcou::regcode, &tbintcou::talcode, &tbintcou::intake),
                ElementsAre("050013|R1|T1|10", "050014|R1|T2|20"));
    EXPECT_THAT(stagedCourses(office), ElementsAre("P2|C2|N|", "P2|C1|Y|050014", "P1|C1|Y|050013"));

    // The sanctioned courses now carry their new code, so a second upload finds nothing to do and
    // must leave the files as they are.
    const auto uploaded = office.files("ZEMRA");
    clerk.press("Upload Data");
    EXPECT_THAT(clerk.rows("Grid12"), IsEmpty());
    EXPECT_TRUE(office.files("ZEMRA") == uploaded);
}

TEST(NewInstituteImport, OverwritesAnInstituteAndReplacesItsCourses) {
    TestOffice office;
    // P1 was imported before and already has a code, which must outlive the overwrite of its name.
    office.add(office.tables.newint, {{{.inscode = "P1", .insname = "BEFORE"}, "", "050001"}});
    office.add(office.tables.newcou, {course("P1", "C1", "Y", "050001"), course("P7", "C1", "Y")});
    // P2 occurs twice and the later row wins. Of the three rows one is added and two overwrite, P1
    // and the second P2, which the log shows as 1 and 2.
    send<SentInstitute>(office, "05_INT.dbf",
                        {{"P2", "05", "EARLIER"}, {"P1", "05", QString(90, 'X')}, {"P2", "05", "LATER"}});
    send<tbintcou>(office, "05_ICM.dbf", {course("P1", "C2", ""), course("P2", "C3", ""), course("P9", "C1", "")});

    EXPECT_EQ(masters::importProposal(office, "05").runCopy.size(), 3);
    EXPECT_THAT(lines(office.tables.newint, &tbnewint::insname, &tbnewint::newcode),
                ElementsAre(std::string(80, 'X') + "|050001", "LATER|"));
    // The earlier course of P1 is replaced together with its flag. P7 is not in the file and keeps
    // its course, and P9 is left out because no institute row came with it.
    EXPECT_THAT(stagedCourses(office), ElementsAre("P7|C1|Y|", "P1|C2||", "P2|C3||"));

    // The second run finds both institutes present, so all three rows overwrite, and its copy
    // grows from three rows to six.
    EXPECT_EQ(masters::importProposal(office, "05").runCopy.size(), 6);
    EXPECT_THAT(
        lines(office.tables.epdtlg, &tbepdtlg::regcode, &tbepdtlg::discode, &tbepdtlg::newexp, &tbepdtlg::overexp),
        ElementsAre("NW|05|1|2", "NW|05|0|3"));
}

TEST(NewInstituteImport, WritesNothingFromFilesThatAreWrong) {
    TestOffice office;
    office.add(office.tables.dismst, {{"R1", "05", "HILLS"}, {"R1", "06", "COAST"}});
    Clerk clerk(office);
    clerk.open(masters::openNewInstituteImport);
    // Compares all files before and after the attempt, so a partial import would show even where
    // the message is right.
    const auto expectRefusal = [&](const char* trouble) {
        const auto before = office.files();
        clerk.press("Import Data");
        clerk.takeMessage("Choice", "Yes");
        EXPECT_THAT(clerk.takeMessage("Error"), ContainsPattern(trouble));
        EXPECT_TRUE(office.files() == before) << trouble;
    };

    clerk.keys("05\r");
    // P2 belongs to the wrong district from the start, but the missing course file is reported
    // first, then its missing field. Each step below mends one trouble to bring out the next.
    send<SentInstitute>(office, "05_INT.dbf", {{"P1", "05"}, {"P2", "06"}});
    expectRefusal("05_ICM.dbf.*missing");
    send<tbexcent2>(office, "05_ICM.dbf", {});
    expectRefusal("05_ICM.dbf.*lacks the field discode");
    send<tbintcou>(office, "05_ICM.dbf", {});
    expectRefusal("05_INT.dbf.*P2 belongs to district \"06\"");
    send<SentInstitute>(office, "05_INT.dbf", {{"P1", "05"}});
    send<tbintcou>(office, "05_ICM.dbf", {{"P1", "06", "", "", "C1", 10}});
    expectRefusal("05_ICM.dbf.*course C1 of institute P1 belongs to district \"06\"");
    // Another district's proposal under the same provisional code, which the import would take over.
    send<tbintcou>(office, "05_ICM.dbf", {});
    office.add(office.tables.newint, {proposal("P1", "06")});
    expectRefusal("05_INT.dbf.*provisional code P1 belongs to district \"06\"");

    // Without files for district 06 the screen stops before the question, turns the import off and
    // moves to the exit button.
    clerk.type("txtdiscode", "06\r\r");
    clerk.expectMessage("Information", "Copy The District Exported File In \\KELIMPORT Folder Then Try Again .....");
    EXPECT_FALSE(clerk.enabled("Import Data"));
    EXPECT_EQ(clerk.focus(), "cmdexit");
}

TEST(NewInstituteSanction, SavesEachFlagIntoItsOwnRowOrNoneAtAll) {
    TestOffice office;
    // The first two rows are equal in every field, so a save that looked rows up by their codes
    // could not tell them apart. The Y must land in the first alone.
    office.add(office.tables.newcou, {course("P1", "C1", ""), course("P1", "C1", ""), course("P2", "C1", "")});
    std::vector list = masters::proposedCourses(office.tables, "05").copies();
    list[0].secyn = "Y";
    masters::saveSanctions(office, list);
    EXPECT_THAT(stagedCourses(office), ElementsAre("P1|C1|Y|", "P1|C1||", "P2|C1||"));

    // The list still holds the erased row. The save must refuse as a whole: the first row is still
    // there, yet it keeps Y and does not turn to N.
    office.transact([&](Transaction& transaction) {
        transaction.edit(office.tables.newcou).eraseWhere([](const tbnewcou& row) { return row.inscode == "P2"; });
    });
    list[0].secyn = "N";
    EXPECT_THROW(masters::saveSanctions(office, list), Refusal);
    EXPECT_THAT(stagedCourses(office), ElementsAre("P1|C1|Y|", "P1|C1||"));
}

TEST(NewInstituteUpload, TakesTheNextFreeSerialOfEachDistrict) {
    TestOffice office;
    // The start of the code counts, not the district beside it: 050008 stands under 08 and still
    // makes 050009 the next for 05. Neither AB 7X9 nor 05X999 raises the number.
    office.add(
        office.tables.intmst,
        {{"", "05", "", "AB 7X9"}, {"", "05", "", "05X999"}, {"", "08", "", "050008"}, {"", "06", "", "069998"}});
    // District 06 has one serial left, 069999, which P2 takes, so P3 gets none and the message
    // names the district. District 07 has no codes and starts at 070001, and the single 7 is
    // padded with a blank to 7 0001.
    office.add(office.tables.newint, {proposal("P1", "05"), proposal("P2", "06"), proposal("P3", "06"),
                                      proposal("P4", "07"), proposal("P5", "7")});
    office.add(office.tables.newcou,
               {course("P1", "C1", "Y", "050001"), course("P1", "C2", "Y"), course("P3", "C1", "Y"),
                course("P2", "C1", "Y"), course("P4", "C1", "Y"), course("P5", "C1", "Y"), course("P9", "C1", "Y")});
    Clerk clerk(office);
    clerk.open(masters::openNewInstituteUpload);

    clerk.press("Upload Data");
    EXPECT_THAT(clerk.takeMessage("Information"), HasSubstr("District 06 ....."));
    EXPECT_THAT(stagedCourses(office), ElementsAre("P1|C1|Y|050009", "P1|C2|Y|050009", "P3|C1|Y|", "P2|C1|Y|069999",
                                                   "P4|C1|Y|070001", "P5|C1|Y|7 0001", "P9|C1|Y|"));
    EXPECT_THAT(lines(office.tables.newint, &tbnewint::newcode),
                ElementsAre("050009", "069999", "", "070001", "7 0001"));
    // C1 of P1 came with a code already, so only C2 is added for it. P3 got no code and P9 has no
    // institute, so neither appears here.
    EXPECT_THAT(lines(office.tables.intcoump, &tbintcou::discode, &tbintcou::coucode),
                ElementsAre("05|C2", "06|C1", "07|C1", "7|C1"));
}

} // namespace
} // namespace zemra::test
