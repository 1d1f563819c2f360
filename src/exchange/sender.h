#pragma once

#include "data/access.h"

namespace zemra::exchange {

// The institute, district or region whose rows a run sends or takes in.
struct Sender {
    // The field of a student, a fee or a log row that names an office of this level.
    template <class Row, class Use>
    auto withCodeIn(Row& row, Use use) const {
        return level == Role::Institute  ? use(row.inscode)
               : level == Role::District ? use(row.discode)
                                         : use(row.regcode);
    }

    template <class Row>
    bool owns(const Row& row) const {
        return withCodeIn(row, [this](const auto& field) { return field == code; });
    }

    // "Institute", "District" or "Region".
    QString noun() const;
    // The log row, with this office's code put in.
    tbepdtlg signing(tbepdtlg run) const;
    // Of its export; the import that follows puts "IMP" before it.
    QString runCopyPrefix(const Tables& tables) const;
    // Blank for a district, a region, and an institute that the master lacks.
    tbintmst institute(const Tables& tables) const;

    Role level;
    QString code;
};

} // namespace zemra::exchange
