#pragma once

// The files that are carried from one office to the next: written in \DEVORIZO\, read in \KELIMPORT\.

#include "data/access.h"

namespace zemra::exchange {

// A student travels without the result flag. The run copies have this layout too.
const dbf::Layout& studentLayout();

// What an institute, a district or a region sends one level up.
struct StudentFiles {
    struct Names {
        Names(Role sender, const QString& code);
        QString students, papers, fees;
    };

    StudentFiles(const Office& office, Role sender, const QString& code);

    Names names;
    Table<tbentran> expdat1;
    Table<tbentran2> expdat2;
    Table<tbddinst> ddinst3;
};

// What a district sends straight to the head office.
struct CentreFiles {
    struct Names {
        explicit Names(const QString& code);
        QString centres, assignments, packets;
    };

    CentreFiles(const Office& office, const QString& code);

    Names names;
    Table<tbexcent> exct1;
    Table<tbexcent2> exct2;
    Table<tbqupack> qupp;
};

// The marks that a district returns to the head office.
QString marksExchangeName(const QString& discode);
Table<tbhalltk> marksExchangeFile(const Office& office, const QString& discode);

// Each creates, empty, those files of an office's set that are missing.
void qvdbcre2(Office& office, const QString& inscode);
void qvdbcre3(Office& office, const QString& discode);
void qvdbcre4(Office& office, const QString& regcode);
// The one of the three that fits the role. The head office has no set.
void createExchangeFiles(Office& office, Role role, const QString& code);

} // namespace zemra::exchange
