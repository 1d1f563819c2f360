/*
 * Fills the four lookup tables whose rows are fixed in the program. createSeededTables hands each
 * table and its rows to seed, which appends them through the caller's transaction only if
 * createIfMissing returns true. A table that is already there keeps the rows it has, so a row
 * added to a list here does not reach a folder that has the table.
 */
#include "data/seed_rows.h"

#include "data/office.h"

namespace zemra {
namespace {

template <class Row>
void seed(Transaction& transaction, const Table<Row>& table, const std::vector<Row>& rows) {
    // Without this test each call would append the same rows again.
    if (transaction.createIfMissing(table))
        for (const Row& row : rows)
            transaction.append(table, row);
}

// The names come from monthName, so that this table cannot differ from it.
std::vector<tbmotmst> months() {
    std::vector<tbmotmst> rows;
    for (int month = 1; month <= 12; ++month)
        rows.push_back({monthName(month), month});
    return rows;
}

// Three of the names are longer than their field, and every office holds them cut.
std::vector<tbcatmst> categories() {
    // Four lists share this table, told apart by the first two letters of the code: EQ is
    // schooling, HD disabilities and MN religions.
    return {{"CT01", "BUDDHISM (SC)"},
            {"CT02", "SCHEDULED TRIBE (ST)"},
            {"CT03", "VIMUKTA JATI (VJ)"},
            {"CT04", "NOMADIC TRIBES (NT1)"},
            {"CT05", "NOMADIC TRIBES 2 (NT2)"},
            {"CT06", "NOMADIC TRIBES 3 (NT3)"},
            {"CT07", "OTHER BACKWARD CLASS (OBC)"},
            {"CT08", "SBC"},
            {"CT09", "OPEN"},
            {"EQ01", "BELOW SSC"},
            {"EQ02", "SSC"},
            {"EQ03", "HSC"},
            {"EQ04", "VOCATIONAL"},
            {"EQ05", "ITI"},
            {"EQ06", "NCTVT"},
            {"EQ07", "DIPLOMA"},
            {"EQ08", "DEGREE OR EQUIVALENT"},
            {"EQ09", "ANY OTHER"},
            {"HD01", "HANDICAP"},
            {"HD02", "LEGALLY BLIND"},
            {"HD03", "PHYSICAL DISABILITY"},
            {"HD04", "DEAF AND DUMB"},
            {"HD05", "OTHER DISABILITY"},
            {"MN01", "MUSLIM"},
            {"MN02", "CHRISTIAN"},
            {"MN03", "PARSI"},
            {"MN04", "SIKH"},
            {"MN05", "OTHER"},
            {"MN06", "JAIN"}};
}

} // namespace

void createSeededTables(Transaction& transaction, const Tables& tables) {
    // The number is the duration in months: 1.5 YEAR is 18.
    seed(transaction, tables.durmst, {{"6 MONTH", 6}, {"1 YEAR", 12}, {"1.5 YEAR", 18}, {"2 YEAR", 24}});
    seed(transaction, tables.motmst, months());
    seed(transaction, tables.typmst,
         {{paperType::theory, "THEORY"},
          {paperType::practical, "PRACTICAL"},
          {paperType::termWork, "TERM WORK"},
          {paperType::continuousEvaluation, "CON.EVL."},
          {paperType::oral, "ORAL"},
          {paperType::kdph, "KDPH"}});
    seed(transaction, tables.catmst, categories());
}

} // namespace zemra
