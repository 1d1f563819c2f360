#pragma once

#include "exchange/merge.h"

namespace zemra::exchange {

// Takes in the students, papers and fees that the office one level down sent, from \KELIMPORT\.
// A student is left out if his form id was given here to somebody else.
StudentRun importStudents(Office& office, const Sender& sender);

// Takes in a district's exam centres, assignments and packets, and returns the closing message.
// A centre is left out if another district holds its code.
QString importCentres(Office& office, const QString& discode);

} // namespace zemra::exchange
