/*
 * Runs lists of papers through the rules for a first declaration and for a revaluation, and
 * compares each outcome with one line of text. The two calls get the same papers, so a case with
 * two expected lines shows exactly where the rules part. told() puts the totals, percentage,
 * grade, status and both kinds of condonation into that line.
 */
#include "results/pass_rules.h"

#include "support/test_office.h"

namespace zemra::results {
namespace {

using namespace paperType;

// "max min obtained percentage grade status", then "@" with each condoned paper's marks, then the grade's condonation.
QString told(const Result& result, const std::vector<Paper>& papers) {
    QStringList words{QString::number(result.totalMaximum),
                      QString::number(result.totalMinimum),
                      QString::number(result.totalObtained),
                      result.percentage.str(),
                      result.grade,
                      result.status};
    // Asks the result about each paper in turn, so the signs follow the order of the papers; a
    // paper without condoned marks adds nothing.
    for (const Paper& paper : papers)
        if (const int marks = result.condonationOf(paper))
            words << "@" + QString::number(marks);
    // The flag is asked and not the marks, since a grade can be condoned by marks that round to 0:
    // 33 of 74 needs 0.3 more and is told as "CON 0".
    if (result.gradeCondoned)
        words << "CON " + QString::number(result.gradeCondonation);
    // Drops the gaps that an empty grade or status leaves, so a result without either ends at its
    // percentage, as in "400 0 139 34.75".
    return words.join(' ').simplified();
}

struct Case {
    const char* about;
    std::vector<Paper> papers;
    const char* declared;
    // Left out where revaluation gives the same result as the declaration.
    const char* revalued = declared;
};

// A theory shortfall may reach 1 % of the total maximum, rounded: 650 gives 6.5 and so 7, 640
// gives 6.4 and so 6. The marks before condoning must make 45 %: 32 + 193 of 500 is 45.00 and
// passes, 32 + 136 of 375 is 44.80 and fails. Condoned paper marks enter the obtained total, but
// grade condonation lifts only the percentage: 179 of 400 becomes 45.00 with the total still 179.
TEST(PassRules, GiveTheBoardsWorkedExamples) {
    // The revalued line differs where two theory papers are short, where an oral paper alone
    // fails, where a paper stands at 0 and so holds the result, and where a grade would be
    // condoned on top of a paper.
    const std::vector<Case> cases{
        {"a theory paper condoned; KDPH is in no total",
         {{theory, 100, 35, 33},
          {theory, 100, 35, 70},
          {practical, 100, 50, 80},
          {termWork, 50, 20, 40},
          {kdph, 50, 20, 25}},
         "350 140 225 64.29 FIRST CLASS PAS @2"},
        {"a shortfall at the limit, 6.5 taken up",
         {{theory, 100, 35, 28}, {practical, 550, 0, 300}},
         "650 35 335 51.54 SECOND CLASS PAS @7"},
        {"one mark beyond the limit, 6.4 taken down",
         {{theory, 100, 35, 28}, {practical, 540, 0, 300}},
         "640 35 328 0.00 FAIL FAI"},
        {"two theory papers",
         {{theory, 100, 35, 33}, {theory, 100, 35, 32}, {practical, 300, 150, 200}},
         "500 220 270 54.00 SECOND CLASS PAS @2 @3",
         "500 220 265 0.00 FAIL FAI"},
        {"condonation at exactly 45 %",
         {{theory, 100, 35, 32}, {practical, 400, 0, 193}},
         "500 35 228 45.60 SECOND CLASS PAS @3"},
        {"none at 44.80 %, 3 short of a limit of 4",
         {{theory, 100, 35, 32}, {practical, 275, 0, 136}},
         "375 35 168 0.00 FAIL FAI"},
        {"none with a failed practical",
         {{theory, 100, 35, 34}, {practical, 100, 50, 49}, {oral, 100, 0, 99}},
         "300 85 182 0.00 FAIL FAI"},
        {"a lone failed oral",
         {{theory, 150, 50, 110}, {oral, 50, 20, 10}},
         "200 70 120 60.00 FIRST CLASS PAS",
         "200 70 120 0.00 FAIL FAI"},
        {"a lone failed KDPH paper below 45 %", {{theory, 100, 35, 44}, {kdph, 50, 20, 19}}, "100 35 44 0.00 FAIL FAI"},
        {"both condonations",
         {{theory, 100, 35, 33}, {practical, 400, 200, 263}},
         "500 235 298 60.00 FIRST CLASS PAS @2 CON 2",
         "500 235 298 59.60 SECOND CLASS PAS @2"},

        {"grade condonation", {{theory, 400, 0, 179}}, "400 0 179 45.00 SECOND CLASS PAS CON 1"},
        {"from 44.60 %", {{theory, 500, 0, 223}}, "500 0 223 45.00 SECOND CLASS PAS CON 2"},
        {"not from 44.60 % with a theory paper 1 short",
         {{theory, 100, 35, 34}, {practical, 400, 0, 189}},
         "500 35 223 0.00 FAIL FAI"},
        {"from 74.50 %", {{theory, 200, 0, 149}}, "200 0 149 75.00 DISTINCTION PAS CON 1"},
        {"not from 74.499 %", {{theory, 949, 0, 707}}, "949 0 707 74.50 FIRST CLASS PAS"},
        {"from 44.99 %", {{theory, 10000, 0, 4499}}, "10000 0 4499 45.00 SECOND CLASS PAS CON 1"},
        {"not from 44.9902 %", {{theory, 509, 0, 229}}, "509 0 229 44.99 PASS CLASS PAS"},
        {"by 0.3 marks", {{theory, 74, 0, 33}}, "74 0 33 45.00 SECOND CLASS PAS CON 0"},
        {"by 2.5 marks", {{theory, 650, 0, 290}}, "650 0 290 45.00 SECOND CLASS PAS CON 3"},
        {"never into the pass class", {{theory, 400, 0, 139}}, "400 0 139 34.75"},
        {"the lowest pass", {{theory, 100, 35, 35}}, "100 35 35 35.00 PASS CLASS PAS"},
        {"nothing to add up", {{kdph, 50, 20, 30}}, "0 0 0 0.00"},

        {"withheld",
         {{theory, 100, 35, 0, true}, {practical, 100, 50, 80}},
         "0 0 0 0.00 HELD HEL",
         "200 85 80 40.00 FAIL HEL"},
        {"withheld, its marks given since",
         {{theory, 100, 35, 60, true}},
         "0 0 0 0.00 HELD HEL",
         "100 35 60 60.00 FIRST CLASS PAS"},
        {"withheld, though term work failed too",
         {{theory, 100, 35, 0, true}, {termWork, 50, 20, 10}},
         "0 0 0 0.00 HELD HEL",
         "150 55 10 6.67 WHEL HEL"},
        {"absent",
         {{theory, 100, 35, 0}, {practical, 100, 50, 80}},
         "200 85 80 0.00 FAIL FAI",
         "200 85 80 40.00 FAIL HEL"},
        {"a paper at 0 beside a condoned one",
         {{oral, 10, 0, 0}, {theory, 100, 35, 34}, {practical, 90, 0, 80}},
         "200 35 115 57.50 SECOND CLASS PAS @1",
         "200 35 115 57.50 SECOND CLASS HEL @1"},
        {"failed term work", {{theory, 150, 50, 130}, {termWork, 50, 20, 10}}, "200 70 140 70.00 WHEL HEL"},
        {"term work at 0", {{theory, 150, 50, 130}, {termWork, 50, 20, 0}}, "200 70 130 65.00 WHEL HEL"},
        {"failed term work and theory", {{theory, 150, 50, 20}, {termWork, 50, 20, 10}}, "200 70 30 15.00 WHEL HEL"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(told(declaredResult(each.papers), each.papers), each.declared) << each.about;
        EXPECT_EQ(told(revaluedResult(each.papers), each.papers), each.revalued) << each.about;
    }
}

} // namespace
} // namespace zemra::results
