#pragma once

#include "exchange/merge.h"

namespace zemra::exchange {

// The export of an institute, a district or a region. Every run sends everything that the office holds.
class Export {
public:
    // Creates the run copy and whichever exchange file is missing, and takes a snapshot of the rows to send.
    Export(Office& office, Sender sender);

    StudentRun run() const;

private:
    Office& office_;
    Sender sender_;
    RunCopy runCopy_;
    StudentSet students_;
    CentreSet centres_; // of a district only
};

} // namespace zemra::exchange
