#pragma once

// What comes in on a memory stick is read and checked whole, before anything is written. Each function throws an
// Error that names the file and the trouble if a file is missing or damaged, or holds a row of another office, by its
// own codes or by the institute master's.

#include "exchange/merge.h"

namespace zemra::exchange {

StudentSet readStudentSet(const dbf::Folder& folder, const Sender& sender, const Tables& tables);
CentreSet readCentreSet(const dbf::Folder& folder, const QString& discode, const Tables& tables);

} // namespace zemra::exchange
