/*
 * Derives from a sender's level and code the wording, log row, file prefix and master row that a
 * run needs; a level that is neither institute nor district counts as a region.
 */
#include "exchange/sender.h"

namespace zemra::exchange {

QString Sender::noun() const {
    return level == Role::Institute ? "Institute" : level == Role::District ? "District" : "Region";
}

tbepdtlg Sender::signing(tbepdtlg run) const {
    withCodeIn(run, [this](auto& field) { field = code; });
    return run;
}

QString Sender::runCopyPrefix(const Tables& tables) const {
    if (level != Role::Institute)
        return code.trimmed() + (level == Role::District ? "DI" : "RO");
    // An institute missing from the master adds nothing before its own code. A district 07 has
    // already returned "07DI" above.
    const tbintmst place = institute(tables);
    return place.discode.str().trimmed() + place.talcode.str().trimmed() + code;
}

tbintmst Sender::institute(const Tables& tables) const {
    return level == Role::Institute ? tables.intmst.find(&tbintmst::inscode, code).value_or(tbintmst()) : tbintmst();
}

} // namespace zemra::exchange
