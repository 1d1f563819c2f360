#pragma once

// What all exports and imports share: the log, the run copies and the wording of their outcome.

#include "data/office.h"

namespace zemra {

struct RunCounts {
    int added = 0;
    int overwritten = 0;

    // The two lines of a closing message, "Add Records   3" and "Overwrite Records   0", without a final line break.
    QString lines() const;
    bool operator==(const RunCounts&) const = default;
};

// Right-aligned in three characters, and never cut.
QString countText(int count);

// Appends the run's row to `tbepdtlg`. Its counts have four digits and stop at 9999.
void logRun(Transaction& transaction, const Tables& tables, tbepdtlg run, RunCounts counts = {});

// The prefix, day, month, hour, minute and ".dbf": runs within one minute share their copy.
QString runCopyName(const QString& prefix, const QDateTime& now);

// The error for a file that holds a row of another office than the one typed:
// foreignRow(folder.shown(name), "Centre C1", "district", "08", "07")
dbf::Error foreignRow(const QString& shownFile, const QString& row, const QString& officeKind, const QString& found,
                      const QString& expected);

} // namespace zemra
