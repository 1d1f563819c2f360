// Any bytes under a table's name give rows or an Error, whether they are opened as our own or as another office's.

#include "fuzz/damage.h"

using namespace zemra;
using namespace zemra::fuzz;

namespace {

// The values are thrown away: what counts is that sorting on three columns and converting the rest
// either works or throws an Error.
void readEveryKindOfField(const List<tbddinst>& fees) {
    for (const tbddinst& fee : fees.orderedBy(&tbddinst::bankname, &tbddinst::dddate, &tbddinst::adyear)) {
        const Text<"narrower", 7> cut = fee.bankname;
        // Cutting a name to a narrower field must give text that equals its own str(), whatever
        // bytes the name held.
        require(cut == cut.str());
        fee.ddamt.value().str();
        fee.expdate.value();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir drive;
    static const auto office = officeIn(drive);
    const Table<tbddinst>& table = office->tables.ddinst;
    // Taken once, before the table is first overwritten. Each input then damages a fresh copy of
    // these bytes, so no run builds on the damage of another.
    static const QByteArray sound = [&] {
        office->transact([&](Transaction& transaction) {
            for (const char* bank : {"STATE BANK", "सहकारी बँक", "漢字漢字"})
                transaction.append(table, {.adyear = 2026,
                                           .dddate = office->today(),
                                           .bankname = bank,
                                           .ddamt = Hundredths{150'050},
                                           .expdate = office->now()});
        });
        return bytesOf(table.path());
    }();

    FuzzedDataProvider bidding(data, size);
    put(table.path(), damaged(sound, bidding));
    try {
        // Both opening the table and reading a field later may throw, so both stand inside the
        // try.
        readEveryKindOfField(table.all());
    } catch (const dbf::Error&) {
    }

    List<tbddinst> accepted;
    try {
        // When this throws, accepted stays empty and the read at the end goes over no rows.
        accepted = dbf::readForeign<tbddinst>(office->drive.mdirname, "tbddinst.dbf");
    } catch (const dbf::Error&) {
    }
    readEveryKindOfField(accepted); // what was accepted must not fail later
    return 0;
}
