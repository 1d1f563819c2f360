/*
 * Times the table layer without any screen: one large append in a single transaction, then a
 * filtered scan. The scan reads the rows that the append wrote, so it must come second.
 */
#include "bench/bench.h"

namespace zemra::bench {

void tables(Run& run) {
    const auto office = Run::emptyOffice();
    const Table<tbhalltk>& halltk = office->tables.halltk;
    const int rows = run.size.students * 8;

    run.time("Append 8 hall-ticket rows a student in one transaction",
             timesBare(3, Run::bareWrite(rows * int64_t(sizeof(tbhalltk) + 1))), [&] {
                 office->transact([&](Transaction& transaction) {
                     const auto tickets = transaction.edit(halltk);
                     tbhalltk row{.apsname = "SHARMA", .exyear = 2026, .excmonth = "June"};
                     for (int number = 0; number < rows; ++number) {
                         // Rows 0 to 7 share seat 2606000000 and rows 8 to 15 have the next, like
                         // the papers of one student.
                         row.seatno = QString::number(2606000000LL + number / 8);
                         // Districts run from 10 to 45 in turn, so the scan for 17 keeps one row
                         // in 36, the first being number 7.
                         row.discode = QString::number(10 + number % 36);
                         tickets.append(row);
                     }
                 });
             });

    run.time("Filtered scan of those rows", timesBare(3, Run::bareRead({halltk.path()})), [&] {
        const QString discode = "17";
        const QString month = "June";
        const auto found = halltk.where([&](const tbhalltk& row) {
            return row.exyear == 2026 && row.excmonth == month && row.discode.matches(discode);
        });
        if (found.empty())
            throw dbf::Error("The scan found nothing.");
    });
}

} // namespace zemra::bench
