/*
 * Words and records the outcome of a run: one RunCounts feeds both the closing message, in full,
 * and the log row, capped.
 */
#include "data/exchange_log.h"

namespace zemra {

QString RunCounts::lines() const {
    return "Add Records " + countText(added) + "\nOverwrite Records " + countText(overwritten);
}

QString countText(int count) {
    // 7 gains two leading blanks, while 12345 stays whole.
    return QString::number(count).rightJustified(3);
}

void logRun(Transaction& transaction, const Tables& tables, tbepdtlg run, RunCounts counts) {
    constexpr int largest = 9999;
    run.newexp = std::min(counts.added, largest);
    run.overexp = std::min(counts.overwritten, largest);
    transaction.append(tables.epdtlg, run);
}

QString runCopyName(const QString& prefix, const QDateTime& now) {
    // 5 March, 14:07 gives the prefix and "05031407.dbf"; without a year, the name returns a year
    // later.
    return prefix + now.toString("ddMMHHmm") + ".dbf";
}

dbf::Error foreignRow(const QString& shownFile, const QString& row, const QString& officeKind, const QString& found,
                      const QString& expected) {
    return dbf::Error(QString("Cannot use the file %1\n%2 belongs to %3 \"%4\", not to %5.")
                          .arg(shownFile, row, officeKind, found, expected));
}

} // namespace zemra
